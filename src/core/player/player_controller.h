// The one facade over the current saved record. Screens, the level flow and the managers make most of their changes
// to the record through it. Its operations lie in this folder, one file to a topic.
#pragma once

#include <QPointF>
#include <QString>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/enums.h"
#include "core/player/facts_for_tables.h"
#include "core/player/reward.h"
#include "core/record/game_data.h"
#include "engine/ordered_map.h"
#include "engine/singleton.h"
#include "tables/table_manager.h"

namespace core {

// Item id to count, in the bag's order.
using ItemCounts = engine::OrderedMap<int, int>;

struct ShareStoryPayout {
  int coin = 0;
  int subscribers = 0;
};

struct ShareStoryAmounts {
  float coin = 0;
  float subscribers = 0;
};

// What the stickers, given by item id and 0 for none, make of a share's coin and subscribers: each raises what the
// one before it left.
ShareStoryAmounts RaiseByStickers(ShareStoryAmounts amounts, std::initializer_list<int> stickers);

class PlayerController : public engine::Singleton<PlayerController> {
 public:
  PlayerController();

  // The current record; none until the game controller installs one.
  std::unique_ptr<GameData> gameData;
  // The newsfeed must be rebuilt.
  bool isPostDataDirty = false;
  // Earned during the running level, paid at its end.
  int coinEarnPerBattle = 0;
  int subscriberEarnPerBattle = 0;
  QString UserID;
  // Attribute points chosen on the hero page but not yet confirmed, by attribute and in total.
  engine::OrderedMap<BasicParameterType, int> tempLevelUpDic;
  int tempallocated = 0;

  // Name, language and settings.
  void SetPlayerName(const QString& name);
  tables::SystemLanguage CurrentLanguage() const;
  static tables::SystemLanguage GetLanguageByDevice();
  void SetSystemLanguage(tables::SystemLanguage language);
  void SetGameMode(GameMode mode);
  void SetBattleSpeed();
  void OnSetAuto(bool isAuto);
  bool CheckIsInterstitial() const { return false; }

  // Coins, rune cards and gacha items.
  bool AddCoin(int value);
  // Tells the analytics service of a purchase that has just been paid.
  void LogCoinsSpent(const QString& itemName, int price) const;
  void ResetBattleEarnRecord();
  void CoinEarnRecord(int amount);
  void SubscribeEarnRecord(int amount);
  void AddToCardPool(const CardPtr& ac);
  bool UpgradeCard(const CardPtr& ac);
  bool CheckRuneUpgrade() const;
  bool IsCardDeckUnread() const;
  void SetCardPoolRead();
  ItemCounts GetGachaItemList(tables::ItemFunctionType type) const;
  ItemCounts FiltGachaItemListByEvent(const ItemCounts& normalGachaList) const;

  // Triggers.
  void InvokeTrigger(tables::TriggerType triggerType, int triggerID);
  void InvokeTarget(tables::TriggerType targetType, int targetUUID);
  void InvokeSpecial(int step);
  void TriggerOnlyOneTarget(int targetUUID, tables::TriggerType triggerType);
  void InvokeFlexibleBattle();
  bool CheckNextPostActive(tables::TriggerType triggerType, int triggerID) const;

  // Delivering posts, chats, stories and notifications.
  void InsertPost(int id);
  void InsertMessage(int id);
  void MakeNewMessageTop(MessagePtr target);
  void AddStoryData(int uuid);
  void InsertPushNotification(int id);
  void SetOldNotification();
  void ArrangeNotificationList();

  // Battle tags and missions.
  void InsertBattleTag(int id);
  void RemoveBattleTag(int id);
  void InsertFinishedBattleTag(int battleID);
  bool IsBattleFinished(int battleID) const;
  void InstertBattleEvent(int id);
  void UpdateWeeklyBattle();
  void UpdateDailyBattle();
  void CheckAvailableBattle();
  void UpdateEventBattle();

  // The calendar.
  void DailyLoginCheck();
  void SendDyingMessage();
  void RefreshDailyQuestByAD();
  void RestockShop();

