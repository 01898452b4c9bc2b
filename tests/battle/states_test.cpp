/*
 * Puts states on the hero or an enemy and checks how they change hits, timers and the screen, and
 * when they are used up. A state runs out by uses or by ticks, so the tests either play actions or
 * let ticks pass. Some states act on a hit, some after the holder's own action and some at each
 * tick or at their end. The number of uses left is checked as closely as the damage, because a
 * state that is overruled must not always pay.
 */
#include "battle/battle_fixture.h"

namespace battle {
namespace {

TEST_F(BattleTest, ADefendersStateChangesOneHitForEachUse) {
  const struct {
    State type;
    float value;
    QStringList messages;
  } cases[] = {
      {State::Dodge, 0, {"dodged", "-10"}},          {State::Nian, 0, {"immune", "-10"}},
      {State::ReduceDamage, 3, {"-7", "-10"}},       {State::ReducePercetageDamage, 0.5f, {"-5", "-10"}},
      {State::Fragile, 1, {"-30", "-10"}},           {State::Reflect, 4, {"-4", "-10", "-10"}},
      {State::AddSensationOnHit, 6, {"-10", "-10"}},
  };
  // With one use, the state changes the first of two hits of 10 and the second lands plain. A
  // reflected 4 is reported before the hit that caused it, and AddSensationOnHit leaves the damage
  // alone.
  for (const auto& [type, value, messages] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    Start();
    Give(Foe(), StateRow(type, value, Expiry::Times, 1));
    Play(Skill(ActionType::DoubleAttack, 10));
    EXPECT_EQ(Messages(), messages);
    EXPECT_THAT(Foe().battleState, IsEmpty());
    EXPECT_EQ(sensationGained, type == State::AddSensationOnHit ? 6 : 0);
  }
}

TEST_F(BattleTest, RustEatsTheShieldBeforeALuckyHandStrikesIt) {
  Start();
  Foe().block = 15;
  Give(Foe(), StateRow(State::RustyShield, 0));
  Give(hero, StateRow(State::LuckyHand, 1));
  Play(Skill(ActionType::Attack, 10));
  // Rust takes the plain 10 off the shield of 15 first. The tripled hit of 30 then meets the
  // remaining 5, so 25 gets through.
  EXPECT_THAT(Messages(), ElementsAre("-25"));
}

// The wet decides a lightning hit at once. A state before it that would only have changed the damage keeps its use;
// one that acts beside the damage acts and spends it.
TEST_F(BattleTest, LightningOnTheWetIgnoresOtherStatesAndUsesNoneThatItOverrules) {
  const struct {
    State type;
    float value;
    bool attackers;
    int usesLeft;
  } cases[] = {
      {State::Dodge, 0, false, 2},         {State::Nian, 0, false, 2},
      {State::ReduceDamage, 50, false, 2}, {State::ReducePercetageDamage, 0.5f, false, 2},
      {State::Fragile, 1, false, 2},       {State::LuckyHand, 1, true, 1},  // one went on the hero's action
      {State::Reflect, 4, false, 1},       {State::AddSensationOnHit, 6, false, 1},
  };
  for (const auto& [type, value, attackers, usesLeft] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    Start();
    core::Character& holder = attackers ? static_cast<core::Character&>(hero) : Foe();
    // The order of these two lines puts the state ahead of the wet, which is the case in question.
    // Two uses let a spent one show without removing the state.
    Give(holder, StateRow(type, value, Expiry::Times, 2));
    Give(Foe(), StateRow(State::Humid, 0));
    Play(Skill(ActionType::Lightning, 1));
    // The wet doubles a power of 1 to a sure 2, and even a reduction of 50 does not lower it.
    EXPECT_EQ(Foe().HP, 98);
    // The state must still be there, since the next line reads through it.
    ASSERT_TRUE(holder.CheckBattleStateByType(type));
    EXPECT_EQ(holder.GetBattleStateByType(type)->CastTimes, usesLeft);
  }
}

// Luck is for blows on others: the lucky one's own burn is never tripled, and spends none of the luck.
TEST_F(BattleTest, LuckTriplesOnlyABlowOnSomebodyElse) {
  Start();
  Give(hero, StateRow(State::LuckyHand, 1, Expiry::Times, 3));
  Give(hero, StateRow(State::Burning, 5));
  Play(Skill(ActionType::Idle, 0));
  // A tripled burn would leave 85.
  EXPECT_EQ(hero.HP, 95);
  EXPECT_EQ(hero.GetBattleStateByType(State::LuckyHand)->CastTimes, 2);  // the one that every action takes
  Play(Skill(ActionType::Attack, 10));
  EXPECT_EQ(Foe().HP, 70);
}

TEST_F(BattleTest, FirecrackersHurtTheNianAndScore) {
  Start();
  Give(Foe(), StateRow(State::Nian, 0, Expiry::Times, 1));
  Play(Skill(ActionType::Firecracker, 12.5f));
  // Immunity does not stop a firecracker. 12.5 counts as 12 for both damage and score, and the
  // immunity keeps its only use.
  EXPECT_EQ(Foe().HP, 88);
  EXPECT_EQ(core::Player().GetEventScore(tables::EventRewardType::NewYear), 12);
  EXPECT_EQ(Foe().battleState.size(), 1u);
}

TEST_F(BattleTest, AReflectedHitIsNotReflected) {
  Start();
  Give(hero, StateRow(State::Reflect, 2, Expiry::Tick));
  Give(Foe(), StateRow(State::Reflect, 3, Expiry::Tick));
  Play(Skill(ActionType::Attack, 10));
  // Only the enemy's 3 comes back to the hero. If that were answered in turn, the hero's 2 would
  // bring the enemy to 88.
  EXPECT_EQ(hero.HP, 97);
  EXPECT_EQ(Foe().HP, 90);

  // A burn is the holder's own, and nobody is there to answer.
  Give(hero, StateRow(State::Burning, 5));
  Play(Skill(ActionType::Idle, 0));
  EXPECT_EQ(hero.HP, 92);
}

TEST_F(BattleTest, StackedStatesActAsOneAfterAnActionAndSpendTwoUses) {
  const struct {
    State type;
    float hp;
    int sensation;
  } cases[] = {{State::Burning, 36, 0},
               {State::Damage, 36, 0},
               {State::TrueDamage, 36, 0},
               {State::HealOverTerm, 64, 0},
               {State::SensationBuff, 50, 14}};
  const auto& wait = EnemySkill(ActionType::Idle, 0);
  for (const auto& expected : cases) {
    SCOPED_TRACE(static_cast<int>(expected.type));
    Start();
    Foe().HP = 50;
    // Both states act together as 3 + 4 = 7 and are used up after two rounds despite their four
    // uses: 50 - 14 = 36.
    for (float value : {3, 4}) Give(Foe(), StateRow(expected.type, value, Expiry::Times, 4));
    for (int i = 0; i < 3; ++i) EnemyPlays(0, wait);
    EXPECT_EQ(Foe().HP, expected.hp);
    EXPECT_EQ(sensationGained, expected.sensation);
    // Three effects belong to the actions and two to the states; the third action finds no state
    // left.
    EXPECT_EQ(Shown(UpdateType::Effect).size(), 3u + 2u);
  }
}

TEST_F(BattleTest, AThreatenedEnemyLosesItsAction) {
  Start();
  Give(Foe(), StateRow(State::Threaten, 0, Expiry::Times, 2));
  const auto& strike = EnemySkill(ActionType::Attack, 10);
  EnemyPlays(0, strike);
  EnemyPlays(0, strike);
  // The first lost action takes both uses, so the second strike lands. With one use for each loss
  // the hero would still have 100 HP.
  EXPECT_EQ(hero.HP, 90);
}

TEST_F(BattleTest, FrostHoldsTheTimerAndWithSlownessTurnsItBack) {
  Start();
  Ticks(10);
  Give(Foe(), StateRow(State::Frozen, 0, Expiry::Tick, 5));
  Ticks(2);
  EXPECT_EQ(Foe().AccumulateTicks, 10);
  Give(Foe(), StateRow(State::Slow, 0, Expiry::Tick, 3));
  // Frost has three ticks left, just as long as the slowness. While both last, the timer loses one
  // a tick, from 10 to 7; then it counts forward again.
  Ticks(3);
  EXPECT_EQ(Foe().AccumulateTicks, 7);
  Ticks(1);
  EXPECT_EQ(Foe().AccumulateTicks, 8);
}

TEST_F(BattleTest, HasteShortensTheWaitWhileItLasts) {
  Start({MakeEnemy({ActionRow({EnemySkill(ActionType::Idle, 0).Id})}, 20)});
  // The attack comes at tick 14 instead of 20, and the timer then restarts from 0.
  Give(Foe(), StateRow(State::Accelerate, 0.5f, Expiry::Tick, 16));
  Foe().plusTicks = 0.5f;
  Ticks(13);
  EXPECT_THAT(battle.skillQueue, IsEmpty());
  Ticks(1);
  EXPECT_EQ(battle.skillQueue.size(), 1u);
  EXPECT_EQ(Foe().AccumulateTicks, 0);
  // These bring the total to the 16 ticks that the haste lasts. The fraction it had gathered must
  // be cleared with it, or it would shorten a later wait.
  Ticks(2);
  Step(0);
  EXPECT_EQ(Foe().plusTicks, 0);
}

TEST_F(BattleTest, ATimeBombGoesOffOnce) {
  Start();
  Give(Foe(), StateRow(State::DamageWhenEnding, 30, Expiry::Tick, 5));
  Ticks(4);
  EXPECT_EQ(Foe().HP, 100);
  // The bomb goes off when its five ticks end. Four more ticks must not repeat it.
  Ticks(5);
  EXPECT_EQ(Foe().HP, 70);
}

TEST_F(BattleTest, AStateGoesToTheSideThatItsRowNames) {
  // Gives the number of states on the hero, Foe(0) and Foe(1), in that order.
  const auto holders = [&] {
    QString marks;
    for (core::Character* one : Targets{&hero, &Foe(0), &Foe(1)}) marks += QString::number(one->battleState.size());
    return marks;
  };
  const struct {
    Side side;
    const char *bySkill, *bySupport, *byEnemy;
  } cases[] = {{Side::Player, "100", "100", "100"},
               {Side::Enemy, "010", "010", "001"},
               {Side::AllEnemy, "011", "010", "011"},
               {Side::None, "000", "000", "000"}};
  for (const auto& expected : cases) {
    auto& state = StateRow(State::AttackBuff, 1);
    state.Target = expected.side;
    // This is why a state for one enemy lands on Foe(1) when Foe(0) is the one that plays it.
    state.TargetCondtion = tables::EnemyTargetCondition::RandomWithoutSelf;
    auto& skill = Skill(ActionType::Buff, 0);
    Start(2);
    Play(skill, {Support(tables::SupportType::Buff, 0, {state.Id})});
    // The skill has no states of its own yet, so the count shows the support alone. A support's
    // state for all enemies reaches only the one enemy being targeted.
    EXPECT_EQ(holders(), expected.bySupport);

    // The leading 0 stands for no state and must be skipped without ending the list.
    skill.BattleState = {0, state.Id};
    Start(2);
    Play(skill);
    EXPECT_EQ(holders(), expected.bySkill);
    Start(2);
    EnemyPlays(0, skill);
    EXPECT_EQ(holders(), expected.byEnemy);
  }
}

TEST_F(BattleTest, TheScreenHearsOfStatesThatChangeItAndOfTheirEnd) {
  auto& curse = EnemySkill(ActionType::Buff, 0);
  for (auto [type, value] : {std::pair{State::MAXHPBuff, 20}, {State::Chaos, 1}, {State::Blurry, 2}}) {
    auto& state = StateRow(type, value, Expiry::Tick, 3);
    state.Target = Side::Player;
    curse.BattleState.push_back(state.Id);
  }
  Start();
  EnemyPlays(0, curse);
  // The limit rises from 100 to 120 and returns to 100 when the state ends, so the screen
  // refreshes the HP twice.
  EXPECT_EQ(hero.FinalMAXHP(), 120);
  EXPECT_EQ(Shown(UpdateType::CreateCardEffect).at(0).StringParam2, "Chaos");
  EXPECT_EQ(Shown(UpdateType::EnemyStatusUIEffect).at(0).StringParam2, "Blurry");
  Ticks(5);
  EXPECT_EQ(hero.FinalMAXHP(), 100);
  // The order matters: the HP refresh at the start, then one at the end, followed by the removal
  // of the card and enemy effects.
  EXPECT_THAT(view.calls, ElementsAre("hp", "hp", "cards cleared", "enemies cleared"));
}

}  // namespace
}  // namespace battle
