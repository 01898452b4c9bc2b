// Things to own: items, equipment, shop goods and gacha lists.
#pragma once

#include <QString>
#include <vector>

#include "tables/base_table.h"
#include "tables/enums.h"

namespace tables {

struct ItemTableData : BaseTable {
  ItemFunctionType FunctionType{};
  QString ImageName;
  int NameID = 0;
  int IntroID = 0;
  int HashtagID = 0;
  int ActionID = 0;  // the player skill cast when a battle starts
  int Viewer = 0;
  int Subscriber = 0;
  int Coin = 0;
  // The seven stage fields fill columns 14 to 20 in this order.
  int attackStageExtend = 0;
  int defendStageExtend = 0;
  int intStageExtend = 0;
  int lukStageExtend = 0;
  int chrStageExtend = 0;
  int humStageExtend = 0;
  int MAXStageHPExtend = 0;
  int NormalSubscriberExtend = 0;
  int AntiSubscriberExtend = 0;
  int DonaterSubscriberExtend = 0;
  int EntertainSubscriberExtend = 0;
  int FanSubscriberExtend = 0;
  int FoodieSubscriberExtend = 0;
  int KnowledgeSubscriberExtend = 0;
  int TechSubscriberExtend = 0;
  int GachaReferenceID = 0;
  int AdditionalLevel = 0;  // added to every enemy's level
  // Parsed as a float; a cell spelling infinity or NaN is refused at load.
  float ShareStoryCoinMutiplier = 0;
  float ShareStorySubscribeMutiplier = 0;

  void LoadTable(const CsvLine& line);
};

// A piece at enhancement level L gives `Additional`X + L × `Level`X of each stat.
struct EquipmentTableData : BaseTable {
  QString ImageName;
  // The field has the type's own name, so the type needs its namespace here.
  tables::EquipmentType EquipmentType{};
  int AdditionalMAXHP = 0;
  int AdditionalATK = 0;
  int AdditionalDEF = 0;
  int AdditionalINT = 0;
  int AdditionalLUK = 0;
  int AdditionalCHR = 0;
  int AdditionalHUM = 0;
  tables::EquipmentAbility EquipmentAbility{};
  // Kept as text, so a wrong value is not noticed at load but where it is used.
  QString AbilityParam;
  int NameID = 0;
  int IntroID = 0;
  // The partner of AdditionalMAXHP. With an additional value of 10 and a level value of 3, a piece
  // at level 4 gives 10 + 4 × 3 = 22.
  int LevelHp = 0;
  int LevelATK = 0;
  int LevelDEF = 0;
  int LevelINT = 0;
  int LevelLUK = 0;
  int LevelCHR = 0;
  int LevelHUM = 0;

  void LoadTable(const CsvLine& line);
};

struct CommodityTableData : BaseTable {
  int Rarity = 0;
  CommodityType Type{};
  int ReferenceID = 0;
  int Amount = 0;
  int Price = 0;
  int OriginalPrice = 0;
  // The cell must say True or False, in upper or lower case; 1, 0 or a blank stops the load.
  bool OnSaleTag = false;
  bool HotTag = false;
  QString ImageName;
  bool Randomable = false;
  bool IsUnique = false;
  int NameID = 0;
  int ContentID = 0;

  void LoadTable(const CsvLine& line);
};

struct GachaData {
  int ReferenceID = 0;
  int Quantity = 0;
  // Counts only against the other weights in the list: with 1 and 3, the second prize has three
  // chances in four. No fixed total is needed.
  int Probability = 0;  // a weight

  // Compares quantity and weight too, so the same reference in another amount is a different
  // prize.
  bool operator==(const GachaData&) const = default;
};

struct GachaTableData : BaseTable {
  // In the order of the line, and empty when the first group is blank. Loading appends, so
  // LoadTable expects a fresh row, as CSVReader::mapping gives it.
  std::vector<GachaData> ContentList;

  void LoadTable(const CsvLine& line);
};

struct NormalGachaData {
  // Each prize names its own kind, so one list can mix items, equipment and skills.
  NormalGachaType Type{};
  int ReferenceID = 0;
  int Quantity = 0;
  int Probability = 0;  // a weight
};

struct NormalGachaTableData : BaseTable {
  std::vector<NormalGachaData> ContentList;

  void LoadTable(const CsvLine& line);
};

}  // namespace tables
