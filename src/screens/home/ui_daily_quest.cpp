/*
 * Presents the daily quests with their progress and rewards, and the two milestones on a shared
 * completion bar. Init rebuilds everything from the record, so the actions change the record first
 * and redraw afterwards. Claiming a quest's reward moves the bar gradually and rebuilds the rows
 * at the end, while claiming a milestone redraws just the bar and its markers.
 */
#include "screens/home/ui_daily_quest.h"

#include <algorithm>

#include "core/daily_quest_manager.h"
#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "core/save_port.h"
#include "screens/home/ui_stage_select.h"
#include "services/image_loader.h"
#include "ui/popups/text_pop_up.h"
#include "ui/popups/ui_item_info_pop_up.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::DailyQuestManager;
using core::GlobalDefine;
using core::Record;
using services::ImageLoader;
using tables::DailyQuestRewardStruct;
using tables::Tables;

constexpr int kNoDrawsText = 207, kClaimedText = 284, kDrawsLeftText = 319;
constexpr int kBarFrames = 60;

// The comparison caps the share at 1 and also keeps a goal of 0 from dividing by zero. 3 of 4
// gives 0.75, 5 of 4 gives 1.
float Share(int part, int whole) { return part >= whole ? 1 : static_cast<float>(part) / static_cast<float>(whole); }
float Completion() { return Share(Record().DailyQuestCompleteTimes, GlobalDefine::DailyQuestSecondGoal); }
QString OutOf(int part, int whole) { return engine::Format("{0}/{1}", part, whole); }

const DailyQuestRewardStruct& RewardOf(const core::DailyQuestStruct& quest) {
  return Tables()._DailyQuestTable.at(quest.ID).Reward.at(quest.Level);
}

// Returns a copy, since the fallback is a temporary. A milestone without a stored reward yields a
// default one.
DailyQuestRewardStruct MilestoneReward(int stage) {
  const auto& [first, second] = Record().DailyCompleteRewad;
  return (stage == 1 ? first : second).value_or(DailyQuestRewardStruct{});
}

DailyQuestComponent RowOf(const core::DailyQuestStruct& quest) {
  const tables::DailyQuestTableData& row = Tables()._DailyQuestTable.at(quest.ID);
  const int requirement = row.LevelCompleteRequirement.at(quest.Level);
  // Finished means the goal is reached; IsComplete means the reward was taken. At 5 of 5 the
  // button shows until the claim, after which the claimed text replaces the count.
  const bool isFinished = quest.Progress >= requirement;
  return {.Title = Tables().GetDailyQuestContent(row.TitleID),
          .Content = engine::Format(Tables().GetDailyQuestContent(row.ContentID), requirement),
          .RewardIcon = ImageLoader::LoadDailyRewardImage(RewardOf(quest)),
          .RewardQuantity = "X " + QString::number(RewardOf(quest).Quantity),
          .ProgressText = quest.IsComplete ? ui::Text(kClaimedText) : OutOf(quest.Progress, requirement),
          .ProgressBar = Share(quest.Progress, requirement),
          .IsFinished = isFinished,
          .GetRewardButton = isFinished && !quest.IsComplete};
}

QuestMilestone MilestoneOf(int stage, int goal) {
  // The stored progress is the highest claimed stage: at 1, the first milestone is claimed and the
  // second is not.
  const bool isClaimed = Record().DailyCompleteRewardProgress >= stage;
  const int completed = Record().DailyQuestCompleteTimes;
  // The second goal is the full length of the bar, so goals of 3 and 6 would put the markers at
  // 0.5 and 1.
  return {.Position = Share(goal, GlobalDefine::DailyQuestSecondGoal),
          .Reward = ImageLoader::LoadDailyRewardImage(MilestoneReward(stage)),
          .RewardText = OutOf(isClaimed ? goal : completed, goal),
          .RewardCheck = isClaimed,
          .Ready = !isClaimed && completed >= goal};
}

