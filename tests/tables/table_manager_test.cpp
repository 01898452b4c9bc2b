/*
 * Checks how tables are read from CSV text and how texts, rows and random draws are then looked
 * up. Most cases replace the tables with a few inline rows and query Tables(); the loading cases
 * use InitBundleCSV with a wired source, or LoadAll with a function from a table's name to its
 * text. The wired player supplies the language, level, name and goods on sale that the lookups
 * depend on. The tables, isInitCSV and emptyTablesAllowed outlive a single call, so the order of
 * loads and resets matters.
 */
#include "tables/table_manager.h"

#include <set>

#include "support/engine_test.h"
#include "support/inline_tables.h"
#include "tables/ports.h"
#include "tables/weighted_draw.h"

namespace tables {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct Player : PlayerFacts {
  SystemLanguage CurrentLanguage() override { return language; }
  QString PlayerName() override { return "Ada"; }
  int PlayerLevel() override { return 10; }
  std::vector<int> GoodsOnSale() override { return {4}; }

  SystemLanguage language = SystemLanguage::English;
};

struct Files : TableSource {
  // A nullopt stands for a table that cannot be found. That request counts as a read too, so zero
  // reads means that the source was not asked at all.
  std::optional<QString> LoadCSV(const QString& name) override {
    ++reads;
    return name == missing ? std::nullopt : std::optional(test::TableText(tables, name));
  }

