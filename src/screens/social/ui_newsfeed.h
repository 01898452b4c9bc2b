// The home page of the social app: the stories strip, and below it the posts, unread and newest first.
#pragma once

#include <vector>

#include "screens/social/ui_newsfeed_post.h"
#include "screens/social/ui_newsfeed_stories.h"
#include "ui/scroll_rect.h"
#include "ui/ui_controller_basic.h"

namespace screens {

class UINewsfeed : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(QQuickItem*, mainScrollView)
  PAGE_STATE(QQuickItem*, postRoots)
  PAGE_STATE(screens::UINewsfeed_Stories*, stories)
  PAGE_STATE(bool, ReadMoreButton)

 public:
  void Show() override;
  void OnPressBackButton() override;
  void UpdatePage() override;
  void UpdateUI();
  Q_INVOKABLE void OnClickReadMorePost();

  // Oldest first, to read the story in its order.
  bool isForwardSorting = false;

 protected:
  void Update() override;

 private:
  static constexpr int kFirstPosts = 10;

  void UpdateStories();
  void UpdatePost();
  void UpdateCertainPost();
  void UpdateReadMoreButton(bool visible) { ReadMoreButton = visible; }
  void CurrentClickID(int id) { clickedPostID = id; }
  void MakePostViews(size_t count);
  void ResetScroll(bool isSamePage);
  engine::Routine SlideAnimation();
  void ShowDueGuide();
  engine::Routine ShowFirstTouchGuide();

  std::vector<UINewsfeed_Post*> PostList;
  int clickedPostID = 0;
  int ShowPostCount = kFirstPosts;
  ui::BottomPull pull_;
};

}  // namespace screens
