// The small records of what the player has received: each is the id of a table row plus the player's own marks on it.
// The row is looked up on first use; it is null when the table no longer holds the id.
#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

#include "core/record/dates.h"
#include "tables/table_manager.h"

namespace core {

class PostData {
 public:
  PostData() = default;
  explicit PostData(const tables::PostTableData& Newsfeed);

  const tables::PostTableData* PostTableDataCache() const;
  int AccountID() const { return Row().AccountID; }
  const std::vector<int>& TagName() const { return Row().TagName; }
  int ContentID() const { return Row().ContentID; }
  const std::vector<int>& Hashtags() const { return Row().HashtagList; }
  QString Time() const { return Row().Time; }
  QString Like() const { return Row().Like; }
  QString Share() const { return Row().Share; }
  QString ImageName() const { return Row().ImageName; }
  int Ref() const { return Row().Ref; }
  // The replies under the post: the reply rows that follow its id without a gap.
  std::vector<const tables::PostTableData*> GetCommentDataList() const;

  int ID = 0;
  bool isLike = false;
  bool isRead = false;
  QDateTime TimeStamp = MinDate();

 private:
  // A blank row stands in for a missing one.
  const tables::PostTableData& Row() const;

  mutable const tables::PostTableData* row_ = nullptr;
};

class StoryData {
 public:
  StoryData() = default;
  explicit StoryData(int id);

  const tables::StoryTableData* TableData() const;

  int ID = 0;
  bool isInteract = false;
  bool isRead = false;
  int dataIndex = 0;
  int value = 0;

 private:
  mutable const tables::StoryTableData* row_ = nullptr;
};

class NotificationData {
 public:
  NotificationData() = default;
  explicit NotificationData(int id);

  const tables::PushNotificationData* Data() const;

  int ID = 0;
  bool IsRead = false;
  bool IsNew = false;

 private:
  mutable const tables::PushNotificationData* row_ = nullptr;
};
// Shared with the banner and the notification page, which mark the very one that was opened.
using NotificationPtr = std::shared_ptr<NotificationData>;

class CommodityItemData {
 public:
  CommodityItemData() = default;
  CommodityItemData(int id, bool isSetToTop, bool isNew);

  const tables::CommodityTableData* CommdityData() const;

  int ID = 0;
  bool IsSetTotop = false;  // Pinned: never removed to make room.
  bool IsNew = false;
  bool IsSoldOut = false;

 private:
  mutable const tables::CommodityTableData* row_ = nullptr;
};

class PlayerEquipment {
 public:
  PlayerEquipment() = default;
  explicit PlayerEquipment(int equipmentID);

  const tables::EquipmentTableData* data() const { return row_ ? row_ : FindRow(); }
  int GetLevelForUI() const { return level + 1; }

  int id = 0;
  int level = 0;

 private:
  const tables::EquipmentTableData* FindRow() const;

  mutable const tables::EquipmentTableData* row_ = nullptr;
};
using EquipmentPtr = std::shared_ptr<PlayerEquipment>;

class DailyQuestStruct {
 public:
  DailyQuestStruct() = default;
  DailyQuestStruct(int id, int level);

  const tables::DailyQuestTableData* Data() const;

  int ID = 0;
  int Level = 0;
  int Progress = 0;
  bool IsComplete = false;

 private:
  mutable const tables::DailyQuestTableData* row_ = nullptr;
};

}  // namespace core
