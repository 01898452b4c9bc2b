// The social network's posts, chats, notifications, stories and profiles, and the triggers that open them.
#pragma once

#include <QString>
#include <vector>

#include "tables/base_table.h"
#include "tables/enums.h"

namespace tables {

// When the event (`TriggerType`, `TriggerUUID`) fires, the content (`TargetType`, `TargetUUID`) opens.
struct TriggerTableData : BaseTable {
  int TargetUUID = 0;
  tables::TriggerType TargetType{};
  int TriggerUUID = 0;
  tables::TriggerType TriggerType{};

  void LoadTable(const CsvLine& line);
};

// A code of the developer panel and the content that it opens.
struct TriggerRefData : BaseTable {
  QString InputString;
  int TriggerID = 0;
  TriggerType triggerType{};

  void LoadTable(const CsvLine& line);
};

struct PostTableData : BaseTable {
  int AccountID = 0;
  std::vector<int> TagName;  // accounts whose names fill the text's placeholders
  int ContentID = 0;
  NewsfeedType PostType{};
  std::vector<int> HashtagList;
  QString Time;
  QString Like;  // an integer, or a text containing "K"
  QString Share;
  QString ImageName;
  int Ref = 0;  // the post or group that this one replaces in the feed

  void LoadTable(const CsvLine& line);
};

struct MessageTableData : BaseTable {
  QString Filename;
  int AccountID = 0;
  bool Period = false;

  void LoadTable(const CsvLine& line);
};

struct PushNotificationData : BaseTable {
  int ContentID = 0;
  PushNotifType Type{};
  int ActionRef = 0;      // what it points to, by `Type`
  int AdditionalRef = 0;  // the account that sends a gift
  float DelayTime = 0;

  void LoadTable(const CsvLine& line);
};

struct StoryTableData : BaseTable {
  int Account = 0;
  StoryType Type{};
  QString Prefab;
  int TextID = 0;
  int LeftOptionTextID = 0;
  int RightOptionTextID = 0;
  int LeftValue = 0;
  int RightValue = 0;
  int BarValue = 0;

  void LoadTable(const CsvLine& line);
};

// A gallery photo and what sharing it pays.
struct ShareStoryTableData : BaseTable {
  QString PrefabName;
  QString ThumbnailImageName;
  int WaitingTime = 0;  // minutes
  PhotoRarity Rarity{};
  int Coin = 0;
  int Subscriber = 0;
  int ItemID = 0;
  int ItemQuantity = 0;
  float ItemProbability = 0;
  int EquipmentID = 0;
  int EquipmentQuantity = 0;
  float EquipmentProbability = 0;

  void LoadTable(const CsvLine& line);
};

struct AccountProfileTableData : BaseTable {
  tables::AccountType AccountType{};
  QString BannerFileName;
  bool IsVerified = false;
  int Level = 0;
  int HP = 0, ATK = 0, DEF = 0, INT = 0, LUK = 0, CHR = 0, HUM = 0;
  QString TotalSubscriber;
  float Anti = 0, Tech = 0, Entertain = 0, Knowledge = 0, Fan = 0, Donater = 0, Foodie = 0, Normal = 0;  // percent
  int Weapon = 0, Armor = 0, Accessory = 0, Phone = 0, Lens = 0, PhoneAccessory = 0;

  void LoadTable(const CsvLine& line);
};

struct EmojiTableData : BaseTable {
  QString Emoji;
  QString UniCode;
  QString ImageName;

  void LoadTable(const CsvLine& line);
};

}  // namespace tables
