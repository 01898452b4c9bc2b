// The levels that are open to the player, with the weekly and daily missions that follow the calendar.
#include <algorithm>

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "engine/clock.h"
#include "engine/log.h"

namespace core {
namespace {

using tables::EventRewardType;
using tables::LevelType;
using tables::Tables;

void AppendOnce(std::vector<int>& ids, int id) {
  if (std::ranges::count(ids, id) == 0) ids.push_back(id);
}

void RemoveTagsOfType(std::vector<int>& tags, LevelType type) {
  std::erase_if(tags, [type](int tag) {
    // A tag without a level row has no type to compare and stays; CheckAvailableBattle is what
    // drops those.
    const tables::LevelTableData* level = Tables()._LevelTable.find(tag);
    return level && level->Type == type;
  });
}

// The missions of three events wait until the event runs and the player has seen its page.
bool AreMissionsOffered(EventRewardType event, const GameData& record) {
  switch (event) {
    case EventRewardType::NewYear: return Constants().IsDuringNewYear() && record.newYearEventData.IsNewYearOpened;
    case EventRewardType::RabbitHunting:
      return Constants().IsDuringRabbitHunt() && record.rabbitHuntEventData.IsRabbitHuntOpened;
    case EventRewardType::SealEvent: return Constants().IsDuringSealEvent() && record.SealEventData.IsEventUIOpened;
    // Rows of other event types pass on any day, so the region check in UpdateDailyBattle alone
    // decides on them.
    default: return true;
  }
}

}  // namespace

void PlayerController::InsertBattleTag(int id) {
  const tables::BattleHashtagData* hashtag = Tables()._BattleHashtagTable.find(id);
  // Flexible tags go to a list of their own, without a check for repeats. A tag that has no
  // hashtag row counts as an ordinary one.
  if (hashtag && hashtag->isFlexible) {
    gameData->FlexibleBattleTags.push_back(id);
  } else {
    AppendOnce(gameData->BattleTags, id);
  }
}

void PlayerController::RemoveBattleTag(int id) {
  const auto tag = std::ranges::find(gameData->BattleTags, id);
  if (tag != gameData->BattleTags.end()) gameData->BattleTags.erase(tag);
}

void PlayerController::InsertFinishedBattleTag(int battleID) { AppendOnce(gameData->FinishedBattleTags, battleID); }

bool PlayerController::IsBattleFinished(int battleID) const {
  return std::ranges::count(gameData->FinishedBattleTags, battleID) > 0;
}

void PlayerController::InstertBattleEvent(int id) { AppendOnce(gameData->BattleEventActive, id); }

void PlayerController::UpdateWeeklyBattle() {
  // The old mission goes before the region check, so a player without weekly regions is left with
  // none.
  RemoveTagsOfType(gameData->BattleTags, LevelType::WEEKLYMISSION);
  if (gameData->WeeklyMissionRegionList.empty()) return;
  const auto& rotation = Tables()._WeeklyMissionTable;
  const QDate today = engine::Now().date();
  // Qt numbers Monday 1 and Sunday 7; the remainder makes Sunday 0, so the week turns on Sundays.
  // Day 10 of the year, if a Wednesday, gives (10 - 3) / 7 = 1. Before the first Sunday the
  // difference is 0 or less, and the division still gives 0.
  const int daysSinceSunday = today.dayOfWeek() % 7;
  const int week = (today.dayOfYear() - daysSinceSunday) / 7;
  // Keys count from 1: with 4 rows, week 9 gives 9 % 4 + 1 = 2. An empty table must skip the
  // remainder, which would divide by zero.
  const int key = (rotation.empty() ? week : week % static_cast<int>(rotation.size())) + 1;
  if (const auto* row = rotation.find(key)) return InsertBattleTag(row->BattleTag);
  engine::LogError(QString("WeeklyMission id: %1is not exist.").arg(key));
  // A gap in the keys falls back to the first row.
  if (!rotation.empty()) InsertBattleTag(rotation.begin()->second.BattleTag);
}

void PlayerController::UpdateDailyBattle() {
  RemoveTagsOfType(gameData->BattleTags, LevelType::DAILYMISSION);
  // Both daily types are cleared before the loop adds them anew, so missions whose region or event
  // no longer qualifies drop out of BattleTags.
  RemoveTagsOfType(gameData->BattleTags, LevelType::EVENTDAILYMISSION);
  for (const auto& [id, row] : Tables()._DailyMissionTable) {
    const bool isUnlocked = std::ranges::count(gameData->DailyMissionRegionRandomList, row.RegionType) > 0;
    if (isUnlocked && AreMissionsOffered(row.eventType, *gameData)) InsertBattleTag(row.BattleID);
  }
}

void PlayerController::CheckAvailableBattle() {
  std::erase_if(gameData->BattleTags, [](int tag) { return !Tables()._LevelTable.contains(tag); });
}

void PlayerController::UpdateEventBattle() {
  // Only takes away: the stories are not added here while the event runs.
  if (!Constants().IsDuringNewYear()) RemoveTagsOfType(gameData->BattleTags, LevelType::NEWYEARSTORY);
}

}  // namespace core