void Describe(const DailyQuestRewardStruct& reward) {
  auto& popup = ui::Page<ui::UIItemInfoPopUp>(ui::UITAG::ItemInfoPopUp);
  switch (reward.Type) {
    case tables::DailyQuestRewardType::Coin: return popup.SetCoin(reward.Quantity);
    case tables::DailyQuestRewardType::Item: return popup.SetItemData(reward.TargetID, reward.Quantity);
    case tables::DailyQuestRewardType::Equipment: return popup.SetEquipment(reward.TargetID);
    default: return;
  }
}

}  // namespace

TEMPLATE_TYPE(UIDailyQuest);

void UIDailyQuest::Show() {
  Init();
  UIControllerBasic::Show();
}

void UIDailyQuest::Close() {
  // The map may not exist, in which case there is nothing to update.
  if (auto* map = ui::Screens().FindController<UIStageSelect>(ui::UITAG::StageSelect)) map->UpdateUIAfterPopup();
  UIControllerBasic::Close();
}

void UIDailyQuest::Init() {
  std::vector<DailyQuestComponent> rows;
  for (const core::DailyQuestStruct& quest : DailyQuestManager::Get().DailyQuest()) rows.push_back(RowOf(quest));
  Quests.Assign(std::move(rows));
  SetProgressBar();
  const int draws = Record().DailyRefreshTimes;
  RefreshButton = draws > 0;
  ADRefreshCount = draws > 0 ? ui::Text(kDrawsLeftText) + OutOf(draws, GlobalDefine::DailyQuestADRefreshLimit)
                             : ui::Text(kNoDrawsText);
}

void UIDailyQuest::SetProgressBar() {
  ProgressBar = Completion();
  Milestones.Assign(
      {MilestoneOf(1, GlobalDefine::DailyQuestFirstGoal), MilestoneOf(2, GlobalDefine::DailyQuestSecondGoal)});
}

// Starts from the share still on display and covers the gap in about 60 equal steps: from 0.25 to
// 0.5, each frame adds roughly 0.0042. If there is no gap, one frame passes and the loop ends. The
// closing Init removes any overshoot and refreshes the rows.
engine::Routine UIDailyQuest::StartProgressBarAnimation() {
  const float target = Completion();
  const float delta = target - ProgressBar;
  do {
    co_await engine::NextFrame{};
    ProgressBar = ProgressBar + delta / kBarFrames;
  } while (delta > 0 && ProgressBar < target);
  Init();
}

// The quest is completed before the routine is created, because the routine takes its target from
// the updated record.
void UIDailyQuest::GetReward(int index) {
  DailyQuestManager::Get().CompleteDailyMission(index);
  StartRoutine(StartProgressBarAnimation());
}

void UIDailyQuest::OnClickRewardIcon(int index) { Describe(RewardOf(DailyQuestManager::Get().DailyQuest().at(index))); }

void UIDailyQuest::OnClickCompleteReward(int stage) {
  // Copied before the claim, so that the notice does not depend on what the claim does to the
  // record. If the claim is refused, the tap describes the reward instead.
  const DailyQuestRewardStruct reward = MilestoneReward(stage);
  if (!DailyQuestManager::Get().GetDaliyCompleteReward(stage)) return Describe(reward);
  SetProgressBar();
  if (reward.Type != tables::DailyQuestRewardType::None) ui::ShowNotice(DailyQuestManager::ReceivedText(reward));
}

void UIDailyQuest::OnClickRefreshByAD() {
  if (Record().DailyRefreshTimes > 0) OnFinishADRefresh();
}

void UIDailyQuest::OnFinishADRefresh() {
  core::Player().RefreshDailyQuestByAD();
  // The new set is flagged for saving before the page is rebuilt from it.
  core::SavePort::Get().SetSaveFlag();
  Init();
}

}  // namespace screens

#include "moc_ui_daily_quest.cpp"
