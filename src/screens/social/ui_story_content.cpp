/*
 * Plays the stories of several accounts in turn, with a clock that Update runs and two halves that
 * step back or on. Init sets the position in dataList; ShowNext and ShowPrevious move it and then
 * call ShowCurrentStoryContent, which restarts the clock and replaces the story on screen. Either
 * direction closes the viewer when no story is left. When the account changes, SetTimeLine has to
 * follow the new currentUserIndex, because it makes one bar for each story of that group.
 */
#include "screens/social/ui_story_content.h"

#include <algorithm>

#include "core/player/player_controller.h"
#include "engine/clock.h"
#include "screens/social/story_content_detail.h"
#include "services/image_loader.h"
#include "services/resource_loader.h"

namespace screens {
namespace {

constexpr float kStorySeconds = 5;

}  // namespace

TEMPLATE_TYPE(UIStoryContent);

QString StoryAuthorName(int account) {
  return tables::Tables()._AccountContentTable.at(account).Text(core::Player().CurrentLanguage());
}

void UIStoryContent::Init(StoryGroups groups, int startUserIndex, int startInnerIndex) {
  dataList = std::move(groups);
  currentUserIndex = startUserIndex;
  currentInnerIndex = startInnerIndex;
  SetTimeLine();
  ShowCurrentStoryContent();
  timeLineFlag = true;
}

void UIStoryContent::ShowCurrentStoryContent() {
  storyStayTime = kStorySeconds;
  if (StoryContentDetail* last = std::exchange(current_, nullptr)) {
    last->SetActive(false);
    last->Destroy();
  }
  // A negative dataIndex means that the record does not hold the story; the listed copy is shown
  // then, and nothing is marked as read.
  const int stored = Listed().dataIndex;
  // The stored story knows of an answer that was given since the viewer opened.
  CreateStoryContentDetail(stored >= 0 ? core::Record().StoriesList.at(stored) : Listed());
  SetAsRead();
  StartRoutine(SetToCenter());
}

void UIStoryContent::CreateStoryContentDetail(const core::StoryData& story) {
  const tables::StoryTableData& row = tables::Tables()._StoryTable.at(story.ID);
  current_ = view::Instantiate<StoryContentDetail>(services::ResourceLoader::LoadStory(row.Prefab), contentGroup);
  const auto moveTimeLine = Guard([this](bool moves) { SetTimeLineMovement(moves); });
  current_->leftClicker->Init([this] { OnClickLeft(); });
  current_->rightClicker->Init([this] { OnClickRight(); });
  for (ui::ClickReciever* half : {current_->leftClicker.value(), current_->rightClicker.value()}) {
    half->PointerDownCallback = moveTimeLine;
    half->SlideDownCallback = [this] { Close(); };
  }
  current_->Init(story.dataIndex, moveTimeLine, story.ID, story.value, story.isInteract);
  SetAccount(story);
}

void UIStoryContent::SetAccount(const core::StoryData& story) {
  const int account = story.TableData()->Account;
  Icon = services::ImageLoader::GetAvatarByID(account);
  Name = StoryAuthorName(account);
}

void UIStoryContent::SetAsRead() {
  if (Listed().dataIndex >= 0) core::Player().SetStoryAsRead(Listed().dataIndex);
}

engine::Routine UIStoryContent::SetToCenter() {
  // The story may change during the wait, so current_ is looked up only afterwards.
  co_await engine::NextFrame{};
  if (current_) scroll->CenterOnItem(current_);
}

void UIStoryContent::Update() {
  if (!timeLineFlag) return;
  if (storyStayTime <= 0) return ShowNext();
  storyStayTime -= engine::DeltaTime();
  // With 2 of the 5 seconds left, the bar stands at 1 - 2 / 5 = 0.6. The last step can take the
  // time below zero, hence the cap.
  TimeLinegroup.Set(currentInnerIndex, std::min(1.0f, 1 - storyStayTime / kStorySeconds));
}

void UIStoryContent::ShowNext() {
  if (currentInnerIndex + 1 < GroupSize()) {
    TimeLinegroup.Set(currentInnerIndex++, 1);
  } else if (currentUserIndex + 1 < std::ssize(dataList)) {
    ++currentUserIndex;
    currentInnerIndex = 0;
    SetTimeLine();
  } else {
    return Close();
  }
  ShowCurrentStoryContent();
}

void UIStoryContent::ShowPrevious() {
  if (currentInnerIndex > 0) {
    // Both bars go back to empty: the one of the story that is left, and the one before it, which
    // starts over.
    TimeLinegroup.Set(currentInnerIndex--, 0);
    TimeLinegroup.Set(currentInnerIndex, 0);
  } else if (currentUserIndex > 0) {
    --currentUserIndex;
    currentInnerIndex = GroupSize() - 1;
    SetTimeLine();
  } else {
    return Close();
  }
  ShowCurrentStoryContent();
}

}  // namespace screens

#include "moc_ui_story_content.cpp"
