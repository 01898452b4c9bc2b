/*
 * Fills the rows for triggers, posts, chats, notifications, stories, profiles and emojis, one CSV
 * line each. The arguments of a `Read` or `Optional` take neighbouring columns from the given
 * start, so they follow the order of the file, not that of the struct. Emoji rows get a further
 * check, because their text later serves as a key.
 */
#include "tables/social_rows.h"

#include "tables/csv_reader.h"

namespace tables {

void TriggerTableData::LoadTable(const CsvLine& line) {
  // A line without its first cell leaves the row at its defaults.
  if (line.Absent(0)) return;
  line.Read(0, Id, TargetUUID, TargetType, TriggerUUID, TriggerType);
}

void TriggerRefData::LoadTable(const CsvLine& line) { line.Read(0, Id, InputString, TriggerID, triggerType); }

void PostTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id, AccountID);
  line.Optional(2, TagName);
  line.Read(3, ContentID, PostType);
  line.Optional(5, HashtagList);
  line.Read(6, Time, Like, Share, ImageName, Ref);
}

void MessageTableData::LoadTable(const CsvLine& line) { line.Read(0, Id, Filename, AccountID, Period); }

void PushNotificationData::LoadTable(const CsvLine& line) {
  line.Read(0, Id, ContentID, Type);
  line.Optional(3, ActionRef, AdditionalRef);
  line.Read(5, DelayTime);
}

void StoryTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id, Account, Type, Prefab, TextID, LeftOptionTextID, RightOptionTextID, LeftValue, RightValue, BarValue);
}

void ShareStoryTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id, PrefabName, ThumbnailImageName, WaitingTime, Rarity, Coin, Subscriber, ItemID, ItemQuantity,
            ItemProbability, EquipmentID, EquipmentQuantity, EquipmentProbability);
}

void AccountProfileTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id, AccountType, BannerFileName, IsVerified, Level, HP, ATK, DEF, INT, LUK, CHR, HUM);
  line.Read(12, TotalSubscriber, Anti, Tech, Entertain, Knowledge, Fan, Donater, Foodie, Normal);
  // The phone comes last in the file, although the struct declares it before the lens.
  line.Read(21, Weapon, Armor, Accessory, Lens, PhoneAccessory, Phone);
}

void EmojiTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id, Emoji);
  // `SetEmojiUnicodeTable` uses this text as the dictionary key, so a row without it is of no use.
  if (line.Absent(1)) line.Fail(1, "the emoji is missing");
  line.Read(3, UniCode, ImageName);
}

}  // namespace tables
