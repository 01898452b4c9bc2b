/*
 * Plays single skills and supports and compares the messages, HP, mana, coins and audience points
 * they leave behind. Power, attributes and supports are combined into a hit, the target's shield
 * takes its share, and the message shows what got through. Chance is tested by repeating a skill
 * and collecting the distinct results. Hero attributes are set before or between plays, and a new
 * Start gives each table case an untouched battle.
 */
#include <set>

#include "battle/battle_fixture.h"

namespace battle {
namespace {

using tables::SupportType;

TEST_F(BattleTest, EachSkillKindHitsOrHealsByItsRule) {
  record.SubscriberTypeDic = {{Viewer::Anti, 2}, {Viewer::Foodie, 1}, {Viewer::Normal, 1}};
  // The usual hit is 10 + 4 = 14, and Foe(1) lets 9 through its shield of 5. FixDamage leaves out
  // the 4, and TrueDamage passes the shield. A skill on all enemies hits each of them before its
  // second round, when the shield is already gone.
  hero.ATK = 4;
  sensation = 30;
  const struct {
    ActionType type;
    Side side;
    QStringList messages;
  } cases[] = {
      {ActionType::Attack, Side::Enemy, {"-14"}},
      {ActionType::DoubleAttack, Side::AllEnemy, {"-14", "-9", "-14", "-14"}},
      {ActionType::MultiAttack, Side::Enemy, {"-14", "-14", "-14"}},
      {ActionType::FixDamage, Side::Enemy, {"-10"}},
      {ActionType::TrueDamage, Side::AllEnemy, {"-14", "-14"}},
      {ActionType::Slaughter, Side::AllEnemy, {"-60", "-55"}},
      {ActionType::DonateAttack, Side::Enemy, {"-19"}},
      {ActionType::AntiDonateAOE, Side::AllEnemy, {"-7", "-7", "-2"}},
      {ActionType::SensationalAttack, Side::Enemy, {"-4"}},
      {ActionType::ShieldAttack, Side::Enemy, {"-20"}},
      {ActionType::Firecracker, Side::AllEnemy, {"-14", "-9", "-24", "-24"}},
      {ActionType::Heal, Side::Player, {"+14"}},
      {ActionType::DonateHeal, Side::Player, {"+12"}},
      {ActionType::WeakDrain, Side::Enemy, {"-14", "+3"}},
      {ActionType::Drain, Side::AllEnemy, {"-14", "-9", "+5", "-24", "-24", "+8"}},
      {ActionType::HyperDrain, Side::Enemy, {"-14", "+7"}},
      {ActionType::Idle, Side::Enemy, {}},
  };
  for (const auto& [type, side, messages] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    Start(2);
    // ShieldAttack adds this shield to its hit, 14 + 6 = 20, so it must be read before the action
    // takes it away. It is gone after every kind of skill, even one that only heals.
    hero.block = 6;
    Foe(1).block = 5;
    Foe(1).HP = 60;
    auto& skill = Skill(type, 10, side);
    skill.ATKMutiplier = 1;
    Play(skill);
    EXPECT_EQ(Messages(), messages);
    // One action shows one effect, however many hits it makes.
    EXPECT_EQ(Shown(UpdateType::Effect).size(), 1u);
    EXPECT_EQ(hero.block, 0);
  }
}

TEST_F(BattleTest, AttributesAndSupportsAreTruncatedApart) {
  hero.ATK = 10;
  Start();
  auto& skill = Skill(ActionType::Attack, 10);
  // 10 x 0.79 is cut to 7 and 3.6 to 3, which gives 10 + 7 + 3 = 20. Cutting only the sum of 7.9
  // and 3.6 would give 21.
  skill.ATKMutiplier = 0.79f;
  Play(skill, {Support(SupportType::AttackUp, 3.6f)});
  EXPECT_EQ(Foe().HP, 80);
}

TEST_F(BattleTest, ShieldsAbsorbBreakAndFall) {
  Start();
  const auto& guard = EnemySkill(ActionType::Defence, 5.9f, Side::Enemy);
  EnemyPlays(0, guard);
  Play(Skill(ActionType::Attack, 4));
  EXPECT_EQ(Foe().block, 1);
  // The guard of 5.9 counted as 5 and has 1 left. Against a shield the 4 is doubled, 8 - 1 = 7;
  // the next one meets no shield and deals plain 4.
  Play(Skill(ActionType::ShieldBreak, 4));
  Play(Skill(ActionType::ShieldBreak, 4));
  EXPECT_THAT(Messages(), ElementsAre("blocked", "-7", "-4"));
  EXPECT_EQ(Foe().HP, 89);

  EnemyPlays(0, guard);
  Play(Skill(ActionType::DisarmShield, 0));
  EXPECT_EQ(Foe().block, 0);
}

TEST_F(BattleTest, LuckAndLightningStayWithinTheirRanges) {
  Start();
  const auto damages = [&](const tables::SkillTableData& skill, int luck) {
    hero.LUK = luck;
    shown.clear();
    for (int i = 0; i < 60; ++i) {
      // Restored before each play, or the enemy would die during the 60 repetitions.
      Foe().HP = 100;
      Play(skill);
    }
    const QStringList messages = Messages();
    return std::set<QString>(messages.begin(), messages.end());
  };
  const auto& strike = Skill(ActionType::LuckyStrike, 1);
  EXPECT_THAT(damages(strike, 10), ElementsAre("-1", "-2"));
  EXPECT_THAT(damages(strike, 35), ElementsAre("-2"));
  EXPECT_THAT(damages(Skill(ActionType::MultipleLuckyStrike, 1), 60), ElementsAre("-2", "-4"));
  // 60 plays of three hits each. This must come before the next call of damages, which clears the
  // events.
  EXPECT_EQ(Messages().size(), 180);
  // Lightning of power 4 stays below its power and never falls to zero.
  EXPECT_THAT(damages(Skill(ActionType::Lightning, 4), 0), ElementsAre("-1", "-2", "-3"));
}

TEST_F(BattleTest, KillsGiveManaFromSkillSupportAndState) {
  Start(2);
  Foe(0).HP = 5;
  Give(hero, StateRow(State::KillGetAp, 10));
  Play(Skill(ActionType::DrainWhenDie, 5, Side::AllEnemy), {Support(SupportType::GetAppAfterKill, 100)});
  // The sum names its sources: 1 from the skill, 10 from the state and 100 from the support. Only
  // Foe(0) dies, so each is paid once.
  EXPECT_EQ(hero.Mana, 111);
  Play(Skill(ActionType::APRecovery, 3.5f, Side::Player));
  // The 3.5 is cut to 3, and mana may stand far above ten.
  EXPECT_EQ(hero.Mana, 114);
}

TEST_F(BattleTest, ShowmanshipAddsCharmAndWinsTheTaggedViewers) {
  hero.CHR = 14;
  Start();
  auto& wave = Skill(ActionType::SayHi, 10, Side::Player);
  wave.SensationPoint = 3;
  wave.Tag = {Viewer::Fan};
  Play(wave, {Support(SupportType::SensationUp, 100)});
  // Power 10, the skill's 3 points and the support's 100 make 113; the charm of 14 adds the other
  // 2.
  EXPECT_EQ(sensationGained, 115);
  EXPECT_EQ(moods.back(), AudienceState::SayHello);

  wave.Type = ActionType::Idle;
  EnemyPlays(0, wave);
  // An idle skill still brings its own 3 points, but neither power nor charm.
  EXPECT_EQ(sensationGained, 118);
  EXPECT_EQ(hero.fanSubscriberExtend, 1);
}

TEST_F(BattleTest, AdvertsEarnCoinsAndAnExtraActionCostsThemIfItHasARow) {
  Start();
  auto& advert = Skill(ActionType::Advertisement, 20, Side::Player);
  advert.ExtraAction = 1;
  Play(advert);
  // The extra action has no row yet, so nothing is taken from the 20.
  EXPECT_EQ(coins, 20);
  rows._ExtraActionTable[1].ActionType = tables::ExtraAction::CostMoney;
  rows._ExtraActionTable[1].Effect = {{1, 7.5f}};
  Play(advert);
  // The cost of 7.5 is cut to 7: 20 + 20 - 7 = 33.
  EXPECT_EQ(coins, 33);
}

TEST_F(BattleTest, TheLightningSupportAddsAHitWithItsOwnLook) {
  rows._PlayerSkillTable.at(25).PrefabEnemyAnchor = "Bolt";
  Start();
  Give(Foe(), StateRow(State::Humid, 0));
  Play(Skill(ActionType::Attack, 10), {Support(SupportType::Lightning, 3)});
  // The support's 3 is a separate lightning hit, and the wet target doubles it to 6. Its look
  // comes from skill row 25 and not from the attack.
  EXPECT_THAT(Messages(), ElementsAre("-10", "-6"));
  EXPECT_EQ(shown.back().AnimationSetting->PrefabEnemyAnchor, "Bolt");
}

TEST_F(BattleTest, ConfusionSwapsDistinctSlotsForFillers) {
  const int card = Skill(ActionType::Idle, 0).Id;
  // A power of 1.5 is rounded up to two swaps, and 5 is limited to the three slots of the hand.
  for (auto [power, swaps] : {std::pair{1.5f, 2}, {5.f, 3}}) {
    Start({MakeEnemy()}, {card, card, card});
    EnemyPlays(0, EnemySkill(ActionType::Confusion, power));
    EXPECT_EQ(std::ranges::count(Ids(battle.currentActionCard), 9001), swaps);
    // The replaced cards go to the pile and are not lost. Choosing a slot twice would send a
    // filler there and make the count too small.
    EXPECT_EQ(Ids(battle.battleCardPool), std::vector(swaps, card));
    ASSERT_EQ(std::ssize(Shown(UpdateType::UpdateCard)), swaps);
    for (const auto& event : Shown(UpdateType::UpdateCard)) {
      EXPECT_EQ(battle.currentActionCard[event.IntParam]->ID, 9001);
    }
  }
}

TEST_F(BattleTest, AnEnemyThatFleesEndsTheBattleWithoutADeath) {
  Start();
  EnemyPlays(0, EnemySkill(ActionType::Flee, 0, Side::Enemy));
  // The end is noticed only at the next update.
  Step(0);
  EXPECT_THAT(view.calls, ElementsAre("fled"));
  EXPECT_THAT(Shown(UpdateType::EnemyDead), IsEmpty());
  EXPECT_THAT(endings, ElementsAre(true));
}

TEST_F(BattleTest, ADodgedDrainStillHealsOneButNeverRaisesTheFallen) {
  Start(2);
  const auto& bite = EnemySkill(ActionType::HyperDrain, 20);
  Foe().HP = 50;
  Give(hero, StateRow(State::Dodge, 0, Expiry::Times, 1));
  EnemyPlays(0, bite);
  // The dodge leaves no damage to drain, but the heal is at least 1.
  EXPECT_EQ(Foe().HP, 51);

  Foe().HP = 0;
  // Lets the battle take note of the death before the queued drain could heal.
  Step(0);
  EnemyPlays(0, bite);
  EXPECT_TRUE(Foe().IsDead());
}

}  // namespace
}  // namespace battle
