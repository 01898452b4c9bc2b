/*
 * Plays levels from start to payment and checks what they leave in the record. The fixture adds an
 * easy, a deadly and an encounter level and starts the game offline. Start begins a level, Fight
 * lets the hero attack by itself and AwaitResult takes the result from the level page. Closing
 * that page pays out and leads home; several tests pause or restart before or after it to see what
 * is kept.
 */
#include "core/equipment_manager.h"
#include "core/item_bag_manager.h"
#include "flow_test.h"
#include "platform/analytics.h"

namespace flow {
namespace {

using core::GameMode;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kEasyLevel = 101;
constexpr int kDeadlyLevel = 102;
constexpr int kEncounterLevel = 103;
constexpr int kQuestItem = 31;
constexpr int kTheme = 32;

class LevelTest : public FlowTest {
 protected:
  // The easy level has two stages with two weak, slow enemies each. The deadly level's enemy has
  // 9999 health and acts often. The encounter level opens with event 8 before its battle.
  LevelTest() {
    AddRows({
        {"LevelData",
         {"Id=101, Type=DAILYMISSION, BasicStageCount=2, Battle=1|1, BasicLevel=1, HardLevel=4, ConstantItemDrop=6, "
          "ConstantEquipmentDrop=5, ConstantRune=7, ConstantCoin=15, NormalProbability=1, NormalReward=9",
          "Id=102, BasicStageCount=1, Battle=2, ConstantItemDrop=6",
          "Id=103, BasicStageCount=2, BattleEvent=8, Battle2=1, ConstantItemDrop=6"}},
        {"BattleData", {"Id=1, BasicLevel=2, Enemy=1||1", "Id=2, Enemy=2"}},
        {"EnemyData",
         {"Id=1, Hp=15, ActionList=1, BattleTicks=5000", "Id=2, Hp=9999, Atk=99, ActionList=1, BattleTicks=20"}},
        {"EnemyActionTable", {"Id=1, ActionList=1"}},
        {"EnemyRune", {"Id=1, SkillID=1"}},
        {"EnemySkill", {"Id=1, Type=Attack, Power=99|99|99|99, Target=Player"}},
        {"BattleEvent", {"Id=8"}},
        {"Equipment", {"Id=5"}},
        {"ShareStory", {"Id=9"}},
        {"Item",
         {"Id=31, FunctionType=Quest, AdditionalLevel=10, attackStageExtend=5",
          "Id=32, FunctionType=Hashtag, AdditionalLevel=100, Subscriber=40, Coin=25"}},
        {"Trigger", {"1,102,BATTLEOPEN,101,BATTLEOPEN"}},
        {"DailyQuest", {"Id=1, Type=DefeatSpecyficEnemy, EnemyTargetID=1, Requirement=50"}},
        {"UIContent", {"60,a,a,a"}},
    });
    // Fills ten comment rows from each starting number, so that a comment can be found in any of
    // these groups.
    for (int group : {1, 101, 201, 401, 501, 601, 701, 801}) {
      for (int id = group; id < group + 10; ++id) AddRows({{"BattleComment", {QString("%1,a,a,a").arg(id)}}});
    }
    for (int id = 40001; id < 40600; ++id) AddRows({{"AccountContent", {QString("%1,a,a,a").arg(id)}}});
    // Comes after the rows, because the launch takes its own copy of them.
    PlayOffline();
  }

  // One flag fills both of StartLevel's middle switches, and the last one, for saving the battle
  // state, stays off.
  void Start(int level, int item = 0, int theme = 0, bool doubled = false) {
    Game().StartLevel(level, item, theme, doubled, doubled, false);
  }

  // Lets the hero fight by itself until the result shows.
  LevelResult Fight() {
    // EXPECT and not ASSERT, because ASSERT cannot be used in a method that returns a value.
    EXPECT_TRUE(Reaches(GameState::Battle));
    Game().battleManager->SwitchAutoAttack();
    return AwaitResult(120);
  }

  LevelResult AwaitResult(int seconds) {
    EXPECT_TRUE(game->RunUntil([&] { return !game->level.results.empty(); }, seconds));
    // Taking the results away makes the next call wait for a new one. If none came in time, at(0)
    // throws and ends the test.
    return std::exchange(game->level.results, {}).at(0);
  }