  test::InlineTables tables;
  QString missing = "ExtraAction";
  int reads = 0;
};

class TableManagerTest : public test::EngineTest {
 protected:
  engine::Wired<Player> player;
};

TEST_F(TableManagerTest, AFailedLoadStartsAgainAndACompleteOneDoesNot) {
  engine::Wired<Files> files;
  // Both rows hold the same emoji, and the load throws. The second attempt has one row but lacks
  // Story, so it fails for another reason.
  files.tables = {{"Emoji", {"1,😀,,,smile", "2,😀,,,grin"}}};
  EXPECT_THROW(Tables().InitBundleCSV(), engine::Error);
  files.tables = {{"Emoji", {"1,😀,,,smile"}}};
  files.missing = "Story";
  EXPECT_THROW(Tables().InitBundleCSV(), engine::Error);
  EXPECT_FALSE(Tables().isInitCSV);

  // ExtraAction is the one table that may be absent. The dictionary must hold a single pair, with
  // nothing left over or colliding from the two failed attempts.
  files.missing = "ExtraAction";
  Tables().InitBundleCSV();
  EXPECT_THAT(Tables().emojiAndUnicodeDictionary, ElementsAre(Pair("😀", "smile")));
  files.reads = 0;
  Tables().InitBundleCSV();
  EXPECT_EQ(files.reads, 0);
}

TEST_F(TableManagerTest, ATableThatReadsNoRowsIsRefusedUnlessItIsOptional) {
  // The flag is static and so shared with other tests; its old value is put back at the end.
  const bool allowed = std::exchange(TableManager::emptyTablesAllowed, false);
  const QString levels = BuiltInCSV("LevelData").value();
  // The bare line feed is blamed only when lines follow it. A header with a lone line feed after
  // it is reported as a table without rows, just like a header that ends in CR LF.
  const struct {
    QString table, text;
    std::string error;
  } cases[] = {
      {"LevelData", QString(levels).replace("\r\n", "\n"),
       "LevelData.csv has no rows: its lines end in a bare line feed, where a table's end in CR LF"},
      {"LevelData", levels.section("\r\n", 0, 0), "LevelData.csv has no rows under its header"},
      {"UIContent", BuiltInCSV("UIContent").value().section("\r\n", 0, 0) + "\r\n",
       "UIContent.csv has no rows under its header"},
      {"LevelData", levels.section("\r\n", 0, 0) + "\n", "LevelData.csv has no rows under its header"},
  };
  for (const auto& [table, text, error] : cases) {
    try {
      // Only the table under test is altered. All others get their built-in text, so the message
      // can be compared whole.
      Tables().LoadAll([&](const QString& name) { return name == table ? std::optional(text) : BuiltInCSV(name); });
      ADD_FAILURE() << error;
    } catch (const engine::Error& refused) {
      EXPECT_EQ(refused.what(), error);
    }
    EXPECT_FALSE(Tables().isInitCSV);
  }
  // A header alone is accepted for ExtraAction even while emptyTablesAllowed is false.
  Tables().LoadAll([](const QString& name) {
    return name == "ExtraAction" ? BuiltInCSV(name).value().section("\r\n", 0, 0) + "\r\n" : BuiltInCSV(name);
  });
  EXPECT_TRUE(Tables()._ExtraActionTable.empty());
  TableManager::emptyTablesAllowed = allowed;
}

// As a text editor saves them.
TEST_F(TableManagerTest, TheShippedTablesLoadEveryRowWithALineBreakAfterTheLast) {
  // Reads the table anew on each call, so the same lambda serves before and after a reload.
  // Comparing the lists also checks their order.
  const auto itemIds = [] {
    std::vector<int> ids;
    for (const auto& [id, row] : Tables()._ItemTable) ids.push_back(id);
    return ids;
  };
  Tables().LoadAll(BuiltInCSV);
  const std::vector<int> items = itemIds();
  // The added break touches the end of the text, so a value from the last item is compared too:
  // damage there need not change the list of IDs.
  const float lastCell = Tables()._ItemTable.at(items.back()).ShareStorySubscribeMutiplier;
  const std::size_t texts = Tables()._UIContentTable.size();
  for (const QString ending : {"\r\n", "\n"}) {
    // The flag marks a finished load, and it is cleared so that the altered text is really read.
    Tables().isInitCSV = false;
    Tables().LoadAll([&](const QString& name) { return BuiltInCSV(name).value() + ending; });
    EXPECT_EQ(itemIds(), items) << ending.size();
    EXPECT_EQ(Tables()._ItemTable.at(items.back()).ShareStorySubscribeMutiplier, lastCell);
    EXPECT_EQ(Tables()._UIContentTable.size(), texts);
  }
}

TEST_F(TableManagerTest, TextsFollowThePlayer) {
  // The columns are ID, traditional Chinese, English and simplified Chinese. In the raw string \n
  // is a backslash and a letter, yet the text comes out with a real line break, and the quotes
  // keep the comma inside the cell. Row 2 stops after its first text, so its English is empty.
  test::LoadTables({{"UIContent", {R"(1,劍,"Sword,\nsharp",剑)", "2,甲"}},
                    {"AccountContent", {"10001,你,You,你", "10002,貓,Cat,猫"}}});
  EXPECT_EQ(Tables().GetLocaliztionText(1), "Sword,\nsharp");
  EXPECT_EQ(Tables().GetLocaliztionText(2), "");
  player.language = SystemLanguage::ChineseSimplified;
  EXPECT_EQ(Tables().GetLocaliztionText(1), "剑");
  // Account 10001 stands for the player: the name from PlayerFacts replaces the cell, which holds
  // 你.
  EXPECT_EQ(Tables().GetAccountText(10001), "Ada");
  EXPECT_EQ(Tables().GetAccountText(10002), "猫");
  player.language = SystemLanguage::ChineseTraditional;
  EXPECT_EQ(Tables().GetLocaliztionText(1), "劍");
  // Language value 7 gets the English column.
  player.language = static_cast<SystemLanguage>(7);
  EXPECT_EQ(Tables().GetAccountText(10002), "Cat");
}

TEST_F(TableManagerTest, AMissingIdIsLoggedAndGivesNothing) {
  // With no rows given, every ID below is unknown. Each lookup returns an empty or zero result
  // instead of throwing, and logs the ID.
  test::LoadTables({});
  EXPECT_EQ(Tables().GetLocaliztionText(305), "");
  ExpectError("Empty Text, ID:305");
  EXPECT_EQ(Tables().GetAccountText(10001), "");
  ExpectError("Empty Account Text, ID:10001");
  EXPECT_EQ(Tables().GetNextLevelEXPBound(101), 0);
  ExpectError("Empty Level, ID:101");
}

TEST_F(TableManagerTest, PowerFollowsTheLineThroughLevelsThreeAndFour) {
  // Above level 4 the step from level 3 to 4 is repeated: 40 - 30 = 10, so level 5 gives 50 and
  // level 7 gives 40 + 3 * 10 = 70. The fifth entry, 99, has no effect, and a row without powers
  // gives 0.
  test::LoadTables({{"PlayerSkill", {"Id=1, Power=5|20|30|40|99", "Id=2, Power=5|20|30|40", "Id=3"}}});
  for (int id : {1, 2}) {
    std::vector<float> powers;
    for (int level : {1, 4, 5, 7}) powers.push_back(Tables()._PlayerSkillTable.at(id).GetSkillPower(level));
    EXPECT_THAT(powers, ElementsAre(5, 40, 50, 70));
  }
  EXPECT_EQ(Tables()._PlayerSkillTable.at(3).GetSkillPower(1), 0);
}

TEST_F(TableManagerTest, RowsReadTheirListsAndGroups) {
  test::LoadTables({
      {"PlayerRune", {"Id=101"}},
      {"PhoneEquipment", {"1,6,5,101,2,0,1,0,0,-1,9"}},
      {"Gacha", {"1,7,1,50,8,2,25,,", "2,-1"}},
      {"BattleData", {"Id=1, Enemy=2001|||2002"}},
      {"LevelData", {"Id=1, Battle2=0;11;0;12, BattleEvent10=0;11"}},
      {"EventRewardTable", {"Id=3, Seal1=500, Seal17=9"}},
  });
  const auto& slots = Tables()._PhoneEquipmentTable.at(1).SlotData;
  EXPECT_EQ(slots.size(), 2);
  // A slot's key is its first number times 100 plus its second: 6,5 becomes 605 and holds rune 101
  // at level 2. 0,1 becomes key 1 with a null rune, since its rune ID is 0. The -1 group adds no
  // slot.
  EXPECT_EQ(slots.at(605)->Level, 2);
  EXPECT_FALSE(slots.at(1));
  // The blank cells after the second group add no entry, so the last one is still 8,2,25. In row 2
  // the -1 leaves the list empty.
  EXPECT_EQ(Tables()._GachaTable.at(1).ContentList.back().Probability, 25);
  EXPECT_THAT(Tables()._GachaTable.at(2).ContentList, IsEmpty());
  // Empty entries become 0 here, because the index is the enemy's position.
  EXPECT_THAT(Tables()._BattleTable.at(1).EnemyByPosition, ElementsAre(2001, 0, 0, 2002));
  // Columns count from 1 and the arrays from 0. Battle lists drop their zeros, while BattleEvent
  // lists keep them.
  EXPECT_THAT(Tables()._LevelTable.at(1).Battle[1], ElementsAre(11, 12));
  EXPECT_THAT(Tables()._LevelTable.at(1).BattleEvent[9], ElementsAre(0, 11));
  // The row's ID becomes the level, Seal1 the condition and Seal17 the subscriber reward.
  const EventRewardData seal = Tables().GetEventRewardDataByType(EventRewardType::SealEvent).at(3);
  EXPECT_EQ(std::tuple(seal.Level, seal.Condition, seal.VipSubscriber), std::tuple(3, 500, 9));
  EXPECT_TRUE(Tables().GetEventRewardDataByType(EventRewardType::None).empty());
}

TEST_F(TableManagerTest, DailyQuestsComeFromEveryCandidateAndLevelThatThePlayerMayHave) {
  // The player is level 10, so Under|10 includes the bound and Over|10 does not. Quest 4 has no
  // requirement and is never offered. For quest 1 the 0 ends the list, so levels 1 and 2 can come
  // up but not 4.
  test::LoadTables({{"DailyQuest",
                     {"Id=1, Requirement=3|5|0|9", "Id=2, Requirement=1, Condition=PlayerLevelUnder|10",
                      "Id=3, Requirement=1, Condition=PlayerLevelOver|10", "Id=4",
                      "Id=5, Requirement=1, Condition=PlayerLevelOver|9", "Id=6, Requirement=1"}}});
  std::set<std::pair<int, int>> seen;
  for (int day = 0; day < 100; ++day) {
    std::set<int> ids;
    for (const auto [id, level] : Tables().GetDailyQuest()) {
      ids.insert(id);
      seen.insert({id, level});
    }
    // Three different quests each day; a repeated ID would make the set smaller.
    ASSERT_EQ(ids.size(), 3);
  }
  EXPECT_THAT(seen, ElementsAre(Pair(1, 1), Pair(1, 2), Pair(2, 1), Pair(5, 1), Pair(6, 1)));

  test::LoadTables({{"DailyQuest", {"Id=1, Requirement=3"}}});
  // With fewer than three candidates the list is just shorter.
  EXPECT_EQ(Tables().GetDailyQuest().size(), 1);
}

TEST_F(TableManagerTest, ADrawFollowsTheWeights) {
  std::map<int, int> drawn;
  for (int i = 0; i < 4000; ++i) ++drawn[DrawByWeight<GachaData>({{1, 1, 3}, {2, 1, 0}, {3, 1, 1}})->ReferenceID];
  // Weights 3, 0 and 1 give the first entry 3/4 of 4000 draws, or 3000. The standard deviation is
  // about 27, so 100 leaves ample room, while weight 0 must never be drawn.
  EXPECT_NEAR(drawn[1], 3000, 100);
  EXPECT_EQ(drawn[2], 0);

  test::LoadTables({{"DailyQuestCompleteReward", {"1,Coin,0,50,1,Item,6,1,0"}}});
  const auto [first, second] = Tables().GetRandomCompleteReward();
  EXPECT_EQ(first->Quantity, 50);
  EXPECT_FALSE(second);
}

TEST_F(TableManagerTest, ShopCandidatesLeaveOutWhatIsSoldOrOnSale) {
  // For rarity 1, goods 1 is not Randomable, 2 has another rarity, 3 is passed in as sold and 4 is
  // on sale, which leaves 5. The result points into the table itself.
  test::LoadTables({{"Commodity",
                     {"Id=1, Rarity=1", "Id=2, Rarity=2, Randomable=True", "Id=3, Rarity=1, Randomable=True",
                      "Id=4, Rarity=1, Randomable=True", "Id=5, Rarity=1, Randomable=True"}}});
  EXPECT_THAT(Tables().GetRandomCommodityList(1, {3}), ElementsAre(&Tables()._CommidityTable.at(5)));
}

TEST_F(TableManagerTest, ATalkNeverRepeatsOrFollowsItsOwnGroup) {
  test::LoadTables({{"Message", {"Id=2061000", "Id=2060001", "Id=2060002", "Id=2070000", "Id=2030000", "Id=2033999"}}});
  EXPECT_THAT(Tables().GetDailyTalkData({}),
              ElementsAre(Pair(2061, ElementsAre(2061000)), Pair(2060, ElementsAre(2060001, 2060002))));
  // A group is the ID divided by 1000. The earlier talk, 2060001, drops only itself, but the last
  // one, 2061500, drops the whole group 2061 although no row has that ID.
  EXPECT_THAT(Tables().GetDailyTalkData({2060001, 2061500}), ElementsAre(Pair(2060, ElementsAre(2060002))));
  EXPECT_THAT(Tables().GetDyingTalkData(2030), ElementsAre(Pair(2033, ElementsAre(2033999))));
}

}  // namespace
}  // namespace tables
