// Follows every id, chat script and placeholder that a shipped row or the code names.
#include <QDir>
#include <QRegularExpression>
#include <ranges>
#include <set>

#include "content/shipped_content.h"
#include "core/global_define.h"
#include "core/player/reward.h"
#include "engine/enum_names.h"
#include "engine/format.h"
#include "engine/resources.h"

namespace {

using namespace tables;
using Ids = std::vector<int>;
using Texts = Table<ContentData>;

constexpr SystemLanguage kLanguages[] = {SystemLanguage::Chinese, SystemLanguage::English,
                                         SystemLanguage::ChineseSimplified};

// `at` throws on an id without a row. Each id has its own expectation, so all the missing ones are
// reported and the test goes on.
template <class Row>
void Has(const Table<Row>& table, const Ids& ids) {
  for (int id : ids) EXPECT_NO_THROW(table.at(id));
}

// Here 0 stands for none.
template <class Row>
void MayName(const Table<Row>& table, Ids ids) {
  // `ids` is a copy, so dropping the zeros leaves the row's own list as it was.
  std::erase(ids, 0);
  Has(table, ids);
}

// Both ends are included: Range(41, 44) is 41, 42, 43 and 44. iota stops before its end, hence the
// + 1.
Ids Range(int first, int last) {
  const auto ids = std::views::iota(first, last + 1);
  return {ids.begin(), ids.end()};
}

std::set<QString> Placeholders(const QString& text) {
  // Takes the number after an opening brace and ignores what follows, so {0} and {0:F1} are the
  // same placeholder.
  static const QRegularExpression placeholder(R"(\{(\d+))");
  std::set<QString> found;
  for (const auto& match : placeholder.globalMatch(text)) found.insert(match.captured(1));
  return found;
}

// The text exists and names no more than `values` placeholders.
void Fills(const Texts& texts, int id, size_t values) {
  for (SystemLanguage language : kLanguages) {
    // Throws when the row is missing or when the text asks for more than it is given: with one
    // value, {0} passes and {1} fails. Only the number of values counts, so all of them are 1.
    EXPECT_NO_THROW(engine::FormatList(texts.at(id).Text(language), std::vector<engine::FormatValue>(values, 1)))
        << "text " << id;
  }
}

// For texts that are shown as they are, with nothing to fill in.
void Plain(const Texts& texts, const Ids& ids) {
  for (int id : ids) Fills(texts, id, 0);
}

// Expects each kind of an enumeration to turn up in `used`, so that no rule is left without a row.
// It reads the enumerators through Qt's meta-object system, so the enumeration has to be
// registered there.
template <class Enum>
void ExpectEveryKind(const std::set<Enum>& used) {
  const QMetaEnum kinds = QMetaEnum::fromType<Enum>();
  // Starts at 1 to pass over the first enumerator, which therefore is never asked for.
  for (int i = 1; i < kinds.keyCount(); ++i) {
    EXPECT_TRUE(used.contains(static_cast<Enum>(kinds.value(i)))) << kinds.name() << "::" << kinds.key(i);
  }
}

// Gathers the values of one column. `kinds` lets a call go on from the result of another, so that
// two tables can be counted together.
template <class Row, class Kind>
std::set<Kind> KindsIn(const Table<Row>& table, Kind Row::*column, std::set<Kind> kinds = {}) {
  for (const auto& [id, row] : table) kinds.insert(row.*column);
  return kinds;
}

// Adds the checks that depend on a kind: the kind decides which table an id has to be in.
class References : public test::ShippedContent {
 protected:
  // `kind` is an item, equipment, rune or coin kind of any of the goods and reward enumerations.
  void HasGoods(auto kind, int id) const {
    // The enumerations differ but share their enumerators' names, so comparing names lets one
    // helper serve them all.
    const QString name = engine::EnumName(kind);
    EXPECT_NE(name, "None");
    if (name == "Item") Has(all._ItemTable, {id});
    if (name == "Equipment") Has(all._EquipmentTable, {id});
    // Any other kind, such as coins, passes without a look at its id.
    if (name == "Skill") Has(all._PlayerActionCardTable, {id});
  }

  // The author of a post, story or chat has a profile, unless it is the player or a mere viewer.
  void HasAccount(int id) const {
    Plain(all._AccountContentTable, {id});
    // Account 10008 needs both a name and a profile, while viewer 40023 needs only the name.
    if (id != kPlayerAccount && id < 40000) Has(all._AccountProfileTable, {id});
  }

