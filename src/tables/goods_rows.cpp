/*
 * Copies the cells of one line into a row's fields by position, counting columns from 0. The order
 * of the arguments is the order of the columns, so swapping two fields of one type would load
 * wrong values without an error. An empty line is refused, as the id must be present.
 */
#include "tables/goods_rows.h"

#include "tables/csv_reader.h"

namespace tables {

void ItemTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id);
  line.Read(2, FunctionType, ImageName);
  line.Read(6, NameID, IntroID, HashtagID);
  line.Read(10, ActionID, Viewer, Subscriber, Coin);
  line.Read(14, attackStageExtend, defendStageExtend, intStageExtend, lukStageExtend, chrStageExtend, humStageExtend,
            MAXStageHPExtend);
  // Columns 21 to 28. Their order is not that of SubscriberType, so a member's number cannot serve
  // as an offset.
  line.Read(21, NormalSubscriberExtend, AntiSubscriberExtend, DonaterSubscriberExtend, EntertainSubscriberExtend,
            FanSubscriberExtend, FoodieSubscriberExtend, KnowledgeSubscriberExtend, TechSubscriberExtend);
  line.Read(29, GachaReferenceID, AdditionalLevel, ShareStoryCoinMutiplier, ShareStorySubscribeMutiplier);
}

void EquipmentTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id);
  line.Read(2, ImageName, EquipmentType);
  line.Read(4, AdditionalMAXHP, AdditionalATK, AdditionalDEF, AdditionalINT, AdditionalLUK, AdditionalCHR,
            AdditionalHUM);
  line.Read(11, EquipmentAbility, AbilityParam);
  line.Read(15, NameID, IntroID);
  line.Read(17, LevelHp, LevelATK, LevelDEF, LevelINT, LevelLUK, LevelCHR, LevelHUM);
}

void CommodityTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id, Rarity, Type);
  line.Read(4, ReferenceID, Amount, Price, OriginalPrice, OnSaleTag, HotTag, ImageName, Randomable, IsUnique);
  line.Read(15, NameID, ContentID);
}

void GachaTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id);
  // Prizes take three columns each: "5,101,1,30,102,2,70,-1" gives two, from columns 1 and 4, and
  // stops at 7. A prize cut short by the line's end throws.
  for (int column = 1; !line.Blank(column) && !line.IsEndMark(column); column += 3) {
    GachaData& prize = ContentList.emplace_back();
    line.Read(column, prize.ReferenceID, prize.Quantity, prize.Probability);
  }
}

void NormalGachaTableData::LoadTable(const CsvLine& line) {
  line.Read(0, Id);
  // The end mark stands where a type would, so it is tested before the cell is parsed as one.
  for (int column = 1; !line.Blank(column) && !line.IsEndMark(column); column += 4) {
    NormalGachaData& prize = ContentList.emplace_back();
    line.Read(column, prize.Type, prize.ReferenceID, prize.Quantity, prize.Probability);
  }
}

}  // namespace tables
