/*
 * Answers questions about events, shop stock, attribute bonuses, board geometry and colours from
 * constants, the tables and the player's record. The event methods need the instance because the
 * dates are its members; the others are static and keep nothing between calls.
 * CalcAtrributeAdittion also serves the battle states, and KnowledgeFactor acts on its INT part
 * alone.
 */
#include "core/global_define.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/player/player_controller.h"
#include "engine/enum_names.h"
#include "engine/numbers.h"

namespace core {
namespace {

bool IsTodayBetween(const QDateTime& start, const QDateTime& end) {
  // The hour does not count and both ends are excluded: an event from the 4th to the 8th is
  // current from the 5th to the 7th.
  const QDate today = engine::Now().date();
  return start.date() < today && today < end.date();
}

}  // namespace

bool GlobalDefine::IsDuringNewYear() const { return IsTodayBetween(NewYearEventStart, NewYearEventEnd); }
bool GlobalDefine::IsDuringRabbitHunt() const { return IsTodayBetween(RabbitHuntStart, RabbitHuntEnd); }
bool GlobalDefine::IsDuringDungeonEvent() const { return IsTodayBetween(DungeonEventStart, DungeonEventEnd); }
bool GlobalDefine::IsDuringTreasureHuntEvent() const {
  return IsTodayBetween(TreasureHuntEventStart, TreasureHuntEventEnd);
}

QDateTime GlobalDefine::GetEventEndingTime(tables::EventRewardType type) const {
  switch (type) {
    using enum tables::EventRewardType;
    case NewYear: return NewYearEventEnd;
    case RabbitHunting: return RabbitHuntEnd;
    case Dungeon: return DungeonEventEnd;
    case SealEvent: return SealEventEnd;
    case TreasureHunt: return TreasureHuntEventEnd;
    default: return MinDate();
  }
}

int GlobalDefine::GetCurrentShopCapacity() {
  // The product comes before the whole division, so slots come in steps: level 12 gains 12 * 1 / 5
  // = 2, and 6 + 2 is then cut to 6.
  const int gained = Record().playerCharacter.Level * LevelPerShopCapacity / LevelPerShopCapacityGroup;
  return std::min(ShopInitCapacity + gained, MaxCommodityAmount);
}

engine::OrderedMap<int, int> GlobalDefine::GetCommodityDistribute(int levelGroup) {
  static constexpr std::array<int, 5> kDrawsByGroup[MaxLevelGroup] = {
      {4, 2}, {3, 3, 1}, {3, 2, 1, 1}, {2, 3, 1, 1, 1}, {2, 2, 1, 1, 1}};
  // A group below 1 takes the last row, as does one above MaxLevelGroup: 0 and 9 both read the
  // fifth.
  const int group = levelGroup < 1 ? MaxLevelGroup : std::min(levelGroup, MaxLevelGroup);
  engine::OrderedMap<int, int> pool;
  for (int rarity = 1; int draws : kDrawsByGroup[group - 1]) {
    // Short rows are padded with zeros, which add no key: group 1 gives 4 draws of rarity 1 and 2
    // of rarity 2. `rarity` moves only on a positive count, so a zero in mid-row would shift the
    // later rarities down.
    if (draws > 0) pool[rarity++] = draws;
  }
  return pool;
}

float GlobalDefine::ReduceSensationFormula() {
  // The division is a whole one, so humour does not in fact slow the audience down.
  const int humour = engine::Truncate(Record().playerCharacter.FinalHUM());
  return static_cast<float>(1 + humour / (humour + 15));
}

float GlobalDefine::AudienceConsumeTicks() { return ReduceSensationFormula() * 10; }

float GlobalDefine::KnowledgeFactor() { return 1 + 0.5f * Record().PercentageOfKnowledge(); }

// Most rows weigh one attribute or none, and this runs for every hit: unweighted attributes are not worked out.
float GlobalDefine::CalcAtrributeAdittion(const tables::AttributeWeights& data, const Character& user) {
  float bonus = 0;
  if (data.ATKMutiplier != 0) bonus += user.FinalAttack() * data.ATKMutiplier;
  if (data.DEFMutiplier != 0) bonus += user.FinalDefend() * data.DEFMutiplier;
  // INT 20 with a weight of 0.5 and a factor of 1.2 adds 12; without the factor it would add 10.
  if (data.INTMutiplier != 0) bonus += user.FinalInt() * data.INTMutiplier * KnowledgeFactor();
  if (data.LUKMutiplier != 0) bonus += user.FinalLUK() * data.LUKMutiplier;
  if (data.HUMMutiplier != 0) bonus += user.FinalHUM() * data.HUMMutiplier;
  if (data.CHRMutiplier != 0) bonus += user.FinalCHR() * data.CHRMutiplier;
  return bonus;
}

float GlobalDefine::CalcBattleStateAtrribute(const tables::BattleStateTableData& data, const Character& user) {
  return CalcAtrributeAdittion(data, user);
}

// The board is a honeycomb: two steps across carry one step along for free.
int GlobalDefine::DistanceOfRune(int tag1, int tag2) {
  // The last two digits of a tag are its place across, the rest its place along. From 202 to 101
  // the lower place across is 1, which is odd, so `stagger` covers the step along and the distance
  // is 1. From 203 to 102 it is even and the distance is 2.
  const int along = tag1 / 100 - tag2 / 100;
  const int second = tag2 % 100;
  int first = tag1 % 100;
  // Differences of opposite sign are mirrored about `second`, so one rule serves both diagonals:
  // 201 against 103 is treated as 205 and gives 2.
  if ((first - second) * along < 0) first = 2 * second - first;
  const int across = std::abs(first - second);
  const int stagger = std::min(first, second) % 2 == 1 && across % 2 == 1 ? 1 : 0;
  return across + std::max(0, std::abs(along) - stagger - across / 2);
}

// (2, 3) becomes 1003003. Tags stay distinct while y runs from 0 to 999.
int GlobalDefine::CoordinateToTag(int x, int y) { return 1001000 + 1000 * x + y; }

int GlobalDefine::Distance(int x1, int y1, int x2, int y2) { return std::abs(x1 - x2) + std::abs(y1 - y2); }

TilePosition GlobalDefine::GetTilePosition(int x, int y) {
  const auto depth = static_cast<float>(2 * x + 2 * y);
  return {2.7f * static_cast<float>(x) - 2.7f * static_cast<float>(y), depth, depth};
}

bool GlobalDefine::CheckEnemyTypeFit(tables::DailyQuestEnemyType targetType, int targetID) {
  using Race = tables::EnemyRace;
  const Race race = tables::Tables()._EnemyDataTable.at(targetID).Race;
  // Equal names settle it; the switch then widens four target types to ranges of races. These rest
  // on the order of EnemyRace: a race inserted between two bounds joins that type.
  if (engine::EnumName(race) == engine::EnumName(targetType)) return true;
  switch (targetType) {
    using enum tables::DailyQuestEnemyType;
    case Rabbit: return race >= Race::Rabbit_Normal && race <= Race::Rabbit_Wizard;
    case Cupid: return race >= Race::Cupid_Normal && race <= Race::Cupid_Tank;
    case Seal: return race >= Race::Seal_Normal && race <= Race::Seal_Mermaid;
    case Bat: return race >= Race::Bat_Normal && race <= Race::Bat_Variant;
    default: return false;
  }
}

Color GlobalDefine::GetHashtagColor(int tagID) {
  constexpr Color kMint{0.4f, 0.9f, 0.8f};
  const auto* level = tables::Tables()._LevelTable.find(tagID);
  if (!level) return kMint;
  switch (level->Type) {
    using enum tables::LevelType;
    case STORY: return {0.91f, 0.29f, 0.51f};
    case ROAMING: return {0.5f, 0.5f, 0.5f};
    case DAILYMISSION: return {0.16f, 0.87f, 0.54f};
    case WEEKLYMISSION: return {0.98f, 0.7f, 0.16f};
    case NEWYEARSTORY: return {0.92f, 0.35f, 0.26f};
    default: return kMint;
  }
}

QString GlobalDefine::GetSubscriberTypeLocalization(tables::SubscriberType type) {
  using enum tables::SubscriberType;
  static constexpr std::pair<tables::SubscriberType, int> kNames[] = {
      {Anti, 27}, {Tech, 28}, {Enterain, 29}, {Knowledge, 30}, {Fan, 31}, {Donater, 91}, {Foodie, 92}, {Normal, 93}};
  for (const auto& [named, text] : kNames) {
    if (named == type) return tables::Tables().GetLocaliztionText(text);
  }
  return {};
}

}  // namespace core