  void HasTarget(TriggerType kind, int id) const {
    switch (kind) {
      using enum TriggerType;
      case POST: return Has(all._PostDataTable, {id});
      case BATTLEOPEN:
      case BATTLECLOSE: return Has(all._LevelTable, {id});
      case PUSHNOTIFICATION: return Has(all._PushNotificationTable, {id});
      case MESSAGE: return Has(all._MessageTable, {id});
      case BATTLEEVENT: return Has(all._BattleEventTable, {id});
      case STORY: return Has(all._StoryTable, {id});
      // Only SPECIAL may come without a row to look up. A kind added to the enumeration fails here
      // until it gets a case of its own.
      default: EXPECT_EQ(kind, SPECIAL) << "This kind of target does nothing";
    }
  }

  void HasEffect(EncounterEffectType effect, int parameter) const {
    switch (effect) {
      using enum EncounterEffectType;
      case ITEM:
      case CHECKITEM: return Has(all._ItemTable, {parameter});
      case BUFF: return Has(all._PlayerSkillTable, {parameter});
      case EVENT: return Has(all._BattleEventTable, {parameter});
      case BATTLECOMMENT: return Has(all._BattleCommentContentTable, {parameter});
      case EQUIPMENT: return Has(all._EquipmentTable, {parameter});
      case EXTRADECK: return Has(all._PlayerActionCardTable, {parameter});
      // The remaining effects do not name a row, so their parameter is not checked.
      default: return;
    }
  }
};

TEST_F(References, TheRowsThatTheCodeNamesExist) {
  Has(all._PlayerActionCardTable, {1, 7, 21, 42, 9001, 9002});
  Has(all._PlayerSkillTable, {25, 3001, 4001, 4002, 4003});
  // A slot that is not listed throws, and one that is listed as true fails.
  for (int slot : {405, 506, 604, 605}) EXPECT_FALSE(all._PhoneEquipmentTable.at(1).SlotData.at(slot));
  for (const Ids& ids : {Ids{1, 2, 3, 6, 15, 2001}, Range(41, 44), Range(1005, 1007), Range(50001, 50006)}) {
    Has(all._ItemTable, ids);
  }
  Has(all._EquipmentTable, {1, 2});
  Has(all._CommidityTable, {8, 10});
  Has(all._ShareStoryTable, {101});
  for (const Ids& ids : {Ids{10001, 10008, 30026}, Range(30000, 30014), Range(40001, 40599)}) {
    Has(all._AccountContentTable, ids);
  }
  for (const Ids& ids : {Range(10001, 10021), Ids{30001}, Range(33001, 33050), Range(33101, 33150)}) {
    Has(all._LevelTable, ids);
  }
  Has(all._PlayerExpTable, Range(1, core::GlobalDefine::MaxCharacterLevel));
  // Counting up to the table's own size demands ids from 1 without a gap: ten rows with an id 11
  // among them would lack one of 1 to 10. The next table is held to the same.
  Has(all._WeeklyMissionTable, Range(1, static_cast<int>(all._WeeklyMissionTable.size())));
  Has(all._EventRewardTable, Range(1, static_cast<int>(all._EventRewardTable.size())));
  EXPECT_GE(all.GetDailyTalkData({}).size(), 2u);
  EXPECT_GE(all.GetDyingTalkData(0).size(), 2u);

  const Texts& comments = all._BattleCommentContentTable;
  Has(comments, {1, 101, 110, 201, 401, 501, 601, 701, 801, 901, 1001, 1101, 1201, 1301});
  ForEach("BattleComment", comments, [&](const ContentData& row) {
    // Comments stand in runs that begin at an id ending in 01. Any other id needs the one before
    // it: 105 needs 104, while 101 may stand first.
    if (row.Id % 100 != 1) Has(comments, {row.Id - 1});
  });
}

// What a text's languages must share: the values it fills in, its markup and its lines.
struct TextShape {
  // A set, so a language may repeat a value as often as its grammar needs.
  std::set<QString> placeholders;
  // Counts each tag but not its position, so a translation may order its words differently but may
  // not lose a closing tag.
  std::multiset<QString> tags;
  qsizetype lines;

