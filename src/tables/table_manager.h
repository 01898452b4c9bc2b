// The holder of every static table: it loads them, looks up texts in the player's language and makes the daily draws.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/singleton.h"
#include "tables/content_data.h"
#include "tables/goods_rows.h"
#include "tables/level_rows.h"
#include "tables/reward_rows.h"
#include "tables/rune_rows.h"
#include "tables/social_rows.h"

namespace tables {

inline constexpr int kPlayerAccount = 10001;

// A quest of the day and its level of difficulty.
struct DrawnQuest {
  int ID = 0;
  int Level = 0;
};

// Chat ids by talk group, which is the id ÷ 1000.
using TalkGroups = engine::OrderedMap<int, std::vector<int>>;

class TableManager : public engine::Singleton<TableManager> {
 public:
  using Source = std::function<std::optional<QString>(const QString& name)>;

  // A load throws `engine::Error` naming file, line and column, or the file that has no rows; the next call starts
  // again from the first table.
  void InitFixContent();               // the login page's texts, which are always built in
  void InitBundleCSV();                // every other table, once, from `TableSource`
  void LoadAll(const Source& source);  // the same from any source

  // A missing id logs an error and gives an empty text.
  QString GetLocaliztionText(int id) const;
  QString GetFixContent(int id) const;
  QString GetItemContentText(int id) const;
  QString GetEquipmentContentText(int id) const;
  QString GetCommidityContentText(int id) const;
  QString GetStoryContent(int id) const;
  QString GetDailyQuestContent(int id) const;
  QString GetHashtagContentText(int id) const;
  QString GetMessageContentText(int id) const;
  QString GetAccountText(int id) const;  // the player's own account gives the name as it was typed
  QString GetPostText(int id) const;
  QString GetBattleEventContentText(int id) const;
  QString GetBattleCommentContentText(int id) const;
  QString GetPushNotificationContentText(int id) const;
  QString GetPushNotificationText(int id) const;
  QString GetPlayerSkillContentText(int id) const;
  QString GetRuneSupportContentText(int id) const;
  QString GetBattleStateContentText(int id) const;
  int GetNextLevelEXPBound(int level) const;

  // Three different quests, or fewer when the candidates run out.
  std::vector<DrawnQuest> GetDailyQuest() const;
  int GetDailyQuestLevelRange(int id) const;
  // Accepting a level records it in `dList`, the levels already given of each quest.
  bool CheckQuestAvailable(int id, int level, engine::OrderedMap<int, std::vector<int>>& dList) const;
  std::pair<std::optional<DailyQuestRewardStruct>, std::optional<DailyQuestRewardStruct>> GetRandomCompleteReward()
      const;
  // The random goods of one rarity that are neither sold out for good nor on sale already.
  std::vector<const CommodityTableData*> GetRandomCommodityList(int rarity, const std::vector<int>& UnavailableList);
  // Daily talks that were not sent this week and are not of the latest one's group.
  TalkGroups GetDailyTalkData(const std::vector<int>& unavailableMessage) const;
  TalkGroups GetDyingTalkData(int unavailableAccount) const;
  engine::OrderedMap<int, EventRewardData> GetEventRewardDataByType(EventRewardType type) const;

  // A table file without rows is a load error, but the tables that a test writes leave out what it does not need.
  static inline bool emptyTablesAllowed = false;

  bool isInitCSV = false;
  engine::OrderedMap<QString, QString> emojiAndUnicodeDictionary;  // picture names by emoji
  std::vector<const CommodityTableData*> RandomCommodityList;      // the latest list of candidates

  Table<ActionCardTableData> _PlayerActionCardTable;
  Table<ActionCardTableData> _EnemyActionCardTable;
  Table<SkillTableData> _PlayerSkillTable;
  Table<SkillTableData> _EnemySkillTable;
  Table<BattleStateTableData> _BattleStateTable;
  Table<ViewerCommentTableData> _ViewerCommentTable;
  Table<EnemyTableData> _EnemyDataTable;
  Table<PostTableData> _PostDataTable;
  Table<MapTableData> _MapDataTable;
  Table<PersonalityRankTableData> _PersonalityRankTable;
  Table<BattleEventData> _BattleEventTable;
  Table<MessageTableData> _MessageTable;
  Table<RuneSupportTableData> _RuneSupportTable;
  Table<TriggerTableData> _TriggerTable;
  Table<LevelTableData> _LevelTable;
  Table<BattleTableData> _BattleTable;
  Table<ItemTableData> _ItemTable;
  Table<EquipmentTableData> _EquipmentTable;
  Table<EnemyActionData> _EnemyActionTable;
  Table<TriggerRefData> _TriggerRefTable;
  Table<PushNotificationData> _PushNotificationTable;
  Table<PlayerEXPData> _PlayerExpTable;
  Table<CommodityTableData> _CommidityTable;
  Table<StoryTableData> _StoryTable;
  Table<BattleHashtagData> _BattleHashtagTable;
  Table<GachaTableData> _GachaTable;
  Table<WeeklyMissionTableData> _WeeklyMissionTable;
  Table<DailyMissionTableData> _DailyMissionTable;
  Table<AccountProfileTableData> _AccountProfileTable;
  Table<ShareStoryTableData> _ShareStoryTable;
  Table<EventRewardTableData> _EventRewardTable;
  Table<NormalGachaTableData> _NormalGachaTable;
  Table<PhoneEquipmentTableData> _PhoneEquipmentTable;
  Table<DailyQuestTableData> _DailyQuestTable;
  Table<DailyQuestCompleteTableData> _DailyQuestCompleteRewardTable;
  Table<ExtraActionTableData> _ExtraActionTable;

  Table<ContentData> _FixContentTable;
  Table<ContentData> _UIContentTable;
  Table<ContentData> _MessageContentTable;
  Table<ContentData> _PostContentTable;
  Table<ContentData> _AccountContentTable;
  Table<ContentData> _HashtagContentTable;
  Table<ContentData> _BattleEventContentTable;
  Table<ContentData> _BattleCommentContentTable;
  Table<ContentData> _PushNotificationContentTable;
  Table<ContentData> _PlayerSkillContentTable;
  Table<ContentData> _RuneSupportContentTable;
  Table<ContentData> _ItemContentTable;
  Table<ContentData> _EquipmentContentTable;
  Table<ContentData> _CommidityContentTable;
  Table<ContentData> _BattleStateContentTable;
  Table<ContentData> _StoryContentTable;
  Table<ContentData> _DailyQuestContentTable;

 private:
  void SetEmojiUnicodeTable(const Source& source);
};

inline TableManager& Tables() { return TableManager::Get(); }

}  // namespace tables
