/*
 * Opens the sliding page first and then fills it with the post, unfolded and not clickable, after
 * resetting the scroll position left by an earlier post.
 */
#include "screens/social/news_content.h"

#include "ui/scroll_rect.h"

namespace screens {

TEMPLATE_TYPE(NewsContent);

void NewsContent::Show(core::PostData targetPost) {
  Show();
  Init(targetPost);
}

void NewsContent::Init(const core::PostData& targetPost) {
  ui::ScrollRect(mainScrollView).SetVerticalPosition(1);
  postObject->SetPostWithData(targetPost, /*isFold=*/false, /*enableClick=*/false);
}

}  // namespace screens

#include "moc_news_content.cpp"
