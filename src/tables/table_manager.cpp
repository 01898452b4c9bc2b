/*
 * Loads the CSV tables and stops at the first file that is missing or unexpectedly has no rows.
 * `InitBundleCSV` hands the `TableSource` port to `LoadAll`, which sends each file through `Load`
 * to be fetched, parsed, checked and named. The emoji file passes through a temporary table into a
 * dictionary instead. `InitFixContent` is a separate path that reads one table straight from the
 * built-in files. An exception leaves the tables loaded so far in place.
 */
#include "tables/table_manager.h"

#include "engine/log.h"
#include "engine/resources.h"
#include "tables/csv_reader.h"
#include "tables/ports.h"

namespace tables {
namespace {

// An empty table would pass for one whose rows are all gone, and the record drops what the tables no longer hold.
void RefuseEmpty(const QString& name, const QString& file) {
  const QStringView text = WithoutFinalLineBreak(file);
  // The final line break is already cut off, so a lone header that ends in a line feed does not
  // count as this case. A line feed that remains, with no CR LF in the text, means that the rows
  // ran together with the header.
  if (text.contains(u'\n') && !text.contains(u"\r\n")) {
    throw engine::Error(name + ".csv has no rows: its lines end in a bare line feed, where a table's end in CR LF");
  }
  throw engine::Error(name + ".csv has no rows under its header");
}

// The table is replaced before the check for rows, so a refused file leaves it empty. `mayBeEmpty`
// lifts the check for one table and `emptyTablesAllowed` for all of them; a missing file is an
// error either way.
template <class Row>
void Load(const auto& source, const QString& name, Table<Row>& table, bool mayBeEmpty = false) {
  const std::optional<QString> text = source(name);
  if (!text) throw engine::Error(name + ".csv is missing");
  table = CSVReader<Row>::loadTable(name, *text);
  if (table.empty() && !mayBeEmpty && !TableManager::emptyTablesAllowed) RefuseEmpty(name, *text);
  table.setName(name);
}

}  // namespace

std::optional<QString> BuiltInCSV(const QString& name) {
  const std::optional<QByteArray> bytes = engine::ReadResource("CSV/" + name + ".csv");
  // A missing resource stays distinct from an empty text, because `Load` reports the two
  // differently.
  return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

// Neither `TableSource` nor `isInitCSV` plays a part here: the text is the built-in one whatever
// the port supplies, and each call loads it again.
void TableManager::InitFixContent() { Load(BuiltInCSV, "FixContent", _FixContentTable); }

void TableManager::InitBundleCSV() {
  LoadAll([](const QString& name) { return TableSource::Get().LoadCSV(name); });
}

// PlayerRune comes before PhoneEquipment, whose rows name its cards.
void TableManager::LoadAll(const Source& source) {
  // Once a load has completed, further calls do nothing, even with a different source.
  if (isInitCSV) return;
  Load(source, "PlayerRune", _PlayerActionCardTable);
  Load(source, "EnemyRune", _EnemyActionCardTable);
  Load(source, "PlayerSkill", _PlayerSkillTable);
  Load(source, "EnemySkill", _EnemySkillTable);
  Load(source, "BattleState", _BattleStateTable);
  Load(source, "ViewerComment", _ViewerCommentTable);
  Load(source, "EnemyData", _EnemyDataTable);
  Load(source, "Post", _PostDataTable);
  Load(source, "UIContent", _UIContentTable);
  Load(source, "MapData", _MapDataTable);
  // The string is the name under which the source is asked for the file. It has to match the
  // file's own spelling, or `Load` reports the table as missing.
  Load(source, "PersonlityRank", _PersonalityRankTable);
  Load(source, "BattleEvent", _BattleEventTable);
  Load(source, "Message", _MessageTable);
  Load(source, "MessageContent", _MessageContentTable);
  Load(source, "PostContent", _PostContentTable);
  Load(source, "AccountContent", _AccountContentTable);
  Load(source, "HashtagContent", _HashtagContentTable);
  Load(source, "BattleEventContent", _BattleEventContentTable);
  Load(source, "BattleComment", _BattleCommentContentTable);
  Load(source, "PushNotificationContent", _PushNotificationContentTable);
  Load(source, "PlayerSkillContent", _PlayerSkillContentTable);
  Load(source, "RuneSupportContent", _RuneSupportContentTable);
  Load(source, "ItemContent", _ItemContentTable);
  Load(source, "EquipmentContent", _EquipmentContentTable);
  Load(source, "CommodityContent", _CommidityContentTable);
  Load(source, "BattleStateContent", _BattleStateContentTable);
  Load(source, "RuneSupport", _RuneSupportTable);
  Load(source, "Trigger", _TriggerTable);
  Load(source, "LevelData", _LevelTable);
  Load(source, "BattleData", _BattleTable);
  Load(source, "Item", _ItemTable);
  Load(source, "Equipment", _EquipmentTable);
  Load(source, "EnemyActionTable", _EnemyActionTable);
  Load(source, "TriggerRef", _TriggerRefTable);
  Load(source, "PushNotification", _PushNotificationTable);
  Load(source, "PlayerEXP", _PlayerExpTable);
  Load(source, "Commodity", _CommidityTable);
  Load(source, "Story", _StoryTable);
  Load(source, "StoryContent", _StoryContentTable);
  Load(source, "BattleHashtag", _BattleHashtagTable);
  Load(source, "Gacha", _GachaTable);
  Load(source, "WeeklyMission", _WeeklyMissionTable);
  Load(source, "DailyMission", _DailyMissionTable);
  Load(source, "AccountProfile", _AccountProfileTable);
  Load(source, "ShareStory", _ShareStoryTable);
  Load(source, "EventRewardTable", _EventRewardTable);
  Load(source, "NormalGacha", _NormalGachaTable);
  Load(source, "PhoneEquipment", _PhoneEquipmentTable);
  Load(source, "DailyQuest", _DailyQuestTable);
  Load(source, "DailyQuestContent", _DailyQuestContentTable);
  Load(source, "DailyQuestCompleteReward", _DailyQuestCompleteRewardTable);
  // Side effects of skills are optional: a set of tables may come without the file, or with no rows in it.
  Load([&](const QString& name) { return source(name).value_or(QString()); }, "ExtraAction", _ExtraActionTable, true);
  SetEmojiUnicodeTable(source);
  // Set last, so that a load that threw halfway can be repeated from the first table.
  isInitCSV = true;
}

void TableManager::SetEmojiUnicodeTable(const Source& source) {
  // Matters when a load is repeated: entries left from a failed attempt would otherwise be
  // reported as duplicates below.
  emojiAndUnicodeDictionary.clear();
  // The rows are dropped at the end of this method; only the emoji text and its image name live
  // on, in the dictionary.
  Table<EmojiTableData> rows;
  Load(source, "Emoji", rows);
  for (const auto& [id, row] : rows) {
    if (emojiAndUnicodeDictionary.contains(row.Emoji)) {
      // The message counts columns from 1, so column 2 is the cell that
      // `EmojiTableData::LoadTable` reads at index 1.
      throw engine::Error(QString("Emoji.csv, row %1, column 2: \"%2\" is listed twice").arg(id).arg(row.Emoji));
    }
    emojiAndUnicodeDictionary[row.Emoji] = row.ImageName;
  }
}

}  // namespace tables
