// The page that shows one post in full.
#pragma once

#include "screens/social/sliding_page.h"
#include "screens/social/ui_newsfeed_post.h"

namespace screens {

class NewsContent : public SlidingPage {
  Q_OBJECT
  PAGE_STATE(QQuickItem*, mainScrollView)
  PAGE_STATE(screens::UINewsfeed_Post*, postObject)

 public:
  NewsContent() : SlidingPage(/*closingStep=*/100) {}

  using SlidingPage::Show;
  void Show(core::PostData targetPost);
  Q_INVOKABLE void OnClickBack() { Close(); }

 private:
  void Init(const core::PostData& targetPost);
};

}  // namespace screens
