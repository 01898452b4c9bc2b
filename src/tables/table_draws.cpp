/*
 * Selects rows from the loaded tables: daily quests, completion rewards, goods, chat groups and
 * event tracks. Quests and completion rewards are drawn at random here, while the other methods
 * return whatever passes their filters without choosing among it. The player's level and the goods
 * on sale are asked of `PlayerFacts` at the time of the call. Nothing here loads a table, so that
 * must have happened before.
 */
#include <algorithm>

#include "engine/random.h"
#include "tables/ports.h"
#include "tables/table_manager.h"
#include "tables/weighted_draw.h"

namespace tables {
namespace {

constexpr std::size_t kQuestsPerDay = 3;

struct IdRange {
  int first;
  int last;
};
constexpr IdRange kDailyTalks{2060000, 2069999};
constexpr IdRange kDyingTalks{2030000, 2033999};

// Integer division drops the last three digits: 2060012 and 2060999 both belong to group 2060.
int TalkGroup(int message) { return message / 1000; }

bool Holds(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// Both ends of the range count as inside. A group whose messages are all skipped gets no entry, so
// callers never meet an empty group.
TalkGroups GroupTalks(const Table<MessageTableData>& messages, IdRange range, int skippedGroup,
                      const std::vector<int>& skippedMessages) {
  TalkGroups groups;
  for (const auto& [id, row] : messages) {
    if (id < range.first || id > range.last || TalkGroup(id) == skippedGroup || Holds(skippedMessages, id)) continue;
    groups[TalkGroup(id)].push_back(id);
  }
  return groups;
}

// Null means that the type has no block in the row; `GetEventRewardDataByType` then ends up with
// an empty track.
const EventRewardData* EventBlock(const EventRewardTableData& row, EventRewardType type) {
  switch (type) {
    case EventRewardType::NewYear: return &row.NewYearEventReward;
    case EventRewardType::RabbitHunting: return &row.RabbitHuntEventReward;
    case EventRewardType::Dungeon: return &row.DungeonEventReward;
    case EventRewardType::SealEvent: return &row.SealEventReward;
    case EventRewardType::TreasureHunt: return &row.TreasureHuntEventReward;
    default: return nullptr;
  }
}

}  // namespace

// Each quest is tried once, at one level.
std::vector<DrawnQuest> TableManager::GetDailyQuest() const {
  std::vector<int> candidates;
  for (const auto& [id, row] : _DailyQuestTable) candidates.push_back(id);
  engine::OrderedMap<int, std::vector<int>> given;
  std::vector<DrawnQuest> quests;
  while (quests.size() < kQuestsPerDay && !candidates.empty()) {
    // `RandomInt` leaves out its upper bound, hence the plain size here and `levels + 1` below.
    const auto position = candidates.begin() + engine::RandomInt(0, int(candidates.size()));
    const int id = *position;
    // Erased before the checks, so the loop ends even when no quest fits. The day may then have
    // fewer than three.
    candidates.erase(position);
    const int levels = GetDailyQuestLevelRange(id);
    if (levels == 0) continue;
    const int level = engine::RandomInt(1, levels + 1);
    if (CheckQuestAvailable(id, level, given)) quests.push_back({id, level});
  }
  return quests;
}

// Counts the levels from 1 up to the first requirement that is not positive, skipping entry 0. The
// list 5, 5, 10, 20, 0, 0 gives 3; a positive value after a zero would not count.
int TableManager::GetDailyQuestLevelRange(int id) const {
  const std::vector<int>& requirement = _DailyQuestTable.at(id).LevelCompleteRequirement;
  std::size_t level = 1;
  while (level < requirement.size() && requirement[level] > 0) ++level;
  return int(level) - 1;
}

bool TableManager::CheckQuestAvailable(int id, int level, engine::OrderedMap<int, std::vector<int>>& dList) const {
  const auto [condition, value] = _DailyQuestTable.at(id).LevelCondition.at(level);
  const int playerLevel = PlayerFacts::Get().PlayerLevel();
  // With a value of 10, this condition admits players from level 11 and the next one those up to
  // level 10. Other conditions admit everyone.
  if (condition == DailyQuestConditionType::PlayerLevelOver && playerLevel <= value) return false;
  if (condition == DailyQuestConditionType::PlayerLevelUnder && playerLevel > value) return false;
  if (const std::vector<int>* given = dList.find(id); given && Holds(*given, level)) return false;
  dList[id].push_back(level);
  return true;
}

std::pair<std::optional<DailyQuestRewardStruct>, std::optional<DailyQuestRewardStruct>>
TableManager::GetRandomCompleteReward() const {
  std::vector<DailyQuestRewardStruct> first, second;
  for (const auto& [id, row] : _DailyQuestCompleteRewardTable) {
    // Each row enters both lists, but the two draws are separate, so the resulting pair may come
    // from different rows.
    first.push_back({row.FirstType, row.FirstTargetID, row.FirstQuantity, row.FirstProbability});
    second.push_back({row.SecondType, row.SecondTargetID, row.SecondQuantity, row.SecondProbability});
  }
  return {DrawByWeight(first), DrawByWeight(second)};
}

std::vector<const CommodityTableData*> TableManager::GetRandomCommodityList(int rarity,
                                                                            const std::vector<int>& UnavailableList) {
  const std::vector<int> onSale = PlayerFacts::Get().GoodsOnSale();
  // The member is refilled on each call and keeps the latest result. Its pointers lead into
  // `_CommidityTable` and must not outlive the rows there.
  RandomCommodityList.clear();
  for (const auto& [id, row] : _CommidityTable) {
    if (row.Randomable && row.Rarity == rarity && !Holds(UnavailableList, id) && !Holds(onSale, id)) {
      RandomCommodityList.push_back(&row);
    }
  }
  return RandomCommodityList;
}

TalkGroups TableManager::GetDailyTalkData(const std::vector<int>& unavailableMessage) const {
  // The last id in the list decides which whole group is left out: 2061004 at the end skips group
  // 2061. The 0 for an empty list matches no group in the range.
  const int latestGroup = unavailableMessage.empty() ? 0 : TalkGroup(unavailableMessage.back());
  return GroupTalks(_MessageTable, kDailyTalks, latestGroup, unavailableMessage);
}

TalkGroups TableManager::GetDyingTalkData(int unavailableAccount) const {
  // The argument is compared with group numbers, so 2031 leaves out messages 2031000 to 2031999.
  return GroupTalks(_MessageTable, kDyingTalks, unavailableAccount, {});
}

engine::OrderedMap<int, EventRewardData> TableManager::GetEventRewardDataByType(EventRewardType type) const {
  engine::OrderedMap<int, EventRewardData> track;
  track.setName("EventRewardTable");
  for (const auto& [id, row] : _EventRewardTable) {
    if (const EventRewardData* block = EventBlock(row, type)) track[id] = *block;
  }
  return track;
}

}  // namespace tables
