/*
 * Runs whole battles through the manager: how frames become ticks, when queued actions may run,
 * how cards circulate between hand and pile, whom an action hits and how the audience reacts.
 * Using a card only queues an action with its targets; later updates carry it out and put events
 * on a queue for the screen, and that queue holds back further actions until it is emptied. HP,
 * messages and endings are therefore checked only after the battle has been updated. HP and mana
 * are set by hand after Start, because Start begins a new battle with the hero at full HP.
 */
#include <set>

#include "battle/battle_fixture.h"
#include "engine/clock.h"

namespace battle {
namespace {

using testing::UnorderedElementsAre;

TEST_F(BattleTest, TimeIsCountedInWholeTicksAndStandsStillDuringAnEffect) {
  Start();
  // The two steps add up to 0.455 s and must give three ticks. If a tick is longer than 0.145 s,
  // that works only when the remainder of the first step is carried into the second.
  Step(0.31f);
  EXPECT_EQ(Foe().AccumulateTicks, 2);
  Step(0.145f);
  EXPECT_EQ(Foe().AccumulateTicks, 3);

  // Time that passes during an effect is dropped, not saved up: the ten seconds yield no tick even
  // once the callback is gone.
  battle.AnimationState = [] { return false; };
  Step(10);
  battle.AnimationState = {};
  Step(0);
  EXPECT_EQ(Foe().AccumulateTicks, 3);

  record.BattleSpeed = 2;
  battle.SetBattleSpeed();
  Ticks(1);
  EXPECT_EQ(Foe().AccumulateTicks, 5);
}

TEST_F(BattleTest, ActionsAndTheEndWaitForTheScreen) {
  const int strike = Skill(ActionType::Attack, 50).Id;
  Start({MakeEnemy()}, {strike, strike});
  battle.UseCard(0);
  battle.UseCard(1);
  // BattleUpdate is called directly so that the events stay queued. The first strike lands, and
  // the second has to wait through all three updates.
  for (int i = 0; i < 3; ++i) battle.BattleUpdate();
  EXPECT_EQ(Foe().HP, 50);

  battle.updateQueue.clear();
  for (int i = 0; i < 3; ++i) battle.BattleUpdate();
  EXPECT_EQ(battle.updateQueue.back().Type, UpdateType::EnemyDead);
  EXPECT_THAT(endings, IsEmpty());
  // Cards are locked as soon as the last enemy is dead, although the ending is announced only
  // after the death event has been taken.
  EXPECT_FALSE(battle.CardUsable(0));

  battle.updateQueue.clear();
  battle.BattleUpdate();
  EXPECT_THAT(endings, ElementsAre(true));
}

TEST_F(BattleTest, AKillThrillsTheAudienceOnceAndRabbitsCountForTheHunt) {
  record.SubscriberTypeDic = {{Viewer::Tech, 1}, {Viewer::Normal, 1}};
  Start(3);
  rows._EnemyDataTable.at(Foe(0).dataID).Race = tables::EnemyRace::Rabbit_Archer;
  engine::SetNow(engine::MakeDate(2021, 3, 10));
  Foe(0).HP = Foe(1).HP = 0;
  // Both enemies stay dead for three ticks, yet each kill counts its 30 once. The third enemy
  // keeps the battle going, and only one of the dead has the rabbit's race.
  Ticks(3);
  EXPECT_EQ(Shown(UpdateType::EnemyDead).size(), 2u);
  EXPECT_EQ(sensationGained, 2 * 30);
  EXPECT_EQ(core::Player().GetEventScore(tables::EventRewardType::RabbitHunting), 1);
}

TEST_F(BattleTest, TheAudienceFearsForAWoundedHeroAndDeathLoses) {
  Start();
  // 26 of 100 HP adds no mood, 25 does, so the bound itself is included.
  hero.HP = 26;
  Step(0);
  hero.HP = 25;
  Step(0);
  EXPECT_THAT(moods, ElementsAre(AudienceState::Beginning, AudienceState::Agonal));
  EnemyPlays(0, EnemySkill(ActionType::Attack, 25));
  Step(0);
  EXPECT_THAT(endings, ElementsAre(false));
}

TEST_F(BattleTest, ManaGrowsEveryTenTicksUpToTen) {
  Start();
  Ticks(19);
  EXPECT_EQ(hero.Mana, 1);
  Ticks(1);
  EXPECT_EQ(hero.Mana, 2);
  Ticks(200);
  EXPECT_EQ(hero.Mana, 10);
}

TEST_F(BattleTest, AutomaticPlayWaitsForEachSlotInTurn) {
  Start({MakeEnemy()}, {Skill(ActionType::Attack, 10, Side::Enemy, 5).Id, Skill(ActionType::Attack, 1).Id});
  bool remembered = false;
  battle.SetAutoCallback = [&](bool isAuto) { remembered = isAuto; };
  battle.SwitchAutoAttack();
  hero.Mana = 2;
  // Mana is 2 + 2 = 4 by now, one short for the first slot. The free second card must not overtake
  // it; the thirtieth tick brings the fifth mana, and both then play in slot order.
  Ticks(29);
  EXPECT_EQ(Foe().HP, 100);
  Ticks(12);
  EXPECT_THAT(Messages(), ElementsAre("-10", "-1"));
  EXPECT_TRUE(remembered);
}

TEST_F(BattleTest, AutomaticPlayGoesOnWithSurplusMana) {
  Start({MakeEnemy()}, {Skill(ActionType::Attack, 10, Side::Enemy, 5).Id});
  battle.SwitchAutoAttack();
  // Above ten, mana neither grows nor is cut back: 12 - 5 = 7. A gain at the tenth tick would
  // leave 8, a cut to ten would leave 5.
  hero.Mana = 12;
  Ticks(11);
  EXPECT_EQ(Foe().HP, 90);
  EXPECT_EQ(hero.Mana, 7);
}

TEST_F(BattleTest, PlayedCardsReturnUnderThePileUnlessConsumed) {
  const int a = Skill(ActionType::Idle, 0).Id, b = Skill(ActionType::Idle, 0).Id;
  auto& once = Skill(ActionType::Idle, 0);
  once.ConsumeType = tables::ConsumeType::Consumable;
  Start({MakeEnemy()}, {a, once.Id, once.Id, b});
  battle.UseCard(0);
  EXPECT_THAT(Ids(battle.GetCurrentCardPool()), ElementsAre(a));
  battle.UseCard(1);
  battle.UseCard(2);
  // The pile is empty here, yet b returns to its own slot, because a played card goes under the
  // pile before the slot is refilled. The filler 9001 sits where the pile had nothing left to
  // give.
  battle.UseCard(0);
  EXPECT_THAT(Ids(battle.currentActionCard), ElementsAre(b, a, 9001));
  EXPECT_THAT(battle.battleCardPool, IsEmpty());
}

TEST_F(BattleTest, TheCarriedHandIsNotDrawnAgain) {
  const int a = Skill(ActionType::Idle, 0).Id, b = Skill(ActionType::Idle, 0).Id;
  hero.CardList = {Card(a), Card(b), Card(a)};
  Start({MakeEnemy()}, {a});
  // The hero's list holds a twice, but it reaches the hand once and a filler takes the third slot.
  EXPECT_THAT(Ids(battle.currentActionCard), ElementsAre(a, b, 9001));

  battle.ApplyExtraDeck({a, a, b, b});
  EXPECT_THAT(Ids(battle.GetCurrentCardPool()), ElementsAre(a, a, b));
  battle.ApplyExtremeEasyDeck();
  EXPECT_THAT(Ids(battle.currentActionCard), ElementsAre(9002, 9001, 9001));
  EXPECT_THAT(battle.battleCardPool, IsEmpty());
}

TEST_F(BattleTest, TheDeckIsPlayedAsCopiesThatEquipmentRaises) {
  const auto rune = Card(Skill(ActionType::Idle, 0).Id);
  rune->AddSupport(Support(tables::SupportType::Double));
  rune->CurrentEquipSlot = 101;
  hero.CardList = {rune};
  Wear(tables::EquipmentAbility::SkillLevelPlusTwo, QString::number(rune->ID));
  Start();
  // The raise from 1 to 3 must stay on the copy. The slot number has to be copied too, since a
  // destroying card finds its rune by it.
  const auto& copy = *battle.currentActionCard[0];
  EXPECT_EQ(copy.Level, 3);
  EXPECT_EQ(rune->Level, 1);
  EXPECT_EQ(copy.SupportList, rune->SupportList);
  EXPECT_EQ(copy.CurrentEquipSlot, 101);
}

TEST_F(BattleTest, DoublingSupportsMultiplyTheUsesButNotTheCost) {
  Start();
  hero.Mana = 9;
  // The cost is 3 + 2 = 5 and is paid once, while two doubling supports make four uses of 5
  // damage.
  hero.ConsumeExtend = 2;
  Play(Skill(ActionType::Attack, 5, Side::Enemy, 3),
       {Support(tables::SupportType::Double), Support(tables::SupportType::Double)});
  EXPECT_EQ(Foe().HP, 80);
  EXPECT_EQ(hero.Mana, 4);
}

TEST_F(BattleTest, ADestroyCardDestroysOnlyItsOwnRune) {
  auto& bomb = Skill(ActionType::Idle, 0);
  bomb.ConsumeType = tables::ConsumeType::Destroy;
  const auto rune = Card(bomb.Id), other = Card(Skill(ActionType::Idle, 0).Id);
  hero.CardPool = {rune, other};
  hero.EquipRune(101, rune);
  hero.EquipRune(102, other);
  Start();
  const auto playFromSlot = [&](int slot) {
    battle.currentActionCard[0] = Card(bomb.Id);
    battle.currentActionCard[0]->CurrentEquipSlot = slot;
    battle.UseCard(0);
  };

  // No slot, another rune's slot and an empty slot: without a rune of the card's own id in the
  // slot, nothing is destroyed.
  for (int slot : {-1, 102, 103}) playFromSlot(slot);
  EXPECT_THAT(hero.CardPool, ElementsAre(rune, other));
  EXPECT_EQ(hero.EquipedRune.size(), 2u);
  playFromSlot(101);
  // The rune is already gone, so this second play must not touch the other one. The card stays out
  // of the pile whether or not it destroyed anything.
  playFromSlot(101);
  EXPECT_THAT(hero.CardPool, ElementsAre(other));
  EXPECT_FALSE(hero.EquipedRune.contains(101));
  EXPECT_THAT(battle.battleCardPool, IsEmpty());
}

TEST_F(BattleTest, AnActionWhoseTargetDiedGoesToTheLastLivingEnemy) {
  Start({MakeEnemy(), MakeEnemy(), MakeEnemy()},
        {Skill(ActionType::Attack, 10).Id, Skill(ActionType::Attack, 1, Side::AllEnemy).Id});
  battle.UseCard(0);
  battle.UseCard(1);
  // The targets were chosen when the cards were used. Foe(2) takes the redirected 10 as well as
  // its own 1, and the dead enemy gets no message.
  Foe(0).HP = 0;
  Resolve();
  EXPECT_EQ(Foe(1).HP, 99);
  EXPECT_EQ(Foe(2).HP, 89);
  EXPECT_EQ(Messages().size(), 3);
}

TEST_F(BattleTest, ATauntOverridesTheSelection) {
  Start(3);
  // An index past the last enemy falls back to the first living one.
  battle.EnemySelectedIndex = 3;
  EXPECT_EQ(battle.SelectEnemy(), &Foe(0));
  EXPECT_TRUE(battle.OnPlayerSelectEnemy(&Foe(2)));
  EXPECT_EQ(battle.SelectEnemy(), &Foe(2));
  Foe(2).HP = 0;
  EXPECT_FALSE(battle.OnPlayerSelectEnemy(&Foe(2)));
  EXPECT_EQ(battle.SelectEnemy(), &Foe(0));

  Give(Foe(1), StateRow(State::Taunt, 0));
  EXPECT_EQ(battle.SelectEnemy(), &Foe(1));
  EXPECT_FALSE(battle.OnPlayerSelectEnemy(&Foe(0)));
  EXPECT_EQ(battle.EnemySelectedIndex, 1);
  EXPECT_EQ(battle.updateQueue.back().StringParam, "taunted");
}

TEST_F(BattleTest, StageItemsAndEncountersOpenTheBattleWithTheirSkills) {
  rows._ItemTable[7].ActionID = Skill(ActionType::Defence, 8, Side::Player).Id;
  rows._ItemTable[8].ActionID = 0;
  Start(2);
  battle.ApplyBattleEventActionEffect(
      {Skill(ActionType::Attack, 50, Side::None).Id, Skill(ActionType::Attack, 3, Side::AllEnemy).Id});
  // Item 0 and item 8, whose action is 0, must add no skill; only item 7 gives its shield.
  for (int item : {0, 7, 8}) battle.ApplyHashtagEffect(item);

  Ticks(1);
  EXPECT_EQ(Foe().AccumulateTicks, 0) << "an action without targets is dropped, and its frame counts no time";
  Resolve();
  EXPECT_THAT(Messages(), ElementsAre("-3", "-3"));
  EXPECT_EQ(hero.block, 8);
}

TEST_F(BattleTest, EncounterSkillsStopAtOneThatLeftTheTables) {
  constexpr int kGone = 999;
  Start();
  const auto& strike = Skill(ActionType::Attack, 5);
  // The missing id ends the list, so the second strike is never cast and HP is 95, not 90.
  battle.ApplyBattleEventActionEffect({strike.Id, kGone, strike.Id});
  ExpectError("Data not exist, PlayerSkillTable, ID = 999");
  Resolve();
  EXPECT_EQ(Foe().HP, 95);
}

TEST_F(BattleTest, ABoredOrThrilledAudienceCastsSkills) {
  hero.LUK = 10;
  // Holds the audience at one point for 60 periods of 40 ticks and gathers the skills found in the
  // queue. The enemy's wait of 100000 ticks keeps its attacks out of the result.
  const auto skillsAt = [&](int point) {
    sensation = point;
    Start();
    std::set<int> cast;
    for (int period = 0; period < 60; ++period) {
      Ticks(40);
      for (const auto& action : battle.skillQueue) cast.insert(action.SkillData->Id);
    }
    return cast;
  };
  EXPECT_THAT(skillsAt(23), IsEmpty());
  // Checked right after the first run, so it covers 60 periods, of which about half roll for a
  // donation; the margin allows for chance.
  EXPECT_NEAR(donationRolls, 30, 12);
  EXPECT_THAT(skillsAt(77), IsEmpty());
  EXPECT_THAT(skillsAt(22), ElementsAre(3001));
  EXPECT_THAT(skillsAt(78), UnorderedElementsAre(4001, 4002, 4003));
}

TEST_F(BattleTest, AnAudienceSkillIsNotTheHerosAction) {
  Start();
  hero.block = 5;
  Give(hero, StateRow(State::Threaten, 0, Expiry::Times, 1));
  // The final true marks the skill as the audience's, although the hero is its source. An action
  // of the hero's own would drop the shield, and Threaten would cancel it.
  battle.skillQueue.push_back({&hero, {&Foe()}, &Skill(ActionType::Attack, 10), 1, {}, true});
  Resolve();
  EXPECT_EQ(Foe().HP, 90);
  EXPECT_EQ(hero.block, 5);
  EXPECT_EQ(hero.battleState.size(), 1u);
}

}  // namespace
}  // namespace battle
