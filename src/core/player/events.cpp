// The limited-time events: their scores, their two reward tracks, and the two that are climbed floor by floor.
#include <optional>

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "core/player/track_rewards.h"
#include "core/saturating.h"

namespace core {
namespace {

using tables::EventRewardType;

constexpr int kLadderFloors = 50;

// One event's members in the record.
struct EventProgress {
  int* score = nullptr;
  ClaimFlags* general = nullptr;
  ClaimFlags* second = nullptr;
};

// The pointers lead straight into the record, so writes through them change it, and they are good
// only as long as that record lives. A type that is no event here gives three nulls, which callers
// must test.
EventProgress ProgressOf(EventRewardType type, GameData& record) {
  auto& newYear = record.newYearEventData;
  auto& rabbits = record.rabbitHuntEventData;
  auto& dungeon = record.DungeonEventData;
  auto& seals = record.SealEventData;
  auto& hunt = record.TreasureHuntData;
  switch (type) {
    case EventRewardType::NewYear:
      return {&newYear.NewYearDamageScore, &newYear.NewYearRewardGeneralFlag, &newYear.NewYearRewardVIPFlag};
    case EventRewardType::RabbitHunting:
      return {&rabbits.RabbitHuntScore, &rabbits.RabbitHuntRewardGeneralFlag, &rabbits.RabbitHuntRewardVIPFlag};
    case EventRewardType::Dungeon:
      // The two events climbed by floor have no separate score: the current floor serves as one,
      // so clearing a floor also advances the reward tracks.
      return {&dungeon.CurrentStage, &dungeon.DungeonEventRewardGeneralFlag, &dungeon.DungeonEventRewardVIPFlag};
    case EventRewardType::SealEvent:
      return {&seals.EventScore, &seals.EventRewardGeneralFlag, &seals.EventRewardVIPFlag};
    case EventRewardType::TreasureHunt:
      return {&hunt.CurrentStage, &hunt.TreasureHuntEventRewardGeneralFlag, &hunt.TreasureHuntEventRewardVIPFlag};
    default: return {};
  }
}

struct Ladder {
  int firstTag;
  // References into the record, so raising the floor or clearing the state through a Ladder needs
  // no writing back.
  int& floor;
  std::vector<int>& battleState;
};

// Should both events run at once, the dungeon is chosen and the treasure hunt is ignored by the
// three ladder methods below.
std::optional<Ladder> RunningLadder(GameData& record) {
  if (Constants().IsDuringDungeonEvent()) {
    return Ladder{33001, record.DungeonEventData.CurrentStage, record.DungeonEventData.CurrentBattleState};
  }
  if (Constants().IsDuringTreasureHuntEvent()) {
    return Ladder{33101, record.TreasureHuntData.CurrentStage, record.TreasureHuntData.CurrentBattleState};
  }
  return std::nullopt;
}

}  // namespace

void PlayerController::AddEventScore(int count, EventRewardType type) {
  // A type without a score is ignored, and GetEventScore reads it as 0.
  if (int* score = ProgressOf(type, *gameData).score) *score = SaturatingSum(*score, count);
}

int PlayerController::GetEventScore(EventRewardType type) const {
  const int* score = ProgressOf(type, *gameData).score;
  return score ? *score : 0;
}

// Counts the levels reached without a gap from level 1. With conditions of 10, 20 and 50, a score
// of 30 passes two and stops at the third, giving 2. Without rows the result is 0. The rows must
// be keyed 1, 2, 3 and so on, since their number bounds the search.
int PlayerController::CheckEventRewardLevel(EventRewardType type) const {
  const int score = GetEventScore(type);
  const auto rows = tables::Tables().GetEventRewardDataByType(type);
  int reached = 0;
  while (reached < static_cast<int>(rows.size()) && score >= rows.at(reached + 1).Condition) ++reached;
  return reached;
}

// Though the method is const, the pointers allow writing: the constness of the controller does not
// extend to the record behind its unique_ptr. The two claim methods below rely on that.
std::pair<ClaimFlags*, ClaimFlags*> PlayerController::GetEventRewardFlags(EventRewardType type) const {
  const EventProgress progress = ProgressOf(type, *gameData);
  return {progress.general, progress.second};
}

bool PlayerController::GetEventGeneralReward(const tables::EventRewardData& data, EventRewardType type) {
  ClaimFlags* claims = GetEventRewardFlags(type).first;
  // The order matters: Claim gets the flags to change, so it must run only once the track is known
  // to exist and the level is reached.
  return claims && CheckEventRewardLevel(type) >= data.Level && GeneralReward(data).Claim(*claims, data.Level);
}

bool PlayerController::GetEventVIPReward(const tables::EventRewardData& data, EventRewardType type) {
  ClaimFlags* claims = GetEventRewardFlags(type).second;
  return claims && CheckEventRewardLevel(type) >= data.Level && SecondReward(data).Claim(*claims, data.Level);
}

void PlayerController::ClearCurrentDungeonState() {
  if (const auto ladder = RunningLadder(*gameData)) ++ladder->floor;
}

// Returns the first tag in the record's order that lies on the running ladder and has the wanted
// type. 0 stands for no running ladder as well as for no such tag.
int PlayerController::GetBattleTagIDByType(tables::LevelType type) const {
  const auto ladder = RunningLadder(*gameData);
  if (!ladder) return 0;
  for (int tag : gameData->BattleTags) {
    // The upper end is excluded: the dungeon owns 33001 to 33050 and the treasure hunt 33101 to
    // 33150. The range is tested before the table is read, so tags of other battles are not looked
    // up.
    const bool isOnLadder = tag >= ladder->firstTag && tag < ladder->firstTag + kLadderFloors;
    if (isOnLadder && tables::Tables()._LevelTable.at(tag).Type == type) return tag;
  }
  return 0;
}

void PlayerController::ResetDugoenEventData() {
  const auto ladder = RunningLadder(*gameData);
  if (!ladder) return;
  ladder->battleState.clear();
  ladder->floor = 0;
  // The old tag goes before the first floor's tag comes in. The other way round, with no old tag
  // in the list, the search could find the new tag and remove it at once.
  RemoveBattleTag(GetBattleTagIDByType(tables::LevelType::DUNGEON));
  gameData->BattleTags.push_back(ladder->firstTag);
}

}  // namespace core
