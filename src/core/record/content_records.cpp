/*
 * Ties each record to its table row through the id. A constructor that is given an id or a row
 * keeps a pointer to the row at once, while a default-made record finds it on first access, so its
 * id must be set before that. The pointer is then kept even if the id changes, and it is valid
 * only as long as the tables keep their rows in place.
 */
#include "core/record/content_records.h"

#include "core/record/cached_row.h"
#include "engine/clock.h"

namespace core {

using tables::Tables;

PostData::PostData(const tables::PostTableData& Newsfeed)
    : ID(Newsfeed.Id), TimeStamp(engine::Now()), row_(&Newsfeed) {}

const tables::PostTableData* PostData::PostTableDataCache() const {
  return CachedRow(row_, Tables()._PostDataTable, ID, "Data not exist, _PostDataTable , ID = %1");
}

const tables::PostTableData& PostData::Row() const {
  // The blank row is static because some accessors return references into it, which must outlive
  // the call.
  static const tables::PostTableData blank;
  const auto* row = PostTableDataCache();
  return row ? *row : blank;
}

std::vector<const tables::PostTableData*> PostData::GetCommentDataList() const {
  std::vector<const tables::PostTableData*> replies;
  // With post 10, replies 11 and 12 and an ordinary post 13, the result holds two rows.
  for (int id = ID + 1;; ++id) {
    const auto* row = Tables()._PostDataTable.find(id);
    if (!row || row->PostType != tables::NewsfeedType::REPLY) return replies;
    replies.push_back(row);
  }
}

StoryData::StoryData(int id) : ID(id), row_(&Tables()._StoryTable.at(id)) {}

const tables::StoryTableData* StoryData::TableData() const {
  return CachedRow(row_, Tables()._StoryTable, ID, "Data not exist, _StoryTable, ID = %1");
}

NotificationData::NotificationData(int id) : ID(id), IsNew(true), row_(&Tables()._PushNotificationTable.at(id)) {}

const tables::PushNotificationData* NotificationData::Data() const {
  return CachedRow(row_, Tables()._PushNotificationTable, ID, "ID:%1 Not Found in _PushNotificationTable");
}

CommodityItemData::CommodityItemData(int id, bool isSetToTop, bool isNew)
    : ID(id), IsSetTotop(isSetToTop), IsNew(isNew), row_(&Tables()._CommidityTable.at(id)) {}

const tables::CommodityTableData* CommodityItemData::CommdityData() const {
  return CachedRow(row_, Tables()._CommidityTable, ID, "ID Not Found in _CommidityTable");
}

PlayerEquipment::PlayerEquipment(int equipmentID) : id(equipmentID), row_(&Tables()._EquipmentTable.at(equipmentID)) {}

const tables::EquipmentTableData* PlayerEquipment::FindRow() const {
  return CachedRow(row_, Tables()._EquipmentTable, id, "Data not exist, EquipmentTable, ID = %1");
}

DailyQuestStruct::DailyQuestStruct(int id, int level) : ID(id), Level(level), row_(&Tables()._DailyQuestTable.at(id)) {}

const tables::DailyQuestTableData* DailyQuestStruct::Data() const {
  // A missing quest gives null without a log entry, and the next call searches again.
  if (!row_) row_ = Tables()._DailyQuestTable.find(ID);
  return row_;
}

}  // namespace core