  static int Held(int item) { return core::ItemBagManager::Get().CheckItemQuantity(item); }
};

TEST_F(LevelTest, AWonLevelGivesItsDropsPaysWhatTheResultShowedAndOpensTheNext) {
  Record().BattleSpeed = 2;
  Start(kEasyLevel);
  const LevelResult result = Fight();
  EXPECT_FALSE(result.Dead);
  EXPECT_GE(result.coinGain, 15);
  EXPECT_EQ(result.finalSubscriber, result.subscriber);
  // One item from the starter kit and one dropped; card 7 below counts two in the same way.
  EXPECT_EQ(Held(6), 2);
  EXPECT_EQ(Record().EquipmentInvetory.size(), 1);
  EXPECT_EQ(Record().playerCharacter.GetCardFromPool(7)->Count, 2);
  EXPECT_THAT(Record().PhotoList, ElementsAre(result.shareStoryID));

  // The second close must neither pay again nor count the level twice.
  game->level.close();
  game->level.close();
  engine::RunFrames(1);
  EXPECT_EQ(Game().gamestate, GameState::Home);
  EXPECT_EQ(SaveSystem::LoadSave()->Coin, 600 + result.coinGain);
  EXPECT_THAT(Record().BattleTags, Contains(kDeadlyLevel));
  EXPECT_THAT(Record().FinishedBattleTags, ElementsAre(kEasyLevel));
  // Two stages with two enemies of the wanted kind each.
  EXPECT_EQ(Record().DailyQuestList.at(0).Progress, 4);
  EXPECT_EQ(Record().DailyMissionCounter, 2);
  // The battle ran at speed 2, which must not stay on at home.
  EXPECT_EQ(engine::TimeScale(), 1);
}

// The system may end a paused game without another word.
TEST_F(LevelTest, APauseOnTheResultKeepsTheWinAndClosingPaysItOnce) {
  // Counts over the whole test: the log keeps its events when the game restarts, so the second
  // half expects 2.
  const auto levelEnds = [] {
    return std::ranges::count(platform::LoggedEvents(), QString(platform::kEventLevelEnd),
                              &platform::AnalyticsEvent::name);
  };
  int coins = Record().Coin;
  Start(kEasyLevel, 0, 0, /*doubled=*/true);
  // The result shows the single gain, and a doubled level pays it twice.
  int pay = 2 * Fight().coinGain;
  engine::SetApplicationPaused(true);
  // The result was never closed. What this new start finds was written by the pause.
  PlayOffline();
  EXPECT_EQ(Record().Coin, coins + pay);
  EXPECT_THAT(Record().FinishedBattleTags, ElementsAre(kEasyLevel));
  EXPECT_THAT(Record().BattleTags, Contains(kDeadlyLevel));
  EXPECT_EQ(Record().DailyQuestList.at(0).Progress, 4);
  EXPECT_EQ(levelEnds(), 1);

  coins = Record().Coin;
  Start(kEasyLevel);
  pay = Fight().coinGain;
  engine::SetApplicationPaused(true);
  // Here the player comes back and closes the result, after the pause has already kept the win.
  // The coins, the quest's progress from 4 to 8 and the logged end must count once.
  engine::SetApplicationPaused(false);
  game->level.close();
  EXPECT_EQ(Record().Coin, coins + pay);
  EXPECT_EQ(Record().DailyQuestList.at(0).Progress, 8);
  EXPECT_EQ(levelEnds(), 2);
}

TEST_F(LevelTest, APauseBetweenBattlesKeepsWhatTheRecordHolds) {
  Start(kEncounterLevel);
  engine::RunSeconds(1);
  ASSERT_THAT(game->level.encounters, ElementsAre(8));
  Record().Coin = 777;  // asks for no save
  // No save flag was set, so the 777 coins reach the disk through the pause alone.
  engine::SetApplicationPaused(true);
  PlayOffline();
  EXPECT_EQ(Record().Coin, 777);
}

TEST_F(LevelTest, APauseBetweenBattlesWritesWhatTheDiskRefusedBefore) {
  Start(kEncounterLevel);
  engine::RunSeconds(1);
  ASSERT_THAT(game->level.encounters, ElementsAre(8));
  {
    const FullDisk full(100);
    Record().Coin = 777;
    Game().SetSaveFlag();
    // This save fails at 100 bytes. No flag is set again afterwards, so the pause has to notice
    // that the record is still unwritten.
    engine::RunFrames(1);
  }
  ExpectError("The preferences could not be written");
  engine::SetApplicationPaused(true);
  PlayOffline();
  EXPECT_EQ(Record().Coin, 777);
}

TEST_F(LevelTest, ModeItemAndThemeShapeTheLevelAndItsPay) {
  for (int item : {kQuestItem, kTheme}) core::ItemBagManager::Get().AddItem(item, 1);
  Record().currentMode = GameMode::Hard;
  Start(kEasyLevel, kQuestItem, kTheme, /*doubled=*/true);
  // Starting the level uses up the theme but leaves the quest item in the bag.
  EXPECT_EQ(std::pair(Held(kQuestItem), Held(kTheme)), std::pair(1, 0));
  // The hard level 4, plus 10 from the quest item, 100 from the theme and 2 from the battle's own
  // row.
  EXPECT_EQ(Game().battleManager->enemyCharacter.at(1)->Level, 4 + 10 + 100 + 2);
  // The quest item adds 5 to an attack of 3, and the closed level takes it back.
  EXPECT_EQ(Record().playerCharacter.FinalAttack(), 8);

  ASSERT_TRUE(Reaches(GameState::Battle));
  Game().QuitBattle();
  // The theme's 40 subscribers, doubled. The battle was left at once, so no win adds to them.
  EXPECT_EQ(AwaitResult(1).finalSubscriber, 80);
  game->level.close();
  // The theme's 25 coins, the same again for doubling, and the hard mode's bonus: 0.3 × 25 is 7.5,
  // which becomes 8. The bonus is taken from 25 and not from 50.
  EXPECT_EQ(Record().Coin, 600 + 25 + 25 + 8);
  EXPECT_EQ(Record().playerCharacter.FinalAttack(), 3);

  // The single-precision product, halves to even: 0.3f × 95 is 28.5000019, 0.3f × 15 exactly 4.5.
  const struct {
    GameMode mode;
    int coins;
    int bonus;
  } cases[] = {{GameMode::Hard, 95, 29},    {GameMode::Hard, 15, 4},     {GameMode::Hard, 175, 53},
               {GameMode::Nightmare, 5, 2}, {GameMode::Nightmare, 7, 4}, {GameMode::Nightmare, 95, 48},
               {GameMode::Default, 95, 0},  {GameMode::Easy, 95, 0}};
  // Nightmare adds half: 2.5 goes to 2, 3.5 to 4 and 47.5 to 48. The default and easy modes add
  // nothing.
  for (const auto& [mode, coins, bonus] : cases) {
    EXPECT_EQ(GameModeBonus(mode, coins), bonus) << coins << " coins in mode " << static_cast<int>(mode);
  }
}

TEST_F(LevelTest, AQuitLeavesTheBattleAndEndsTheLevelOnce) {
  Start(kDeadlyLevel);
  ASSERT_TRUE(Reaches(GameState::Battle));
  Game().SetBattlePause(true);
  // This enemy would soon kill the hero, so half a minute without harm shows that the pause holds.
  engine::RunSeconds(30);
  Game().QuitBattle();
  Game().QuitBattle();
  // Lifting the pause after the quit must not set the left battle going again, or a death or a
  // second result would follow.
  Game().SetBattlePause(false);
  engine::RunSeconds(30);
  EXPECT_EQ(game->level.results.size(), 1);
  EXPECT_FALSE(Record().playerCharacter.IsDead());
}

TEST_F(LevelTest, DefeatsGiveNoDropsAndBringTheGuideThenOneHint) {
  core::EquipmentManager::Get().AddNewEquipment(5, 1);
  for (int defeat = 0; defeat < 3; ++defeat) {
    Start(kDeadlyLevel);
    EXPECT_TRUE(Fight().Dead);
    game->level.close();
  }
  // The one from the starter kit; three defeats dropped nothing.
  EXPECT_EQ(Held(6), 1);
  EXPECT_THAT(Record().FinishedBattleTags, IsEmpty());
  // Over three defeats the guide and the hint come once each, not at every defeat.
  EXPECT_THAT(game->home.prompts, ElementsAre("BattleEndGuide"));
  EXPECT_THAT(game->home.hints, ElementsAre(Hint::BlackSmith));
}

TEST_F(LevelTest, AnEncounterLeadsOnToTheNextStageOrEndsTheLevelEarly) {
  Start(kEncounterLevel);
  engine::RunSeconds(1);
  // Set while the encounter is open, this makes its closing end the level: neither a death nor a
  // win, without items, and not listed as finished.
  Record().levelData.ForceEndBattle = true;
  engine::Call(game->level.close);
  const LevelResult early = AwaitResult(1);
  EXPECT_TRUE(!early.Dead && early.items.empty());
  game->level.close();
  EXPECT_THAT(Record().FinishedBattleTags, IsEmpty());

  Start(kEncounterLevel);
  engine::RunSeconds(1);
  // Without the flag, closing the encounter leads to the second stage, whose battle gives the
  // item.
  game->level.close();
  EXPECT_THAT(Fight().items, ElementsAre(6));
  EXPECT_THAT(game->level.encounters, ElementsAre(8, 8));
}

TEST_F(LevelTest, TheHandIsCarriedIntoTheNextBattle) {
  Start(kEasyLevel);
  ASSERT_TRUE(Reaches(GameState::Battle));
  // Keeps the first battle's manager at hand. A different one in the game marks the second battle,
  // and the old hand can then be compared with the new.
  const auto first = Game().battleManager;
  first->SwitchAutoAttack();
  ASSERT_TRUE(game->RunUntil([&] { return Game().battleManager != first; }, 60));
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(Game().battleManager->currentActionCard.at(slot)->ID, first->currentActionCard.at(slot)->ID);
  }
}

TEST_F(LevelTest, ALadderKeepsWhatItsEncountersGave) {
  engine::SetNow(engine::MakeDate(2021, 8, 1));
  // Calls StartLevel directly because the helper leaves the battle state unsaved.
  Game().StartLevel(kEasyLevel, 0, 0, false, false, /*isSaveBattleState=*/true);
  Record().levelData.AddBattleEventAction(7);
  Fight();
  game->level.close();
  EXPECT_THAT(Record().TreasureHuntData.CurrentBattleState, ElementsAre(7));
  // The won level moves the ladder on by one stage, and action 7 from this level stays with it.
  EXPECT_EQ(Record().TreasureHuntData.CurrentStage, 1);
}

}  // namespace
}  // namespace flow