  explicit TextShape(const QString& text) : placeholders(Placeholders(text)), lines(text.count('\n')) {
    // Takes whole tags with their attributes, so a different colour counts as a difference. The \b
    // keeps other tags that begin with b, such as <br>, out. Lower case makes <B> and <b> equal.
    static const QRegularExpression tag(R"(</?(?:color|size|b)\b[^>]*>)", QRegularExpression::CaseInsensitiveOption);
    for (const auto& match : tag.globalMatch(text)) tags.insert(match.captured().toLower());
  }
};

TEST_F(References, EveryTextSaysTheSameInThreeLanguagesWithTheSamePlaceholdersTagsAndLines) {
  const std::pair<const char*, const Texts*> tables[] = {
      {"FixContent", &all._FixContentTable},
      {"UIContent", &all._UIContentTable},
      {"MessageContent", &all._MessageContentTable},
      {"PostContent", &all._PostContentTable},
      {"AccountContent", &all._AccountContentTable},
      {"HashtagContent", &all._HashtagContentTable},
      {"BattleEventContent", &all._BattleEventContentTable},
      {"BattleComment", &all._BattleCommentContentTable},
      {"PushNotificationContent", &all._PushNotificationContentTable},
      {"PlayerSkillContent", &all._PlayerSkillContentTable},
      {"RuneSupportContent", &all._RuneSupportContentTable},
      {"ItemContent", &all._ItemContentTable},
      {"EquipmentContent", &all._EquipmentContentTable},
      {"CommodityContent", &all._CommidityContentTable},
      {"BattleStateContent", &all._BattleStateContentTable},
      {"StoryContent", &all._StoryContentTable},
      {"DailyQuestContent", &all._DailyQuestContentTable},
  };
  for (const auto& [name, texts] : tables) {
    // A table that loaded no rows would otherwise pass in silence.
    EXPECT_FALSE(texts->empty()) << name << " has no rows to compare";
    ForEach(name, *texts, [](const ContentData& row) {
      const QString english = row.Text(SystemLanguage::English);
      // English sets the shape that the other languages are held to.
      const TextShape shape(english);
      for (SystemLanguage language : kLanguages) {
        const QString text = row.Text(language);
        EXPECT_FALSE(text.isEmpty()) << english.toStdString();
        const TextShape other(text);
        EXPECT_EQ(other.placeholders, shape.placeholders) << text.toStdString();
        EXPECT_EQ(other.tags, shape.tags) << text.toStdString();
        EXPECT_EQ(other.lines, shape.lines) << text.toStdString();
      }
    });
  }
}

// A file whose lines end in a bare line feed is a single header line to the reader, so its table loads no rows and
// every check that walks the rows passes without looking at anything.
TEST_F(References, EveryTableFileEndsItsLinesInCrLf) {
  const QStringList files = QDir(engine::ResourcePath("CSV")).entryList({"*.csv"}, QDir::Files);
  // Guards against a wrong folder, where the loop would find nothing to check.
  EXPECT_GT(files.size(), 40);
  for (const QString& file : files) {
    const QByteArray text = engine::ReadResource("CSV/" + file).value_or(QByteArray());
    QByteArray bare = text;
    // Once all the proper pairs are taken out, any \r or \n that is left stood alone: "a\r\nb\nc"
    // becomes "ab\nc" and fails.
    bare.replace("\r\n", "");
    EXPECT_FALSE(bare.contains('\n') || bare.contains('\r')) << file.toStdString() << " has a bare line break";
    EXPECT_FALSE(text.endsWith('\n')) << file.toStdString() << " has a line break after its last row";
  }
}

TEST_F(References, RunesSkillsAndStatesAreWhole) {
  // A brace that is still there is a placeholder that nothing filled.
  const auto filled = [](const QString& text) {
    EXPECT_FALSE(text.isEmpty() || text.contains('{')) << text.toStdString();
  };
  ForEach("PlayerRune", all._PlayerActionCardTable, [&](const ActionCardTableData& row) {
    // A rune and its skill share one id, so either can be looked up by the other's.
    EXPECT_EQ(row.SkillID, row.Id);
    const core::CardPtr card = core::MakePlayerCard(row.Id);
    filled(card->Name());
    // The description is built both at the card's own level and at one level more.
    for (int extraLevel : {0, 1}) filled(core::GlobalDefine::GetSkillDescription(*card, extraLevel));
  });
  // The power of a level past the listed ones continues the line through levels 3 and 4.
  const auto powers = [](const PowerByLevel& power) {
    Ids levels;
    for (const auto& [level, value] : power) levels.push_back(level);
    // Either no levels at all, or at least 1 to 4 in order without a gap: 1, 2, 3 is too short,
    // and 1, 2, 4, 5 has a hole.
    EXPECT_TRUE(levels.empty() || (levels.size() >= 4 && levels == Range(1, int(levels.size()))));
  };
  ForEach("EnemyRune", all._EnemyActionCardTable, [&](const ActionCardTableData& row) {
    EXPECT_EQ(row.SkillID, row.Id);
    Has(all._EnemySkillTable, {row.Id});
  });
  // The rules that enemy and player skills share. A state listed as 0 fails, while an extra action
  // of 0 means none.
  const auto skill = [&](const SkillTableData& row) {
    powers(row.SkillPower);
    Has(all._BattleStateTable, row.BattleState);
    MayName(all._ExtraActionTable, {row.ExtraAction});
    Has(all._PlayerSkillContentTable, {row.NameID, row.IntroID});
    EXPECT_NE(row.Target, CharacterType::None);
  };
  ForEach("EnemySkill", all._EnemySkillTable, skill);
  ForEach("PlayerSkill", all._PlayerSkillTable, [&](const SkillTableData& row) {
    skill(row);
    // Only the player's skills are also checked for a finished description.
    filled(core::GlobalDefine::GetSkillDesBySkillForPlayer(row.Id, 1));
  });
  ForEach("RuneSupport", all._RuneSupportTable, [&](const auto& row) {
    powers(row.SkillPower);
    Has(all._BattleStateTable, row.BattleState);
  });
  ForEach("BattleState", all._BattleStateTable, [&](const BattleStateTableData& row) {
    const core::BattleStateData state(row, 1);
    filled(state.Name());
    filled(state.Description());
  });
}

TEST_F(References, LevelsLeadToBattlesEnemiesAndEncounters) {
  ForEach("LevelData", all._LevelTable, [&](const LevelTableData& row) {
    // Each level has a hashtag text under its own id.
    Plain(all._HashtagContentTable, {row.Id});
    for (int stage = 0; stage < row.BasicStageCount; ++stage) {
      const Ids& encounters = row.BattleEvent.at(stage);
      // True as soon as one of the stage's encounters has a trigger limit, as it may then not be
      // on offer.
      const bool mayBeShut =
          std::ranges::any_of(encounters, [&](int id) { return all._BattleEventTable.at(id).TriggerLimit; });
      // A stage must always have something to play. With a battle it passes. Without one it needs
      // encounters, and none of them may be limited.
      EXPECT_FALSE(row.Battle.at(stage).empty() && (encounters.empty() || mayBeShut)) << "stage " << stage;
      Has(all._BattleEventTable, encounters);
      // The easy offset may be negative, and the sum must not fall below 0: a battle of level 1
      // with an offset of -2 fails. The offsets rise with the difficulty, as checked below, so
      // easy is the only one to test.
      for (int battle : row.Battle.at(stage)) EXPECT_GE(all._BattleTable.at(battle).BasicLevel + row.EasyLevel, 0);
    }
    EXPECT_TRUE(row.EasyLevel < row.BasicLevel && row.BasicLevel < row.HardLevel && row.HardLevel < row.NightmareLevel);
    Has(all._ItemTable, row.ConstantItemDrop);
    Has(all._EquipmentTable, row.ConstantEquipmentDrop);
    Has(all._PlayerActionCardTable, row.ConstantRune);
    for (const Ids& photos : {row.NormalReward, row.RareReward, row.SuperRareReward}) Has(all._ShareStoryTable, photos);
  });
  ForEach("BattleData", all._BattleTable, [&](const BattleTableData& row) {
    // 0 is an empty position, and four or more of them fail.
    EXPECT_LT(std::ranges::count(row.EnemyByPosition, 0), 4);
    MayName(all._EnemyDataTable, row.EnemyByPosition);
  });
  ForEach("EnemyData", all._EnemyDataTable, [&](const EnemyTableData& row) {
    // Turns an action's id into its condition, and throws when the action has no row.
    const auto condition = [&](int id) { return all._EnemyActionTable.at(id).Condition; };
    // At least one action has to be free of conditions, so that the enemy has something to do when
    // no other condition is met.
    EXPECT_GT(std::ranges::count(row.ActionList, EnemyActionCondition::Default, condition), 0);
  });
  ForEach("EnemyActionTable", all._EnemyActionTable,
          [&](const auto& row) { Has(all._EnemyActionCardTable, row.ActionList); });
  ForEach("BattleEvent", all._BattleEventTable, [&](const BattleEventData& row) {
    const Texts& texts = all._BattleEventContentTable;
    Plain(texts, {row.ContentText, row.LeftText, row.LeftMessage, row.RightText, row.RightMessage, row.ResultPageLeft,
                  row.ResultPageRight});
    for (int line : {row.LeftResultSub, row.RightResultSub}) {
      // A line of 0 or less means that there is none. The text may fill in up to two values.
      if (line > 0) Fills(texts, line, 2);
    }
    // Each option has two effects, each with its parameter at the same index.
    for (int i : {0, 1}) {
      HasEffect(row.LeftEffect[i], row.LeftEffectParameter[i]);
      HasEffect(row.RightEffect[i], row.RightEffectParameter[i]);
    }
    // A check stands last among the right option's effects.
    using enum EncounterEffectType;
    const auto checks = testing::Contains(testing::AnyOf(CHECKITEM, CHECKMONEY));
    EXPECT_THAT(row.LeftEffect, testing::Not(checks));
    // {CHECKITEM, NONE} and {ITEM, CHECKMONEY} pass, {CHECKITEM, ITEM} does not. The single effect
    // is wrapped in a vector because the matcher looks into containers.
    EXPECT_TRUE(row.RightEffect[1] == NONE || !testing::Value(std::vector{row.RightEffect[0]}, checks));
  });
  ForEach("BattleHashtag", all._BattleHashtagTable, [&](const auto& row) { Has(all._LevelTable, {row.Id}); });
  ForEach("DailyMission", all._DailyMissionTable, [&](const DailyMissionTableData& row) {
    // The mission repeats its level's region, and the two must agree.
    EXPECT_EQ(all._LevelTable.at(row.BattleID).RegionType, row.RegionType);
  });
  ForEach("WeeklyMission", all._WeeklyMissionTable, [&](const WeeklyMissionTableData& row) {
    // A weekly mission covers five levels in a row and names the first: 10006 leaves 1 when
    // divided by 5 and stands for 10006 to 10010.
    EXPECT_EQ(row.BattleTag % 5, 1);
    Has(all._LevelTable, Range(row.BattleTag, row.BattleTag + 4));
  });
}

TEST_F(References, GoodsAndRewardsExist) {
  ForEach("Item", all._ItemTable, [&](const ItemTableData& row) {
    Plain(all._ItemContentTable, {row.NameID, row.IntroID});
    MayName(all._PlayerSkillTable, {row.ActionID});
    MayName(all._HashtagContentTable, {row.HashtagID});
    // A hashtag item has to carry its own id as its hashtag. Other items may name any hashtag or
    // none.
    EXPECT_TRUE(row.FunctionType != ItemFunctionType::Hashtag || row.HashtagID == row.Id);
    // The function type decides which of the two draw tables the same column points into.
    if (row.FunctionType == ItemFunctionType::Gacha) Has(all._GachaTable, {row.GachaReferenceID});
    if (row.FunctionType == ItemFunctionType::NormalGacha) Has(all._NormalGachaTable, {row.GachaReferenceID});
  });
  ForEach("Equipment", all._EquipmentTable, [&](const EquipmentTableData& row) {
    using enum EquipmentAbility;
    const EquipmentAbility ability = row.EquipmentAbility;
    Plain(all._EquipmentContentTable, {row.NameID, row.IntroID});
    // Holds both ways: a phone must switch the phone, and nothing else may.
    EXPECT_EQ(row.EquipmentType == EquipmentType::Phone, ability == SwitchPhone);
    // AbilityParam is text whose meaning depends on the ability: a phone's id here, a skill's id
    // or the name of an icon kind below. Text that is not a number becomes 0.
    if (ability == SwitchPhone) Has(all._PhoneEquipmentTable, {row.AbilityParam.toInt()});
    if (ability == SkillLevelPlusOne || ability == SkillLevelPlusTwo)
      Has(all._PlayerSkillTable, {row.AbilityParam.toInt()});
    EXPECT_TRUE(ability != BattleCommentIconSkin || engine::ParseEnum<CommentIconType>(row.AbilityParam));
  });
  ForEach("Commodity", all._CommidityTable, [&](const CommodityTableData& row) {
    HasGoods(row.Type, row.ReferenceID);
    Plain(all._CommidityContentTable, {row.NameID, row.ContentID});
    EXPECT_GE(row.OriginalPrice, row.Price);
  });

  // A draw counts in whole hundredths, so a smaller share might never come up.
  const auto drawable = [](const auto& prizes) {
    int total = 0;
    for (const auto& prize : prizes) total += prize.Probability;
    // Each prize needs at least a hundredth of the total: out of 1000, a weight of 10 passes and 9
    // does not.
    for (const auto& prize : prizes) EXPECT_GE(prize.Probability * 100, total) << prize.ReferenceID;
  };
  ForEach("Gacha", all._GachaTable, [&](const GachaTableData& row) {
    EXPECT_GT(row.ContentList.size(), 3u);
    drawable(row.ContentList);
    for (const GachaData& prize : row.ContentList) Has(all._PlayerActionCardTable, {prize.ReferenceID});
  });
  ForEach("NormalGacha", all._NormalGachaTable, [&](const NormalGachaTableData& row) {
    drawable(row.ContentList);
    // These draws mix kinds of goods, so each prize is looked up by its own kind, while the prizes
    // above are all runes.
    for (const NormalGachaData& prize : row.ContentList) HasGoods(prize.Type, prize.ReferenceID);
  });

  ForEach("PlayerEXP", all._PlayerExpTable, [&](const PlayerEXPData& row) {
    // Each level has to ask for more than the one before. Level 1 is let off first, as there is no
    // row 0 to compare with.
    EXPECT_TRUE(row.Id == 1 || row.NextLevelExp > all._PlayerExpTable.at(row.Id - 1).NextLevelExp);
    for (const Ids& runes : {row.AttackList, row.DefenceList, row.ShowList}) {
      EXPECT_FALSE(runes.empty());
      Has(all._PlayerActionCardTable, runes);
    }
    // A reward of 0 means that the level gives none of that kind.
    MayName(all._ItemTable, {row.GeneralItem, row.VIPItem});
    MayName(all._EquipmentTable, {row.GeneralEquipment, row.VIPEquipment});
    MayName(all._PlayerActionCardTable, {row.GeneralRune, row.VIPRune});
  });
  ForEach("EventRewardTable", all._EventRewardTable, [&](const EventRewardTableData& row) {
    for (const EventRewardData& step : {row.NewYearEventReward, row.RabbitHuntEventReward, row.DungeonEventReward,
                                        row.SealEventReward, row.TreasureHuntEventReward}) {
      MayName(all._ItemTable, {step.ItemID, step.VipItemID});
      MayName(all._EquipmentTable, {step.EquipmentID, step.VipEquipmentID});
      MayName(all._PlayerActionCardTable, {step.SkillID, step.VipSkillID});
    }
  });
  ForEach("ShareStory", all._ShareStoryTable, [&](const ShareStoryTableData& row) {
    MayName(all._ItemTable, {row.ItemID});
    MayName(all._EquipmentTable, {row.EquipmentID});
  });
  ForEach("DailyQuest", all._DailyQuestTable, [&](const DailyQuestTableData& row) {
    Plain(all._DailyQuestContentTable, {row.TitleID});
    // The text may fill in one value.
    Fills(all._DailyQuestContentTable, row.ContentID, 1);
    MayName(all._ItemTable, {row.ItemTargetID});
    MayName(all._EquipmentTable, {row.EquipmentTargetID});
    MayName(all._EnemyDataTable, {row.EnemyTargetID});
    // Rewards are listed by quest level from 1, so every level that the quest can reach needs its
    // own.
    for (int level : Range(1, all.GetDailyQuestLevelRange(row.Id))) {
      HasGoods(row.Reward.at(level).Type, row.Reward.at(level).TargetID);
    }
  });
  ForEach("DailyQuestCompleteReward", all._DailyQuestCompleteRewardTable, [&](const DailyQuestCompleteTableData& row) {
    HasGoods(row.FirstType, row.FirstTargetID);
    HasGoods(row.SecondType, row.SecondTargetID);
  });
}

// The level reward page offers the rewards of levels 1 to 51 alone: one further on could never be claimed, and the
// hero tab's red dot would stay lit for good.
TEST_F(References, AHeroOfTheHighestLevelWhoClaimsThePageHasNoLevelRewardLeft) {
  constexpr int kLastLevelOnThePage = 51;
  // At the highest level every reward in the table is due, so any that the loop does not claim
  // shows up as left over.
  core::Record().playerCharacter.Level = core::GlobalDefine::MaxCharacterLevel;
  for (int level = 1; level <= kLastLevelOnThePage; ++level) {
    core::Player().GetLevelGeneralReward(all._PlayerExpTable.at(level));
    core::Player().GetLevelVIPReward(all._PlayerExpTable.at(level));
  }
  // A reward listed for level 52 would still be waiting here, and the test would fail.
  EXPECT_FALSE(core::Player().IsLevelRewardReady());
}

TEST_F(References, TheShopStillFillsOnceTheUniqueGoodsAreSold) {
  for (int group = 1; group <= core::GlobalDefine::MaxLevelGroup; ++group) {
    for (const auto& [rarity, draws] : core::GlobalDefine::GetCommodityDistribute(group)) {
      // Counts the goods of this rarity that can be drawn and never sell out. Unique goods are
      // left out, as a player may already own them all.
      const auto lasting = std::ranges::count_if(all._CommidityTable, [&](const auto& entry) {
        return entry.second.Rarity == rarity && entry.second.Randomable && !entry.second.IsUnique;
      });
      // A shop that draws four goods of a rarity needs at least four lasting ones to choose from.
      EXPECT_GE(lasting, draws) << "rarity " << rarity;
    }
  }
}

TEST_F(References, PostsStoriesAndNotificationsAreWhole) {
  ForEach("Post", all._PostDataTable, [&](const PostTableData& row) {
    // The author of a reply needs only a name, which the next line checks for every post.
    if (row.PostType != NewsfeedType::REPLY) HasAccount(row.AccountID);
    Has(all._AccountContentTable, {row.AccountID});
    Has(all._AccountContentTable, row.TagName);
    // The tagged names are the values, so a post with two of them may use {0} and {1} but not {2}.
    Fills(all._PostContentTable, row.ContentID, row.TagName.size());
    Has(all._HashtagContentTable, row.HashtagList);
    // The count is text: either digits alone or something with a K in it, such as 12K.
    EXPECT_THAT(row.Like.toStdString(), testing::MatchesRegex("[0-9]+|.*K.*"));
  });
  ForEach("Story", all._StoryTable, [&](const StoryTableData& row) {
    HasAccount(row.Account);
    Plain(all._StoryContentTable, {row.TextID});
    // The option texts are looked at only for stories that offer a choice.
    if (row.Type == StoryType::OPTION) Plain(all._StoryContentTable, {row.LeftOptionTextID, row.RightOptionTextID});
  });
  ForEach("PushNotification", all._PushNotificationTable, [&](const PushNotificationData& row) {
    const QString text = core::GlobalDefine::GetPushnotificationText(row);
    EXPECT_FALSE(text.isEmpty() || text.contains('{')) << text.toStdString();
    // ActionRef is a level's id for these two types alone.
    if (row.Type == PushNotifType::Battle || row.Type == PushNotifType::Side) Has(all._LevelTable, {row.ActionRef});
  });
  ForEach("AccountProfile", all._AccountProfileTable, [&](const AccountProfileTableData& row) {
    Has(all._AccountContentTable, {row.Id});
    MayName(all._EquipmentTable, {row.Weapon, row.Armor, row.Accessory, row.Phone, row.Lens, row.PhoneAccessory});
  });
  // Texts are searched for emoji of one to four UTF-16 units.
  for (const auto& [emoji, picture] : all.emojiAndUnicodeDictionary) {
    EXPECT_TRUE(emoji.size() >= 1 && emoji.size() <= 4) << picture.toStdString();
  }
  ForEach("Trigger", all._TriggerTable, [&](const auto& row) { HasTarget(row.TargetType, row.TargetUUID); });
  ForEach("TriggerRef", all._TriggerRefTable, [&](const auto& row) { HasTarget(row.triggerType, row.TriggerID); });
}

TEST_F(References, EveryChatLineIsReachedAndLeadsToAnEnd) {
  // Shared by all the chats, so a line's id must be unique across every script and not only within
  // its own.
  std::set<int> lineIds;
  ForEach("Message", all._MessageTable, [&](const MessageTableData& row) {
    HasAccount(row.AccountID);
    const auto script = core::MessageData::LoadMessageFromJson(row.Filename);
    ASSERT_TRUE(script);
    // The script repeats the id of the row that names its file.
    EXPECT_EQ(script->ID, row.Id);

    engine::OrderedMap<int, core::MessageContentData> lines;
    for (const core::MessageContentData& line : script->Contents) {
      EXPECT_TRUE(lineIds.insert(line.CID).second) << "Triggers cannot tell two lines " << line.CID << " apart";
      lines[line.CID] = line;
      const auto frame = engine::ParseEnum<core::MessageFrameType>(line.Frame);
      EXPECT_TRUE(frame) << line.CID;
      // An ordinary line must have a text. On any other frame 0 may stand for none, as the next
      // check allows.
      if (frame == core::MessageFrameType::NORMAL) Has(all._MessageContentTable, {line.Text});
      MayName(all._MessageContentTable, {line.Text});
      MayName(all._AccountContentTable, {line.Account});
      MayName(all._ItemTable, {line.Item});
      MayName(all._EquipmentTable, {line.Equipment});
      MayName(all._PlayerActionCardTable, {line.Skill});
    }

    // `path` holds the lines on the way to the current one, `ended` those whose every way on has
    // been followed to its end.
    std::set<int> ended, path;
    // Walks the links depth first. It is a std::function because it has to call itself.
    const std::function<void(int)> follow = [&](int id) {
      // Two replies may lead to the same line. When 2 and 3 both link to 4, the second visit stops
      // here and is not taken for a circle.
      if (ended.contains(id)) return;
      // A line that is still on the path leads back to itself. The ASSERT ends this call, without
      // which the walk would never stop.
      ASSERT_TRUE(path.insert(id).second) << "The chat circles at line " << id;
      // A link to a line that the script does not have makes `at` throw.
      for (int next : lines.at(id).Links) follow(next);
      // Taken off only after its links, so that another branch may pass through the same line.
      path.erase(id);
      ended.insert(id);
    };
    // A chat opens at the line whose id ends in 01.
    const auto opening = std::ranges::find_if(lines, [](const auto& entry) { return entry.first % 100 == 1; });
    ASSERT_NE(opening, lines.end());
    follow(opening->first);
    // Fewer ended lines than lines in all means that some cannot be reached from the opening.
    EXPECT_EQ(ended.size(), lines.size());
  });
}

TEST_F(References, EveryKindOfRuleIsInUse) {
  // Player and enemy skills count together, so a type that only one side uses is in use.
  ExpectEveryKind(
      KindsIn(all._PlayerSkillTable, &SkillTableData::Type, KindsIn(all._EnemySkillTable, &SkillTableData::Type)));
  ExpectEveryKind(KindsIn(all._BattleStateTable, &BattleStateTableData::EffectType));
  ExpectEveryKind(KindsIn(all._RuneSupportTable, &RuneSupportTableData::Type));
  ExpectEveryKind(KindsIn(all._EnemyDataTable, &EnemyTableData::Race));
  ExpectEveryKind(KindsIn(all._EnemyActionTable, &EnemyActionData::Condition));
  ExpectEveryKind(KindsIn(all._EquipmentTable, &EquipmentTableData::EquipmentAbility));
  ExpectEveryKind(KindsIn(all._DailyQuestTable, &DailyQuestTableData::Type));
  ExpectEveryKind(KindsIn(all._StoryTable, &StoryTableData::Type));
  std::set<EncounterEffectType> effects;
  for (const auto& [id, row] : all._BattleEventTable) {
    // An option holds its effects in a list and not in a single column, so KindsIn cannot gather
    // them.
    effects.insert(row.LeftEffect.begin(), row.LeftEffect.end());
    effects.insert(row.RightEffect.begin(), row.RightEffect.end());
  }
  ExpectEveryKind(effects);
}

}  // namespace
