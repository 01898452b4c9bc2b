/*
 * Turns table ids into texts in the player's current language, and looks up the experience bound
 * of a level. Most getters pass their own table and a log label to Text, which fetches the row
 * through Find and then picks the language. The account name and push notifications take a step of
 * their own first. Nothing is loaded here, so the table in question has to be filled before its
 * getter is of use.
 */
#include "engine/log.h"
#include "engine/markup.h"
#include "tables/ports.h"
#include "tables/table_manager.h"

namespace tables {
namespace {

// Gives a pointer to the row inside the table, which stays the table's own, or null after logging
// a miss such as "Empty Post Text, ID:12". Callers must test for null.
template <class Row>
const Row* Find(const Table<Row>& table, int id, const char* what) {
  const Row* row = table.find(id);
  if (!row) engine::LogError(QString("Empty %1, ID:%2").arg(what).arg(id));
  return row;
}

QString Text(const Table<ContentData>& table, int id, const char* what = "Text") {
  const ContentData* row = Find(table, id, what);
  // The language is read anew on each call, so a switch needs no reload, but strings handed out
  // earlier stay in the old language.
  return row ? row->Text(PlayerFacts::Get().CurrentLanguage()) : QString();
}

}  // namespace

QString TableManager::GetLocaliztionText(int id) const { return Text(_UIContentTable, id); }

QString TableManager::GetFixContent(int id) const { return Text(_FixContentTable, id); }

QString TableManager::GetItemContentText(int id) const { return Text(_ItemContentTable, id); }

QString TableManager::GetEquipmentContentText(int id) const { return Text(_EquipmentContentTable, id); }

QString TableManager::GetCommidityContentText(int id) const { return Text(_CommidityContentTable, id); }

QString TableManager::GetStoryContent(int id) const { return Text(_StoryContentTable, id); }

QString TableManager::GetDailyQuestContent(int id) const { return Text(_DailyQuestContentTable, id); }

QString TableManager::GetHashtagContentText(int id) const { return Text(_HashtagContentTable, id, "Hashtag Text"); }

QString TableManager::GetMessageContentText(int id) const { return Text(_MessageContentTable, id, "Message Text"); }

QString TableManager::GetPostText(int id) const { return Text(_PostContentTable, id, "Post Text"); }

QString TableManager::GetBattleEventContentText(int id) const {
  return Text(_BattleEventContentTable, id, "BattleEvent Text");
}

QString TableManager::GetBattleCommentContentText(int id) const {
  return Text(_BattleCommentContentTable, id, "BattleComment Text");
}

QString TableManager::GetPushNotificationContentText(int id) const {
  return Text(_PushNotificationContentTable, id, "Push Notification Text");
}

QString TableManager::GetPlayerSkillContentText(int id) const {
  return Text(_PlayerSkillContentTable, id, "Rune Text");
}

QString TableManager::GetRuneSupportContentText(int id) const {
  return Text(_RuneSupportContentTable, id, "Rune Text");
}

QString TableManager::GetBattleStateContentText(int id) const {
  return Text(_BattleStateContentTable, id, "State Text");
}

QString TableManager::GetAccountText(int id) const {
  // The typed name replaces the row's text just when the row exists; without it the player's
  // account falls through to the logged miss below.
  if (id == kPlayerAccount && _AccountContentTable.contains(id))
    return engine::Literal(PlayerFacts::Get().PlayerName());
  return Text(_AccountContentTable, id, "Account Text");
}

// Takes two lookups: a notification 5 whose ContentID is 70 gives content text 70. Both misses log
// the same label, so the logged ID may be that of either table.
QString TableManager::GetPushNotificationText(int id) const {
  const PushNotificationData* row = Find(_PushNotificationTable, id, "Push Notification Text");
  return row ? GetPushNotificationContentText(row->ContentID) : QString();
}

int TableManager::GetNextLevelEXPBound(int level) const {
  const PlayerEXPData* row = Find(_PlayerExpTable, level, "Level");
  // With rows up to level 50, asking for 51 logs the miss and gives 0, so a caller must not take 0
  // for a real bound.
  return row ? row->NextLevelExp : 0;
}

}  // namespace tables
