/*
 * Builds the feed from the player's posts, keeping one view for each post shown. UpdateUI sorts
 * the posts anew and refills the views, while UpdatePage refreshes the stories and the post last
 * clicked and leaves the order alone. Showing the page chooses between a rebuild and a mere update
 * of the times, then starts a guide if one is due.
 */
#include "screens/social/ui_newsfeed.h"

#include <algorithm>

#include "core/player/player_controller.h"
#include "engine/loop.h"
#include "engine/resources.h"
#include "platform/analytics.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::Player;
using core::Record;

constexpr int kMorePosts = 5;
constexpr size_t kMostPostsUnfolded = 3;
constexpr int kRatingLevels[] = {10003, 10004, 10006, 10007, 10008};

}  // namespace

TEMPLATE_TYPE(UINewsfeed);

void UINewsfeed::Show() {
  // Both values are read before the page is shown and the posts are marked as read, as those calls
  // may change them. Showing a feed that is already up slides it to the top and rebuilds it.
  const bool isSamePage = IsShow();
  const bool dataDirty = Player().isPostDataDirty;
  ShowPostCount = kFirstPosts;
  ResetScroll(isSamePage);
  UIControllerBasic::Show();
  if (isSamePage || dataDirty || PostList.empty()) {
    UpdateUI();
  } else {
    for (UINewsfeed_Post* view : PostList) view->UpdateTime();
  }
  Player().SetNewPostAsRead();
  ShowDueGuide();
}

// At most one guide starts for each showing of the feed, and the first touch comes before the
// rating. Both are marked in the record before they appear, so neither is started again. The
// rating waits for one of the listed levels among the battle tags.
void UINewsfeed::ShowDueGuide() {
  core::GameData& record = Record();
  if (!std::exchange(record.Newbie_FirstTouch, true)) {
    StartRoutine(ShowFirstTouchGuide());
  } else if (!record.Newbie_Rating &&
             std::ranges::find_first_of(record.BattleTags, kRatingLevels) != record.BattleTags.end()) {
    record.Newbie_Rating = true;
    ui::Page(ui::UITAG::Newbie_Rating).Show();
  }
}

// The guide lights the tab bar, which a post or chat opened over the feed covers: it waits for the feed to be on
// top again.
engine::Routine UINewsfeed::ShowFirstTouchGuide() {
  co_await engine::Seconds{2};
  while (ui::Screens().CheckCurrentUI() != this) co_await engine::NextFrame{};
  platform::LogEvent(platform::kEventTutorialBegin);
  ui::Page(ui::UITAG::Newbie_FirstTouch).Show();
}

void UINewsfeed::OnPressBackButton() { engine::Quit(); }

void UINewsfeed::UpdatePage() {
  UpdateStories();
  UpdateCertainPost();
}

void UINewsfeed::UpdateUI() {
  UpdateStories();
  UpdatePost();
}

void UINewsfeed::UpdateStories() { stories->Init(Player().GetStoryByAccount()); }

// With 14 posts, the first 10 are shown with the button; the next request raises the count to 15,
// so all 14 appear and the button goes. The posts are folded when more than three are shown.
void UINewsfeed::UpdatePost() {
  Record().SortNewsfeedList(isForwardSorting);
  const std::vector<core::PostData>& feed = Record().PostList;
  // Reading a post may add others; those wait for the next rebuild.
  const std::vector<core::PostData> shown(feed.begin(), feed.begin() + std::min<qsizetype>(ShowPostCount, feed.size()));
  MakePostViews(shown.size());
  const bool fold = shown.size() > kMostPostsUnfolded;
  for (size_t i = 0; i < shown.size() && i < PostList.size(); ++i) {
    UINewsfeed_Post* view = PostList[i];
    view->SetPostWithData(shown[i], fold, fold);
    view->SetAsRead();
  }
  UpdateReadMoreButton(std::ssize(feed) > ShowPostCount);
}

// Keeps the views there are, adds those missing at the end and drops the surplus from the end.
// Each new view reports its clicks through ReturnPostID, which tells UpdateCertainPost what to
// refresh.
void UINewsfeed::MakePostViews(size_t count) {
  while (PostList.size() < count) {
    auto* view = view::Instantiate<UINewsfeed_Post>(engine::FindResource("UIComponent/Social/Post.qml"), postRoots,
                                                    {{"scrollView", QVariant::fromValue(mainScrollView.value())}});
    view->ReturnPostID = [this](int id) { CurrentClickID(id); };
    PostList.push_back(view);
  }
  for (; PostList.size() > count; PostList.pop_back()) {
    PostList.back()->SetActive(false);
    PostList.back()->Destroy();
  }
}

// Refreshes the clicked post in place, so the feed does not reorder under the reader. If the post
// is no longer found, its view stays as it is.
void UINewsfeed::UpdateCertainPost() {
  for (UINewsfeed_Post* view : PostList) {
    if (view->PostID() != clickedPostID) continue;
    if (const core::PostData* post = Player().GetPostByID(clickedPostID)) view->SetPostWithData(*post, true, true);
  }
}

void UINewsfeed::OnClickReadMorePost() {
  ShowPostCount += kMorePosts;
  UpdateUI();
}

void UINewsfeed::Update() {
  if (pull_.WantsMore(ui::ScrollRect(mainScrollView), ReadMoreButton)) OnClickReadMorePost();
}

void UINewsfeed::ResetScroll(bool isSamePage) {
  if (isSamePage) {
    StartRoutine(SlideAnimation());
  } else {
    ui::ScrollRect(mainScrollView).SetVerticalPosition(1);
  }
}

// Moves in even steps from the current position to the top, which is 1. From 0.4 the steps are
// 0.04 and the loop ends at 0.96, so the line after it makes the last step.
engine::Routine UINewsfeed::SlideAnimation() {
  constexpr int kSteps = 15;
  ui::ScrollRect scroll(mainScrollView);
  const float from = scroll.VerticalPosition();
  for (int i = 0; i < kSteps; ++i) {
    scroll.SetVerticalPosition(from + i * (1 - from) / kSteps);
    co_await engine::EndOfFrame{};
  }
  scroll.SetVerticalPosition(1);
}

}  // namespace screens

#include "moc_ui_newsfeed.cpp"
