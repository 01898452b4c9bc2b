/*
 * Turns table rows written in a test, such as "Id=5, ImageName=Item_Coin", into the CSV text that
 * the table loader reads. LoadTables gives LoadAll a source that answers with TableText; this puts
 * each row through CsvLineOf, which lays the named values over the defaults from ColumnLists.
 * Tables that the test leaves out are loaded without rows.
 */
#include "support/inline_tables.h"

#include <QStringList>
#include <map>

#include "engine/log.h"
#include "tables/table_manager.h"

namespace test {
namespace {

// A column is "Name" (0 unless given), "Name=default" or "_" (not read); "*N" repeats it, numbered from 1.
const std::map<QString, QString>& ColumnLists() {
  // Cells are placed by position, as the header written by TableText names only the first column.
  // A list must therefore keep the loader's order and hold a place even for columns that are not
  // read.
  static const QString rune = "Id _ RuneImage= IconImage= Type=Skill _*2 SkillID Price*5 _ RuneSkillType=";
  // This piece and the weights begin and end with a space, so that joining them to other pieces
  // does not run two column names together.
  static const QString presentation =
      " CameraAnimation= PlayerAnimation= EnemyAnimation= PrefabPlayerAnchor= PrefabEnemyAnchor="
      " PrefabScreenButtomAnchor= PrefabEnemyHeadAnchor= ";
  static const QString weights = " ATKMutiplier DEFMutiplier INTMutiplier LUKMutiplier CHRMutiplier HUMMutiplier ";
  static const QString skill =
      "Id _ Type ConsumeType Power=*5 _*3 BattleState= ExtraAction= Tag= SensationPoint Cost Target= TargetCondtion=" +
      presentation + "_*2 NameID IntroID _" + weights;
  // The shared pieces above have to be initialised before this map, which copies them. Tests must
  // spell the columns exactly as here, for example TargetCondtion or ATKMutiplier.
  static const std::map<QString, QString> lists = {
      {"PlayerRune", rune},
      {"EnemyRune", rune},
      {"PlayerSkill", skill},
      {"EnemySkill", skill},
      {"RuneSupport",
       "Id _ Type Power=*5 _*3 BattleState= ExtraAction= Tag= SensationPoint CostConstant CostMutiple _*2 NameID "
       "IntroID"},
      {"ExtraAction", "Id Name= ActionType Time Effect*4"},
      {"BattleState",
       "Id Name= Icon= StateConsumeType EffectType ExistType TickTime CastTimes Effect*5 Target= TargetCondtion=" +
           presentation + weights + "_*2 NameID IntroID"},
      {"BattleData", "Id _*3 BasicLevel _*4 Enemy=*4"},
      {"EnemyData", "Id _ Race Hp Atk Def _*3 ActionList BattleTicks IncHp IncAtk IncDef Prefab="},
      {"EnemyActionTable", "Id _ Condition ConditionValue IsSingle=False _*10 ActionList"},
      {"LevelData",
       "Id _ Scene= RegionType Type BasicStageCount Battle=*10 BattleEvent=*10 BasicLevel EasyLevel HardLevel "
       "NightmareLevel ConstantItemDrop= ConstantEquipmentDrop= ConstantRune= ConstantCoin= ConstantSubscribe= "
       "Available=True RewardedImage= RewardedCount NormalProbability NormalReward= RareProbability RareReward= "
       "SuperRareProbability SuperRareReward="},
      {"BattleHashtag", "Id isFlexible=False"},
      {"BattleEvent",
       "Id TriggerLimit=False ContentText LeftText LeftMessage RightText RightMessage ResultPageLeft LeftResultSub "
       "ResultPageRight RightResultSub LeftEffect1 LeftParameter1 LeftEffect2 LeftParameter2 RightEffect1 "
       "RightParameter1 RightEffect2 RightParameter2 PrefabName="},
      {"PlayerEXP",
       "Id NextLevelExp AttackList= DefenceList= ShowList= GeneralCoin GeneralItem GeneralItemCount GeneralEquipment "
       "GeneralEquipmentCount GeneralRune GeneralRuneCount VIPCoin VIPItem VIPItemCount VIPEquipment VIPEquipmentCount "
       "VIPRune VIPRuneCount"},
      {"Trigger", "Id TargetUUID TargetType TriggerUUID TriggerType"},
      {"TriggerRef", "Id InputString= TriggerID triggerType"},
      {"Post", "Id AccountID TagName= ContentID PostType HashtagList= Time= Like Share ImageName= Ref"},
      {"Message", "Id Filename= AccountID Period=False"},
      {"PushNotification", "Id ContentID Type ActionRef= AdditionalRef= DelayTime"},
      {"Story", "Id Account Type Prefab= TextID LeftOptionTextID RightOptionTextID LeftValue RightValue BarValue"},
      {"ShareStory",
       "Id PrefabName= ThumbnailImageName= WaitingTime Rarity Coin Subscriber ItemID ItemQuantity ItemProbability "
       "EquipmentID EquipmentQuantity EquipmentProbability"},
      {"AccountProfile",
       "Id AccountType BannerFileName= IsVerified=False Level HP ATK DEF INT LUK CHR HUM TotalSubscriber Anti Tech "
       "Entertain Knowledge Fan Donater Foodie Normal Weapon Armor Accessory Lens PhoneAccessory Phone"},
      {"Item",
       "Id _ FunctionType ImageName= _*2 NameID IntroID HashtagID _ ActionID Viewer Subscriber Coin attackStageExtend "
       "defendStageExtend intStageExtend lukStageExtend chrStageExtend humStageExtend MAXStageHPExtend "
       "NormalSubscriberExtend AntiSubscriberExtend DonaterSubscriberExtend EntertainSubscriberExtend "
       "FanSubscriberExtend FoodieSubscriberExtend KnowledgeSubscriberExtend TechSubscriberExtend GachaReferenceID "
       "AdditionalLevel ShareStoryCoinMutiplier ShareStorySubscribeMutiplier"},
      {"Equipment",
       "Id _ ImageName= EquipmentType AdditionalMAXHP AdditionalATK AdditionalDEF AdditionalINT AdditionalLUK "
       "AdditionalCHR AdditionalHUM EquipmentAbility AbilityParam= _*2 NameID IntroID LevelHp LevelATK LevelDEF "
       "LevelINT LevelLUK LevelCHR LevelHUM"},
      {"Commodity",
       "Id Rarity Type _ ReferenceID Amount Price OriginalPrice OnSaleTag=False HotTag=False ImageName= "
       "Randomable=False IsUnique=False _*2 NameID ContentID"},
      // Each event's block: condition, then id and quantity (general, second) of item, equipment and rune, then coins
      // and subscribers (general, second).
      {"EventRewardTable", "Id NewYear*17 RabbitHunt*17 Dungeon*17 Seal*17 TreasureHunt*17"},
      // Conditions are pairs (type, value) and rewards triples (type, id, quantity), level by level.
      {"DailyQuest",
       "Id TitleID ContentID Type OtherTargetType ItemTargetID EquipmentTargetID RuneTargetID EnemyTargetType "
       "EnemyTargetID StageTargetID PostTargetID StoryTargetID BattleOptionTargetID Requirement*5 Condition*10 "
       "Reward*15"},
      {"DailyQuestCompleteReward",
       "Id FirstType FirstTargetID FirstQuantity FirstProbability SecondType SecondTargetID SecondQuantity "
       "SecondProbability"},
      {"WeeklyMission", "Id RegionType BattleTag"},
      {"DailyMission", "Id RegionType eventType BattleID"},
  };
  return lists;
}

// Builds one line from defaults and named values. For Message, "Id=3, AccountID=7" starts as
// "0,,0,False" and becomes "3,,7,False".
QString CsvLineOf(const QString& table, const QString& row) {
  // A row that does not start with "Id=" is taken as finished CSV and passed on unchanged, which
  // also works for tables without a column list.
  if (!row.startsWith("Id=")) return row;
  if (!ColumnLists().contains(table)) throw engine::Error("Rows of " + table + " are written as plain CSV lines");
  QStringList names, cells;
  for (const QString& entry : ColumnLists().at(table).split(' ', Qt::SkipEmptyParts)) {
    const QString column = entry.section('*', 0, 0);
    // Without a star this is 0, which still gives one column but no number after its name.
    // "Power=*5" gives 5 and the names Power1 to Power5, all with an empty default.
    const int repeats = entry.section('*', 1).toInt();
    for (int i = 1; i <= std::max(repeats, 1); ++i) {
      names << column.section('=', 0, 0) + (repeats ? QString::number(i) : QString());
      // An equals sign sets the default, even an empty one: "Type=Skill" gives Skill, "Icon="
      // gives nothing and a bare name gives 0.
      cells << (column.contains('=') ? column.section('=', 1) : QString("0"));
    }
  }
  // The row is cut at every comma, so a value in this form cannot contain one. Spaces around a
  // name are dropped, but those in a value stay.
  for (const QString& given : row.split(',')) {
    const QString name = given.section('=', 0, 0).trimmed();
    // The exact name is tried first, then the first of a repeated column: "Power=1|2|3" fills
    // Power1 to Power3, while "Power3=9" sets that one alone.
    qsizetype column = names.contains(name) ? names.indexOf(name) : names.indexOf(name + "1");
    const QStringList values = given.section('=', 1).split('|');
    // An unknown name gives a negative column. Only the end of the row limits the values, so a
    // long list runs on into the columns that follow. In TriggerRef, with four columns,
    // "TriggerID=1|2" starts at 2 and just fits, but a third value makes 5 and throws.
    if (column < 0 || column + values.size() > cells.size()) throw engine::Error(table + " has no place for " + given);
    for (const QString& value : values) cells[column++] = value;
  }
  return cells.join(',');
}

}  // namespace

QString TableText(const InlineTables& tables, const QString& name) {
  // The header is present even when the test gives no rows, so a table left out is empty and not
  // missing.
  QString text = "Id";
  for (const auto& [table, rows] : tables) {
    if (table != name) continue;
    for (const QString& row : rows) text += "\r\n" + CsvLineOf(name, row);
  }
  return text;
}

void LoadTables(const InlineTables& tables) {
  QStringList loaded;
  // Cleared first, so that LoadAll reads the tables again even after an earlier load.
  tables::Tables().isInitCSV = false;
  tables::Tables().LoadAll([&](const QString& name) {
    // The names that the loader asks for are kept for the check below.
    loaded << name;
    return TableText(tables, name);
  });
  for (const auto& [name, rows] : tables) {
    // The loader never asks for a misspelt table, so without this check its rows would be left out
    // unnoticed and the test would run on an empty table.
    if (!loaded.contains(name)) throw engine::Error("There is no table " + name);
  }
}

}  // namespace test
