/*
 * Tests what a player earns and how it is paid out: event scores and rewards, level rewards,
 * attribute points, a dungeon ladder, daily quests and quest milestones. A test loads small inline
 * tables, sets the record or hero to a starting state, calls Player() or DailyQuestManager and
 * checks what the record then holds. The expected coin totals count from a starting balance of
 * 100.
 */
#include "core/daily_quest_manager.h"
#include "support/player_test.h"

namespace core {
namespace {

using tables::DailyQuestType;
using tables::EventRewardType;
using tables::Tables;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Rewards : public test::PlayerTest {
 protected:
  // Adds items 1 and 2, weapons 1 and 2 and rune 1 to the tables.
  void UseGoodsAnd(test::InlineTables tables) {
    // NameID=1 ties item 1 and weapon 1 to row 1 of their name tables, from which the quest test
    // gets Tea and Sword.
    tables.insert(tables.end(), {{"Item", {"Id=1, NameID=1", "Id=2"}},
                                 {"Equipment", {"Id=1, EquipmentType=Weapon, NameID=1", "Id=2, EquipmentType=Weapon"}},
                                 {"PlayerRune", {"Id=1, SkillID=1"}},
                                 {"PlayerSkill", {"Id=1"}}});
    UseTables(tables);
  }

  static int Subscribers() { return Record().GetSubscriberCountByType(tables::SubscriberType::Total); }
};

TEST_F(Rewards, AnEventLevelIsReachedOnlyWithEveryLevelBelowIt) {
  // Level 4 asks for less than level 3. At 99 + 201 = 300 points levels 1, 2 and 4 are covered,
  // but level 3 needs 600, so the result is 2, not 4.
  UseTables({{"EventRewardTable", {"Id=1, Seal=100", "Id=2, Seal=300", "Id=3, Seal=600", "Id=4, Seal=200"}}});
  for (const auto& [gain, level] : {std::pair{99, 0}, {201, 2}, {10000, 4}}) {
    Player().AddEventScore(gain, EventRewardType::SealEvent);
    EXPECT_EQ(Player().CheckEventRewardLevel(EventRewardType::SealEvent), level);
  }
}

TEST_F(Rewards, EveryEventKeepsItsOwnScoreAndClaims) {
  UseTables({{"EventRewardTable", {"Id=1"}}});
  for (int event = 0; event <= 5; ++event) Player().AddEventScore(event + 10, EventRewardType(event));
  for (int event = 0; event <= 5; ++event) {
    const auto type = EventRewardType(event);
    EXPECT_EQ(Player().GetEventScore(type), event == 0 ? 0 : event + 10);
    EXPECT_EQ(Player().GetEventGeneralReward({.Level = 1}, type), event != 0);
    EXPECT_EQ(Player().GetEventVIPReward({.Level = 1}, type), event != 0);
  }
}

TEST_F(Rewards, EachTrackOfAnEventPaysItsOwnRewardOnce) {
  // Judged by the checks below, 10 is the score needed, then come pairs of id and count: item 1
  // twice, item 2 five times, weapon 1 three times, weapon 2 none, rune 1 four times, unknown rune
  // 404 once. The end is 7 and 70 coins, then 10 and 50 subscribers, general track first.
  UseGoodsAnd({{"EventRewardTable", {"Id=1, NewYear=10|1|2|2|5|1|3|2|0|1|4|404|1|7|70|10|50"}}});
  const auto type = EventRewardType::NewYear;
  const auto row = Tables().GetEventRewardDataByType(type).at(1);
  EXPECT_FALSE(Player().GetEventGeneralReward(row, type));
  EXPECT_FALSE(Player().GetEventVIPReward(row, type));

  Player().AddEventScore(10, type);
  EXPECT_TRUE(Player().GetEventGeneralReward(row, type));
  EXPECT_FALSE(Player().GetEventGeneralReward(row, type));
  EXPECT_EQ(std::pair(Record().Coin, Subscribers()), std::pair(107, 10));
  EXPECT_TRUE(Player().GetEventVIPReward(row, type)) << "its unknown rune is passed over";
  EXPECT_FALSE(Player().GetEventVIPReward(row, type));
  EXPECT_EQ(std::pair(Record().Coin, Subscribers()), std::pair(177, 60));
  EXPECT_THAT(Record().ItemBag, ElementsAre(Pair(1, 2), Pair(2, 5)));
  EXPECT_EQ(Record().EquipmentInvetory.size(), 3u);
  ASSERT_EQ(Hero().CardPool.size(), 1u);
  EXPECT_EQ(Hero().CardPool[0]->Count, 4);
}

TEST_F(Rewards, ALadderIsClimbedAndRestartedOnlyWhileItsEventRuns) {
  UseTables({{"LevelData", {"Id=33005, Type=DUNGEON", "Id=33117, Type=DUNGEON"}}});
  Record().BattleTags = {33005, 33117};
  TreasureHuntEventData& hunt = Record().TreasureHuntData;
  // Stage 15 must survive both calls made before the event runs. If the first had counted, the
  // call after the date change would give 17, and if the reset had worked too, 1.
  hunt.CurrentStage = 15;
  hunt.CurrentBattleState = {9};
  Player().ClearCurrentDungeonState();
  Player().ResetDugoenEventData();
  EXPECT_EQ(Player().GetBattleTagIDByType(tables::LevelType::DUNGEON), 0);

  engine::SetNow(engine::MakeDate(2021, 8, 1));
  Player().ClearCurrentDungeonState();
  EXPECT_EQ(hunt.CurrentStage, 16);
  EXPECT_EQ(Player().GetBattleTagIDByType(tables::LevelType::DUNGEON), 33117);
  Player().ResetDugoenEventData();
  EXPECT_EQ(hunt.CurrentStage, 0);
  EXPECT_THAT(hunt.CurrentBattleState, IsEmpty());
  // Row 33005 is a DUNGEON as well, so the type alone doesn't put a tag on the ladder: the lookup
  // skips it, and the reset swaps just 33117 for 33101.
  EXPECT_THAT(Record().BattleTags, ElementsAre(33005, 33101));
}

TEST_F(Rewards, TheHeroDotShowsUntilEveryReachedLevelIsClaimed) {
  UseGoodsAnd({{"PlayerEXP", {"Id=1", "Id=2, GeneralCoin=5|1|2|0|0|1|3, VIPCoin=50|2|4|1|2"}}});
  const auto& row = Tables()._PlayerExpTable.at(2);
  EXPECT_FALSE(Player().IsHeroInfoRead()) << "level 1 has nothing to give";
  EXPECT_FALSE(Player().GetLevelGeneralReward(row) || Player().GetLevelVIPReward(row));

  Hero().Level = 2;
  EXPECT_TRUE(Player().GetLevelGeneralReward(row));
  // Returns true while something waits to be seen: here the VIP half of level 2, later the new
  // weapons.
  EXPECT_TRUE(Player().IsHeroInfoRead());
  EXPECT_TRUE(Player().GetLevelVIPReward(row));
  EXPECT_FALSE(Player().GetLevelGeneralReward(row) || Player().GetLevelVIPReward(row));
  EXPECT_EQ(Record().Coin, 155);
  EXPECT_THAT(Record().ItemBag, ElementsAre(Pair(1, 2), Pair(2, 4)));
  EXPECT_EQ(Record().EquipmentInvetory.size(), 2u);
  EXPECT_EQ(Hero().GetCardFromPool(1)->Count, 3);

  EXPECT_TRUE(Player().IsHeroInfoRead()) << "the weapons are new";
  Player().SetAllEquipmentAsRead();
  EXPECT_FALSE(Player().IsHeroInfoRead());
}

TEST_F(Rewards, AttributePointsAreShownAtOnceButAppliedOnlyWhenConfirmed) {
  using enum BasicParameterType;
  Hero().Level = 4;
  Hero().UnallocatedPoint = 3;
  // DEF, ATK and DEF use up the three points; ATK gives one back, LUK has none pending to give,
  // and MAXHP takes the last. Had the LUK step counted, one point would be left over.
  for (const auto& [type, step] : {std::pair{DEF, 1}, {ATK, 1}, {DEF, 1}, {ATK, -1}, {LUK, -1}, {MAXHP, 1}}) {
    Player().AddLevelUpPoint(type, step);
  }
  EXPECT_EQ(Player().GetTempUnallocated(), 0);
  EXPECT_EQ(std::pair(Player().GetBasicPoint(DEF), Player().GetBasicPoint(MAXHP)), std::pair(5, 65));
  EXPECT_EQ(Hero().DEF, 3);

  Player().ApplyLevelUp();
  EXPECT_EQ(std::tuple(Hero().ATK, Hero().DEF, Hero().MaxHp, Hero().UnallocatedPoint), std::tuple(3, 5, 65, 0));
  EXPECT_EQ(Player().GetBasicPoint(DEF), 5);
  EXPECT_TRUE(saves.isFlagRaised);

  Player().ResetCharacterAttribute();
  EXPECT_EQ(std::pair(Hero().DEF, Player().GetTempUnallocated()), std::pair(3, 3));
}

TEST_F(Rewards, AQuestCountsOnlyTheActionsThatItAsksFor) {
  using enum DailyQuestType;
  struct Case {
    const char* quest;
    DailyQuestType action;
    int target;
    int progress;
  };
  const Case cases[] = {{"StageClearAll", StageClearAll, 0, 1},
                        {"StageClearAll", DailyStageClear, 0, 0},
                        {"CostItem, ItemTargetID=7", CostItem, 7, 4},
                        {"CostItem, ItemTargetID=7", CostItem, 8, 0},
                        {"GatherEquipment, EquipmentTargetID=7", GatherEquipment, 7, 4},
                        {"EnhanceWithOre, EquipmentTargetID=7", EnhanceWithOre, 8, 0},
                        {"DefeatEnemyByType, EnemyTargetType=Rabbit", DefeatEnemyByType, 1, 4},
                        {"DefeatEnemyByType, EnemyTargetType=Bat", DefeatEnemyByType, 1, 0},
                        {"DefeatSpecyficEnemy, EnemyTargetID=1", DefeatSpecyficEnemy, 1, 4},
                        {"DefeatSpecyficEnemy, EnemyTargetID=2", DefeatSpecyficEnemy, 1, 0}};
  for (const Case& c : cases) {
    UseTables({{"DailyQuest", {QString("Id=1, Type=") + c.quest}}, {"EnemyData", {"Id=1, Race=Rabbit_Archer"}}});
    Record().DailyQuestList = {DailyQuestStruct(), {1, 1}};  // The first has lost its row.
    // The amount is 4 throughout, yet StageClearAll moves by 1 a call. In the enemy cases target 1
    // is an EnemyData row, whose race Rabbit_Archer counts as Rabbit.
    DailyQuestManager::Get().UpdateDailyQuestProgress(c.action, c.target, 4);
    EXPECT_EQ(Record().DailyQuestList[1].Progress, c.progress) << c.quest;
  }
}

TEST_F(Rewards, AQuestPaysTheRewardOfItsLevelOnceThatLevelsGoalIsMet) {
  UseGoodsAnd({{"DailyQuest", {"Id=1, Type=CoinCost, Requirement=1|2|3, Reward=Coin|0|30|Item|1|4|Equipment|1|2"}},
               {"UIContent", {"12,,Got ,", "184,,Got {0} coins,"}},
               {"ItemContent", {"1,,Tea,"}},
               {"EquipmentContent", {"1,,Sword,"}}});
  // One quest at levels 1 to 3, needing 1, 2 and 3 coins spent, and an entry without a row. A
  // round spends one coin and tries to claim all four, so one new quest pays each time; the 30
  // coins coming in don't count as spending. The balance ends at 100 - 3 + 30 = 127.
  Record().DailyQuestList = {{1, 1}, {1, 2}, {1, 3}, DailyQuestStruct()};
  DailyQuestManager& quests = DailyQuestManager::Get();
  for (int completed = 1; completed <= 3; ++completed) {
    EXPECT_FALSE(quests.CheckIsDailyQuestComplete());
    Player().AddCoin(-1);
    EXPECT_TRUE(quests.CheckIsDailyQuestComplete());
    for (int index = 0; index < 4; ++index) quests.CompleteDailyMission(index);
    EXPECT_EQ(Record().DailyQuestCompleteTimes, completed);
  }
  EXPECT_THAT(screens.texts, ElementsAre("Got 30 coins", "Got Tea", "Got Sword"));
  EXPECT_EQ(Record().Coin, 127);
  EXPECT_THAT(Record().ItemBag, ElementsAre(Pair(1, 4)));
  EXPECT_EQ(Record().EquipmentInvetory.size(), 2u);
}

TEST_F(Rewards, MilestonesPayAtThreeAndFiveQuestsAndTheSecondClosesTheFirst) {
  DailyQuestManager& quests = DailyQuestManager::Get();
  const auto coins = [](int amount) {
    return tables::DailyQuestRewardStruct{tables::DailyQuestRewardType::Coin, 0, amount};
  };
  Record().DailyCompleteRewad = {coins(1), coins(10)};
  for (const auto& [completed, stage, isPaid] :
       {std::tuple{2, 1, false}, {3, 1, true}, {4, 1, false}, {4, 2, false}, {5, 2, true}, {6, 2, false}}) {
    Record().DailyQuestCompleteTimes = completed;
    EXPECT_EQ(quests.GetDaliyCompleteReward(stage), isPaid) << completed << " quests, stage " << stage;
  }
  EXPECT_EQ(Record().Coin, 111);

  // With the progress back at 0 both stages are unclaimed, and the completed count is still 6 from
  // the last round. Claiming the second stage then shuts out the first, though that one has not
  // been paid again.
  Record().DailyCompleteRewardProgress = 0;
  Record().DailyCompleteRewad.second.reset();
  EXPECT_TRUE(quests.GetDaliyCompleteReward(2)) << "an empty milestone is claimed and pays nothing";
  EXPECT_FALSE(quests.GetDaliyCompleteReward(1));
  EXPECT_EQ(Record().Coin, 111);
}

}  // namespace
}  // namespace core
