/*
 * Fills a row of five rewards from the level table for the block that holds the given battle,
 * marking the earlier ones and the current one.
 */
#include "screens/home/ui_weekly_mission_rewarded.h"

#include "services/image_loader.h"
#include "tables/table_manager.h"

namespace screens {

TEMPLATE_TYPE(UIWeeklyMissionRewarded);

void UIWeeklyMissionRewarded::SetDataByBattleID(int BattleID) {
  constexpr int kBlock = 5;
  // Ids count from 1: BattleID 7 gives 6 / 5 * 5 + 1 = 6, so the block is 6 to 10.
  const int StartIndex = (BattleID - 1) / kBlock * kBlock + 1;
  std::vector<WeeklyReward> rewards(kBlock);
  for (int id = StartIndex; id < StartIndex + kBlock; ++id) {
    const tables::LevelTableData* row = tables::Tables()._LevelTable.find(id);
    // A missing row leaves its slot as it was built, so later rewards keep their places.
    if (!row) continue;
    rewards[id - StartIndex] = {services::ImageLoader::LoadRewardedImageByName(row->RewardedImage),
                                row->RewardedCount > 1 ? "x" + QString::number(row->RewardedCount) : QString(),
                                id < BattleID, id == BattleID};
  }
  Rewards.Assign(std::move(rewards));
}

}  // namespace screens

#include "moc_ui_weekly_mission_rewarded.cpp"
