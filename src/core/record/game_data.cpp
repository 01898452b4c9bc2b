/*
 * Seeds a new player's record and applies the rules for its subscribers, level, shop stock and
 * news feed. Subscribers are stored per type and the total is summed on demand, so what
 * AddSubscriber adds shows up in the ratios and in CheckLevelUp without further bookkeeping.
 * Random shop goods are drawn in two steps: a rarity from CommodityDistributePool, then an item of
 * that rarity not listed in UnAvailableCommodity. The pool outlives a call and is refilled from
 * the hero's level once no draws are left.
 */
#include "core/record/game_data.h"

#include <algorithm>

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "core/saturating.h"
#include "engine/enum_names.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "platform/analytics.h"

namespace core {
namespace {

using tables::SubscriberType;

constexpr int kStartingCoins = 100;
constexpr int kStartingOffers = 5;
constexpr int kSubscribersPerLevel = 48;

// The list must not be empty, since an index is drawn in any case. The result refers into the
// list, so a caller that passes a temporary has to copy the value within the same statement.
template <class T>
const T& DrawFrom(const std::vector<T>& list) {
  return list[engine::RandomInt(0, static_cast<int>(list.size()))];
}

}  // namespace

// The choice goes both into the record and into the preferences, so the two agree from the start.
void GameData::configueLanguage() {
  currentLanguage = PlayerController::GetLanguageByDevice();
  engine::Prefs().SetString(GlobalDefine::LanguageSettingName, engine::EnumName(currentLanguage));
}

void GameData::InitGameData() {
  Coin = kStartingCoins;
  playerCharacter = Character();
  playerCharacter.InitNewCharacter();
  playerCharacter.characterType = tables::CharacterType::Player;
  {
    using enum tables::EquipmentType;
    for (auto type : {Weapon, Armor, Accessory, Phone, Lens, PhoneAccessory}) EquipmentReddotFlag[type] = false;
  }
  {
    using enum SubscriberType;
    for (auto type : {Total, Anti, Enterain, Fan, Knowledge, Tech, Donater, Foodie, Normal})
      SubscriberTypeDic[type] = 0;
  }
  IsPlayMusic = IsPlaySE = true;
  RewardedADCounter = 0;
  BattleRewarededADCounter = RerollRewarededADCounter = kStartingOffers;
  HasResetAttribute = false;
  DailyMissionCounter = GlobalDefine::DailyMissionCountPerDay;
  using enum GameMode;
  // A mode is added only when the list lacks it, so a second run leaves no duplicates.
  for (auto mode : {Default, Automatic, Easy, Hard, Nightmare, Story}) {
    if (std::ranges::count(GameModes, mode) == 0) GameModes.push_back(mode);
  }
  LastADWatch = engine::Now();
  ADWatchTimeLimit = GlobalDefine::TimelimitAfterRewarded;
}

// Asking for Total adds up the entries of the map: Fan 30 and Tech 12 give 42. The map's own Total
// entry takes part too, so it has to stay 0 or the sum would count people twice.
int GameData::GetSubscriberCountByType(SubscriberType type) const {
  int count = 0;
  for (const auto& [kind, subscribers] : SubscriberTypeDic) {
    if (type == SubscriberType::Total || type == kind) count = SaturatingSum(count, subscribers);
  }
  return count;
}

// A missing type or a record without subscribers gives 0 and avoids a division by zero. Otherwise
// 12 of 48 gives 0.25.
float GameData::GetSubscriberRatioByType(SubscriberType type) const {
  const int* count = SubscriberTypeDic.find(type);
  const int total = GetSubscriberCountByType(SubscriberType::Total);
  return count && total != 0 ? static_cast<float>(*count) / static_cast<float>(total) : 0;
}

// Each new subscriber gets a type by a separate weighted draw, and the hero's extensions shift the
// odds. A value of 0 or less adds nobody.
void GameData::AddSubscriber(int value) {
  const Character& hero = playerCharacter;
  const std::pair<SubscriberType, int> weights[] = {
      {SubscriberType::Normal, 10 + hero.normalSubscriberExtend},
      {SubscriberType::Anti, 7 + hero.antiSubscriberExtend},
      {SubscriberType::Donater, 8 + hero.donaterSubscriberExtend},
      {SubscriberType::Enterain, 11 + hero.entertainSubscriberExtend},
      {SubscriberType::Fan, 12 + hero.fanSubscriberExtend},
      {SubscriberType::Foodie, 6 + hero.foodieSubscriberExtend},
      {SubscriberType::Knowledge, 7 + hero.knowledgeSubscriberExtend},
      {SubscriberType::Tech, 8 + hero.techSubscriberExtend},
  };
  int totalWeight = 0;
  for (const auto& [type, weight] : weights) totalWeight += weight;
  for (int i = 0; i < value; ++i) {
    // The draw falls into the first type whose weight takes it below 0. Without extensions the
    // weights sum to 69; a draw of 18 becomes 8 after Normal, 1 after Anti and -7 after Donater,
    // so Donater gains one.
    int draw = engine::RandomInt(0, totalWeight);
    for (const auto& [type, weight] : weights) {
      draw -= weight;
      if (draw >= 0) continue;
      int& subscribers = SubscriberTypeDic[type];
      subscribers = SaturatingSum(subscribers, 1);
      break;
    }
  }
}

int GameData::NewSubscriberBound() const {
  const auto* level = levelData.ID != 0 ? levelData.LevelDataCache() : nullptr;
  if (!level) return kSubscribersPerLevel;
  // The lower of hero level and level grade counts. With hero level 7 and grade 5 the bound is 48
  // * (1 + 5) = 288. Without a run or its table row it is 48.
  const int grade = level->BasicLevel * GlobalDefine::PlayerLevelPerBattleLevel;
  return kSubscribersPerLevel * (1 + std::min(playerCharacter.Level, grade));
}

// Subscribers are compared with the bound but not spent. A caller that adds many at once has to
// repeat the call until it returns false. The level cap is tested first, so no bound is looked up
// for a hero already at the cap.
bool GameData::CheckLevelUp() {
  Character& hero = playerCharacter;
  if (hero.Level >= GlobalDefine::MaxCharacterLevel) return false;
  if (GetSubscriberCountByType(SubscriberType::Total) < tables::Tables().GetNextLevelEXPBound(hero.Level)) return false;
  ++hero.Level;
  ++hero.UnallocatedPoint;
  platform::LogEvent(platform::kEventLevelUp, {{"ParameterLevel", hero.Level}});
  return true;
}

// Replaces the whole stock, pinned goods included, and starts from a fresh pool. Room is made
// before each item, so when `times` exceeds the capacity, later goods push out earlier ones of the
// same call.
void GameData::AddRandomCommodity(int times) {
  CommodityDistributePool.clear();
  CommodityList.clear();
  for (int i = 0; i < times; ++i) {
    RemoveOldCommodity();
    const int rarity = DrawFrom(GetCandidateList());
    const auto goods = tables::Tables().GetRandomCommodityList(rarity, UnAvailableCommodity);
    // When no goods of the rarity are available, nothing is added but the draw is still used up,
    // so the stock may end up smaller than `times`.
    if (!goods.empty()) CommodityList.emplace_back(DrawFrom(goods)->Id, false, true);
    --CommodityDistributePool[rarity];
  }
}

void GameData::AddCertainCommodity(int id, bool isSetToTop) {
  const CommodityItemData good(id, isSetToTop, true);
  RemoveOldCommodity();
  // The older goods lose their mark before the new one is appended; the other way round it would
  // lose its own.
  SetCommodityOld();
  CommodityList.push_back(good);
}

// Drops at most one item, the first in the list that is not pinned to the top. If all are pinned,
// nothing goes and the next addition exceeds the capacity.
void GameData::RemoveOldCommodity() {
  if (std::ssize(CommodityList) < GlobalDefine::GetCurrentShopCapacity()) return;
  const auto oldest = std::ranges::find(CommodityList, false, &CommodityItemData::IsSetTotop);
  if (oldest != CommodityList.end()) CommodityList.erase(oldest);
}

void GameData::SetCommodityOld() {
  for (CommodityItemData& good : CommodityList) good.IsNew = false;
}

std::vector<int> GameData::GetCandidateList() {
  if (std::ranges::none_of(CommodityDistributePool, [](const auto& entry) { return entry.second > 0; })) {
    // Integer division makes the groups: were LevelPerCommodityGroup 10, level 25 would give group
    // 3. The cap keeps high levels in the last group.
    const int group = playerCharacter.Level / GlobalDefine::LevelPerCommodityGroup + 1;
    CommodityDistributePool = GlobalDefine::GetCommodityDistribute(std::min(group, GlobalDefine::MaxLevelGroup));
  }
  std::vector<int> rarities;
  for (const auto& [rarity, draws] : CommodityDistributePool) {
    // Each rarity is repeated once per draw left, which turns an even draw into a weighted one: a
    // pool of {1: 3, 2: 1} yields 1, 1, 1, 2.
    if (draws > 0) rarities.insert(rarities.end(), draws, rarity);
  }
  return rarities;
}

void GameData::RemoveCertainCommodityByID(int id) {
  const auto good = std::ranges::find(CommodityList, id, &CommodityItemData::ID);
  if (good != CommodityList.end()) CommodityList.erase(good);
}

void GameData::AddUnavailableCommodity(int id) {
  if (std::ranges::count(UnAvailableCommodity, id) == 0) UnAvailableCommodity.push_back(id);
}

void GameData::SetCommoditySold(int id) {
  const auto good = std::ranges::find(CommodityList, id, &CommodityItemData::ID);
  if (good != CommodityList.end()) good->IsSoldOut = true;
}

// The posts of one trigger share a time stamp, and keep the order in which they arrived.
void GameData::SortNewsfeedList(bool forward) {
  // The sort must be stable, because equal time stamps compare as equal and an unstable sort could
  // shuffle those posts. Oldest-first order ignores the read state.
  std::ranges::stable_sort(PostList, [forward](const PostData& a, const PostData& b) {
    return forward ? a.TimeStamp < b.TimeStamp : PostDataComparer(a, b) > 0;
  });
}

// Positive means that p1 goes first in the newest-first order. An unread post beats a read one
// whatever their times; only posts of equal state are compared by time.
int GameData::PostDataComparer(const PostData& p1, const PostData& p2) {
  if (p1.isRead != p2.isRead) return p1.isRead ? -1 : 1;
  return (p1.TimeStamp > p2.TimeStamp) - (p1.TimeStamp < p2.TimeStamp);
}

}  // namespace core
