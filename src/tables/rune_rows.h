// Rune cards and what they do: skills, supports, battle states, and the slot grid of each phone.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "tables/base_table.h"
#include "tables/enums.h"

namespace tables {

// Values by level, from 1.
using PowerByLevel = engine::OrderedMap<int, float>;

// The listed value below the last listed level; from there on, the line through levels 3 and 4. A level that the row
// does not list counts as 0.
float PowerAtLevel(const PowerByLevel& powers, int level);

// How a skill or a state shows itself: three animator triggers and four effect templates. Empty means none.
struct Presentation {
  QString CameraAnimation;
  QString PlayerAnimation;
  QString EnemyAnimation;
  QString PrefabPlayerAnchor;
  QString PrefabEnemyAnchor;
  QString PrefabScreenButtomAnchor;
  QString PrefabEnemyHeadAnchor;
};

// The weight of each attribute in the bonus added to a skill's power or a state's effect.
struct AttributeWeights {
  float ATKMutiplier = 0;
  float DEFMutiplier = 0;
  float INTMutiplier = 0;
  float LUKMutiplier = 0;
  float CHRMutiplier = 0;
  float HUMMutiplier = 0;
};

struct ActionCardTableData : BaseTable {
  QString RuneImage;
  QString IconImage;
  RuneType Type{};
  int SkillID = 0;             // a skill row or a support row, by `Type`
  std::vector<int> PriceList;  // five upgrade prices, the first for a card of level 1
  tables::RuneSkillType RuneSkillType{};

  void LoadTable(const CsvLine& line);
};

struct SkillTableData : BaseTable, Presentation, AttributeWeights {
  ActionType Type{};
  tables::ConsumeType ConsumeType{};
  PowerByLevel SkillPower;
  std::vector<int> BattleState;
  int ExtraAction = 0;
  std::vector<SubscriberType> Tag;
  int SensationPoint = 0;
  int Cost = 0;
  CharacterType Target{};
  EnemyTargetCondition TargetCondtion{};
  int NameID = 0;
  int IntroID = 0;

  float GetSkillPower(int level) const { return PowerAtLevel(SkillPower, level); }
  void LoadTable(const CsvLine& line);
};

struct RuneSupportTableData : BaseTable {
  SupportType Type{};
  PowerByLevel SkillPower;
  std::vector<int> BattleState;
  int ExtraAction = 0;
  std::vector<int> Tag;
  int SensationPoint = 0;
  int CostConstant = 0;
  int CostMutiple = 0;  // percent
  int NameID = 0;
  int IntroID = 0;

  float GetSkillPower(int level) const { return PowerAtLevel(SkillPower, level); }
  void LoadTable(const CsvLine& line);
};

struct ExtraActionTableData : BaseTable {
  QString Name;
  ExtraAction ActionType{};
  int Time = 0;
  PowerByLevel Effect;  // levels 1 to 4

  void LoadTable(const CsvLine& line);
};

struct BattleStateTableData : BaseTable, Presentation, AttributeWeights {
  QString Name;
  QString Icon;
  BattleStateConsumeType StateConsumeType{};
  BattleStateEffectType EffectType{};
  BattleStateExistType ExistType{};
  int TickTime = 0;
  int CastTimes = 0;
  PowerByLevel Effect;  // levels 1 to 5
  CharacterType Target{};
  EnemyTargetCondition TargetCondtion{};
  int NameID = 0;
  int IntroID = 0;

  void LoadTable(const CsvLine& line);
};

// A rune that a phone puts in one of its slots.
struct FixedRune {
  int CardID = 0;
  int Level = 0;
};

struct PhoneEquipmentTableData : BaseTable {
  // The phone's slots by column × 100 + row. A slot without a rune is free.
  engine::OrderedMap<int, std::optional<FixedRune>> SlotData;

  void LoadTable(const CsvLine& line);
};

}  // namespace tables
