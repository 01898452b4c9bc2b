// The game's tuning numbers, the calendar of the limited-time events, the formulas that several parts of the game share
// and the builders of rune, battle-state and notification descriptions.
#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>

#include "core/enums.h"
#include "engine/clock.h"
#include "engine/ordered_map.h"
#include "engine/singleton.h"
#include "tables/table_manager.h"

namespace core {

// Only references to these appear in this header, so declarations are enough; a source that reads
// their members needs the full definitions.
class ActionCard;
class BattleStateData;
class Character;

struct TilePosition {
  float x = 0, y = 0, z = 0;
};

// Each channel runs from 0 to 1.
struct Color {
  // Alpha defaults to 1, so a colour given as three channels, as in GetHashtagColor, is opaque.
  float r = 0, g = 0, b = 0, a = 1;
};

class GlobalDefine : public engine::Singleton<GlobalDefine> {
 public:
  // Turns ticks into seconds for the descriptions: 20 ticks are 3 seconds.
  static constexpr float SecondPerTick = 0.15f;
  static constexpr int ManaGenerateTicks = 10;
  static constexpr int AudienceActionTicks = 40;
  static constexpr int SubscriberRatioCap = 300000;
  // A QString is built at run time, so the texts here are inline constants and not constexpr ones.
  // Initialisers of other statics must not count on them being ready.
  static inline const QString BattleEffectPath = QStringLiteral("Prefabs/BattleEffect/");
  static inline const QString BattleStatePath = QStringLiteral("BattleUI/Buff/");
  static constexpr int PlayerAccountID = 10001;
  static constexpr int LevelPerCommodityGroup = 10;
  // Also the number of rows in GetCommodityDistribute. Raising it without adding a row leaves a
  // row of zeros, which gives an empty pool; lowering it below the rows listed does not compile.
  static constexpr int MaxLevelGroup = 5;
  // Equal to MaxCommodityAmount, so the slots gained by level are cut off again in
  // GetCurrentShopCapacity until that limit is raised.
  static constexpr int ShopInitCapacity = 6;
  // Counts slots, not levels: with LevelPerShopCapacityGroup at 5, this 1 means one more slot for
  // every five levels.
  static constexpr int LevelPerShopCapacity = 1;
  static constexpr int LevelPerShopCapacityGroup = 5;
  static constexpr int MaxCommodityAmount = 6;
  static constexpr int HomeSaveTime = 300;  // seconds
  static constexpr int InfluenceLuckProbability = 5;
  static constexpr int InfluenceCharmingProbability = 5;
  static constexpr int MAXHPUpRatio = 5;
  static constexpr int MaxCharacterLevel = 100;
  static inline const QString LanguageSettingName = QStringLiteral("Lang");
  static inline const QString AndroidLoginName = QStringLiteral("playservice");
  static constexpr int CoinsPerAD = 40;
  static constexpr int SkillGachaCount = 3;
  static constexpr float RewardedADCooldown = 1800;  // seconds
  static constexpr float RefreshCooldown = 300;      // seconds
  static constexpr int PlayerLevelPerBattleLevel = 5;
  static constexpr int DailyMissionCountPerDay = 3;
  static constexpr int EquipmentMaxLevel = 9;
  // Adds up to 1 with EnhanceEquipmentNoChange, which leaves no share for a third outcome.
  static constexpr float EnhanceEquipmentSuccess = 0.5f;
  static constexpr float EnhanceEquipmentNoChange = 0.5f;
  static constexpr int CostPerAttribute = 100;
  static constexpr int MaxNotificationAmount = 30;
  // Coarser units convert to milliseconds without loss: 30 minutes are 1,800,000 and 3 days are
  // 259,200,000.
  static constexpr std::chrono::milliseconds TimelimitAfterInterstitial = std::chrono::minutes(30);
  static constexpr std::chrono::milliseconds TimelimitAfterRewarded = std::chrono::days(3);
  static constexpr int DailyQuestFirstGoal = 3;
  static constexpr int DailyQuestSecondGoal = 5;
  static constexpr int DailyQuestADRefreshLimit = 2;

  // An event is current on the days strictly between its start and its end.
  const QDateTime NewYearEventStart = engine::MakeDate(2022, 1, 13);
  const QDateTime NewYearEventEnd = engine::MakeDate(2022, 2, 21);
  const QDateTime RabbitHuntStart = engine::MakeDate(2021, 3, 4);
  const QDateTime RabbitHuntEnd = engine::MakeDate(2021, 4, 1);
  const QDateTime DungeonEventStart = engine::MakeDate(2021, 6, 6);  // After its end: the dungeon stays shut.
  const QDateTime DungeonEventEnd = engine::MakeDate(2021, 6, 1);
  // Has no start beside it: it serves GetEventEndingTime, while IsDuringSealEvent does not look at
  // it.
  const QDateTime SealEventEnd = engine::MakeDate(2021, 7, 1);
  const QDateTime TreasureHuntEventStart = engine::MakeDate(2021, 7, 14);
  const QDateTime TreasureHuntEventEnd = engine::MakeDate(2021, 9, 1);

  // Calendar and shop.
  bool IsDuringNewYear() const;
  bool IsDuringRabbitHunt() const;
  bool IsDuringDungeonEvent() const;
  bool IsDuringTreasureHuntEvent() const;
  // Being false on every day, it keeps the seal event's daily missions out of UpdateDailyBattle,
  // whatever IsEventUIOpened says.
  bool IsDuringSealEvent() const { return false; }
  QDateTime GetEventEndingTime(tables::EventRewardType type) const;
  static int GetCurrentShopCapacity();
  // Rarity to number of draws.
  static engine::OrderedMap<int, int> GetCommodityDistribute(int levelGroup);

  // Formulas.
  static float ReduceSensationFormula();
  static float AudienceConsumeTicks();
  static float CalcAtrributeAdittion(const tables::AttributeWeights& data, const Character& user);
  static float CalcBattleStateAtrribute(const tables::BattleStateTableData& data, const Character& user);
  // Expects tags with the place along in hundreds. CoordinateToTag spaces x by 1000, which is a
  // different layout.
  static int DistanceOfRune(int tag1, int tag2);
  static int CoordinateToTag(int x, int y);
  // Adds the steps on both axes, so diagonal neighbours are 2 apart.
  static int Distance(int x1, int y1, int x2, int y2);
  static TilePosition GetTilePosition(int x, int y);
  static bool CheckEnemyTypeFit(tables::DailyQuestEnemyType targetType, int targetID);
  static Color GetHashtagColor(int tagID);
  static QString GetSubscriberTypeLocalization(tables::SubscriberType type);

  // Descriptions.
  static QString CalcLevelupString(float oldValue, float newValue);
  static QString GetAttributeAppendText(const tables::SkillTableData& data);
  // With an ExtraLevel, each value is followed by what that many more levels would add.
  static QString GetSkillDescription(const ActionCard& cardData, int ExtraLevel = 0);
  static QString GetSkillDesBySkillForPlayer(int skillID, int level);
  // The figures come from the running state and `user`, while the skill texts work from table rows
  // at a given level.
  static QString GetBattleStateDescription(const BattleStateData& stateData, const Character& user);
  static QString GetPushnotificationText(const tables::PushNotificationData& data);

 private:
  // What the audience's share of Knowledge subscribers makes of everybody's INT.
  static float KnowledgeFactor();
};

// Needed for the event dates and the methods that read them; the static members can be used
// without an instance.
inline GlobalDefine& Constants() { return GlobalDefine::Get(); }

}  // namespace core
