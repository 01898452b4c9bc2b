// The whole saved state of one player. record_codec.cpp gives each member its number in the save.
#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "core/enums.h"
#include "core/record/character.h"
#include "core/record/content_records.h"
#include "core/record/dates.h"
#include "core/record/event_records.h"
#include "core/record/level_data.h"
#include "core/record/message_data.h"
#include "engine/ordered_map.h"
#include "tables/table_manager.h"

namespace core {

class GameData {
 public:
  // A brand-new player is a fresh record, then these two in this order.
  void configueLanguage();
  void InitGameData();

  // Subscribers and level.
  int GetSubscriberCountByType(tables::SubscriberType type) const;
  float GetSubscriberRatioByType(tables::SubscriberType type) const;
  float PercentageOfAnti() const { return GetSubscriberRatioByType(tables::SubscriberType::Anti); }
  float PercentageOfTech() const { return GetSubscriberRatioByType(tables::SubscriberType::Tech); }
  float PercentageOfEntertain() const { return GetSubscriberRatioByType(tables::SubscriberType::Enterain); }
  float PercentageOfKnowledge() const { return GetSubscriberRatioByType(tables::SubscriberType::Knowledge); }
  float PercentageOfFan() const { return GetSubscriberRatioByType(tables::SubscriberType::Fan); }
  float PercentageOfDonater() const { return GetSubscriberRatioByType(tables::SubscriberType::Donater); }
  float PercentageOfFoodie() const { return GetSubscriberRatioByType(tables::SubscriberType::Foodie); }
  void AddSubscriber(int value);
  // The most subscribers that one battle can bring.
  int NewSubscriberBound() const;
  // Raises the hero by at most one level.
  bool CheckLevelUp();

  // Coin-shop stock.
  void AddRandomCommodity(int times);
  void AddCertainCommodity(int id, bool isSetToTop);
  void RemoveOldCommodity();
  void SetCommodityOld();
  std::vector<int> GetCandidateList();
  void RemoveCertainCommodityByID(int id);
  void AddUnavailableCommodity(int id);
  void SetCommoditySold(int id);

  // Forward is oldest first; otherwise unread before read, and newest first within each.
  void SortNewsfeedList(bool forward);
  static int PostDataComparer(const PostData& p1, const PostData& p2);

  QDateTime SaveTime = MinDate();
  QDateTime LastLoginTime = MinDate();
  int LastVersion = 0;
  int Coin = 0;
  QString PlayerName;
  Character playerCharacter;
  engine::OrderedMap<tables::SubscriberType, int> SubscriberTypeDic;  // The entry Total stays 0.

  std::vector<StoryData> StoriesList;
  std::vector<PostData> PostList;
  std::vector<MessagePtr> MessageList;
  std::vector<NotificationPtr> PushNotificationList;
  bool isNewNotification = false;
  bool resetNotificationStatus = false;

  engine::OrderedMap<int, int> ItemBag;
  std::vector<EquipmentPtr> EquipmentInvetory;  // The worn pieces included.
  engine::OrderedMap<tables::EquipmentType, bool> EquipmentReddotFlag;

  std::vector<int> BattleTags;
  std::vector<tables::BattleRegionType> WeeklyMissionRegionList;
  std::vector<tables::BattleRegionType> DailyMissionRegionRandomList;
  std::vector<int> FlexibleBattleTags;
  std::vector<int> FinishedBattleTags;
  std::vector<int> BattleEventActive;
  LevelData levelData;

  std::vector<CommodityItemData> CommodityList;
  engine::OrderedMap<int, int> CommodityDistributePool;  // Rarity to draws left.
  std::vector<int> UnAvailableCommodity;

  // The timed storyline and the tabs that it has closed.
  BullyingStep bullyingStep = BullyingStep::None;
  bool isShopClosed = false;
  bool isPostClosed = false;
  bool isBattleClosed = false;
  bool isMessageClosed = false;
  bool Shutdown = false;

  // Side stories already delivered.
  bool Vostrel = false;
  bool PrideParade = false;

  // Tutorials and prompts already shown.
  bool Newbie_Rune = false;
  bool Newbie_Rune_Support = false;
  bool Newbie_Map = false;
  bool Newbie_Item = false;
  bool Newbie_SkillQueue = false;
  bool Newbie_Audience = false;
  bool Newbie_FirstTouch = false;
  bool Newbie_FirstBattle = false;
  bool Newbie_BattleEnd = false;
  bool Newbie_Mission = false;
  bool Newbie_Rating = false;
  bool isDownloadAsset = false;
  bool IsHintShowed = false;
  bool IsShowBookPromote = false;

  // Settings.
  tables::SystemLanguage currentLanguage = tables::SystemLanguage::English;
  bool IsPlayMusic = false;
  bool IsPlaySE = false;
  std::vector<GameMode> GameModes;
  GameMode currentMode = GameMode::Default;
  float BattleSpeed = 1;

  // Offers, and what the day and the week have left.
  int RewardedADCounter = 0;
  QDateTime RewardedADTimer = MinDate();
  QDateTime RefreshADTimer = MinDate();
  int BattleRewarededADCounter = 0;
  int RerollRewarededADCounter = 0;
  QDateTime LastADWatch = MinDate();
  std::chrono::milliseconds ADWatchTimeLimit{0};
  int DailyMissionCounter = 0;
  std::vector<int> MessageThisWeek;
  bool isSendDyingMessage = false;
  int lastDyingMessageAccount = 0;
  bool HasResetAttribute = false;

  ClaimFlags LevelRewardGeneralFlag;
  ClaimFlags LevelRewardVIPFlag;

  // Share story.
  std::vector<int> PhotoList;
  int currentUseStory = 0;
  QDateTime ShareStoryEndTime = MinDate();
  int ShareStoryGalleryMaxSlot = 6;
  int ShareStoryAdditionItem = 0;
  int ShareStoryAdditionHashtag = 0;
  std::optional<std::pair<float, float>> ShareStoryAdditionItemPos;
  std::optional<std::pair<float, float>> ShareStoryAdditionHashtagPos;

  // Daily quests.
  std::vector<DailyQuestStruct> DailyQuestList;
  std::pair<std::optional<tables::DailyQuestRewardStruct>, std::optional<tables::DailyQuestRewardStruct>>
      DailyCompleteRewad;
  int DailyQuestCompleteTimes = 0;
  int DailyCompleteRewardProgress = 0;
  int DailyRefreshTimes = 0;

  NewYearEventData newYearEventData;
  RabbitHuntingEventData rabbitHuntEventData;
  core::DungeonEventData DungeonEventData;
  core::SealEventData SealEventData;
  TreasureHuntEventData TreasureHuntData;
};

}  // namespace core