  // Brings a record of an older release up to date.
  void CheckVersionUpdate(int versioncode);

  // Events.
  void AddEventScore(int count, tables::EventRewardType type);
  int GetEventScore(tables::EventRewardType type) const;
  int CheckEventRewardLevel(tables::EventRewardType type) const;
  // The event's own claims on the general and the second track; both null when `type` names no event.
  std::pair<ClaimFlags*, ClaimFlags*> GetEventRewardFlags(tables::EventRewardType type) const;
  bool GetEventGeneralReward(const tables::EventRewardData& data, tables::EventRewardType type);
  bool GetEventVIPReward(const tables::EventRewardData& data, tables::EventRewardType type);
  void ClearCurrentDungeonState();
  int GetBattleTagIDByType(tables::LevelType type) const;
  void ResetDugoenEventData();

  // Attribute points and the player-level reward track.
  int GetBasicPoint(BasicParameterType type) const;
  void AddLevelUpPoint(BasicParameterType type, int value);
  int GetTempUnallocated() const;
  void ApplyLevelUp();
  void ResetLevelUpdic();
  void ResetCharacterAttribute();
  bool IsLevelRewardReady() const;
  bool GetLevelGeneralReward(const tables::PlayerEXPData& data);
  bool GetLevelVIPReward(const tables::PlayerEXPData& data);

  // Worn equipment and the marks of new pieces.
  bool AddEquipmentLevel(const EquipmentPtr& pe);
  std::vector<QString> GetBattleAbilityParam(tables::EquipmentAbility ea) const;
  int GetAdditionSkillLevelByEquipment(int skillID) const;
  bool IsEquipmentEmpty() const;
  void SyncPhoneWithEquipedRune();
  void SetNewEquipmentFlag(tables::EquipmentType type);
  void ResetNewequipmentFlag(tables::EquipmentType type);
  bool GetIsNewEquipment(tables::EquipmentType type) const;
  void SetAllEquipmentAsRead();

  // Share story.
  void ShareStory(int storyIndex, int hashtagID, int itemID, QPointF posOfItem, QPointF posOfHashtag);
  // Only `ItemID` and `EquipmentID` are filled: each is 0 unless that drop happens.
  tables::ShareStoryTableData PredictShareStoryResult() const;
  // What the running share will pay, with the raises of its stickers.
  ShareStoryPayout GetShareStoryPayout() const;
  void CompleteShareStory(const tables::ShareStoryTableData& predictResult);
  // -1 when no share runs, above 1 once it is over.
  float GetShareStoryProgress() const;

  // Reading the social content.
  void CheckNotificationDataAvailable();
  void SetNotificationAsRead();
  std::vector<NotificationPtr> GetNewNotification() const;
  std::vector<NotificationPtr> GetOldNotification() const;
  void SetRenewNotifFlag();
  // Null when the feed lacks the post. The pointer is good until the feed changes.
  PostData* GetPostByID(int postID) const;
  void SetNewPostAsRead();
  MessagePtr GetMessageByAccount(int account) const;
  // Accounts with an unread story come first. A copy's `dataIndex` names the stored story.
  std::vector<std::vector<StoryData>> GetStoryByAccount() const;
  void SetStoryAsRead(int index);
  void SetStoryAsInteract(int index);
  void SetStoryValue(int index, int value);

  // Red dots of the home tab bar: true shows the dot, whatever the name suggests.
  bool IsPostUnread() const;
  bool IsMessageUnread() const;
  bool IsNotifUnRead() const;
  bool IsHeroInfoRead() const;
  bool IsStorePageRead() const;

 private:
  void RenewWeek();
  void RenewDay(bool isFirstDay);
  void SendDailyTalk();
  void CountDayOfEnvelopes();
  void DrawDailyQuests();
  bool HasNewEquipment() const;

  // The targets whose chains are unfolding, outermost first.
  std::vector<std::pair<tables::TriggerType, int>> runningTargets_;
  engine::Wired<FactsForTables> facts_;
};

inline PlayerController& Player() { return PlayerController::Get(); }

// The current record. Throws when none is installed.
GameData& Record();

}  // namespace core
