/*
 * Checks which card an enemy plays next and which ally it picks. Most enemies here attack at every
 * tick, so a string of letters shows the order in which their action rows took turns. HP is
 * changed between calls of Attacks to make conditions hold or lapse, and the enemy remembers its
 * place in a row from one call to the next. Conditions and target choice are also asked for
 * directly, without playing a card.
 */
#include <set>

#include "battle/battle_fixture.h"

namespace battle {
namespace {

using When = tables::EnemyActionCondition;
using Whom = tables::EnemyTargetCondition;

// Each letter is stored as the animation of an idle skill, which harms nobody and can be read back
// from the effect events.
class EnemyTest : public BattleTest {
 protected:
  // An action row whose cards are known by the given letters.
  int Row(const QString& letters, When condition = When::Default, int value = 0, bool isSingle = false) {
    std::vector<int> cards;
    for (QChar letter : letters) {
      auto& skill = EnemySkill(ActionType::Idle, 0);
      skill.EnemyAnimation = letter;
      cards.push_back(skill.Id);
    }
    return ActionRow(cards, condition, value, isSingle);
  }

  // What an enemy that attacks at every tick plays next.
  QString Attacks(int count) {
    // Drops the events of earlier calls, so the letters cover only these ticks.
    shown.clear();
    Ticks(count);
    Resolve();
    QString letters;
    for (const auto& event : Shown(UpdateType::Effect)) letters += event.AnimationSetting->EnemyAnimation;
    return letters;
  }
};

TEST_F(EnemyTest, ALaterRowTakesOverAndYieldsOneAttackWhenItRunsDry) {
  Start({MakeEnemy({Row("ab"), Row("XY", When::HpLower, 50)}, 1)});
  EXPECT_EQ(Attacks(3), "aba");
  Foe().HP = 50;
  // The bound of 50 is included. After XY the first row gives one attack, from its start, before
  // XY returns.
  EXPECT_EQ(Attacks(7), "XYaXYaX");
  Foe().HP = 51;
  // The condition lapsed after X, so Y is dropped and the first row begins again.
  EXPECT_EQ(Attacks(2), "ab");
}

TEST_F(EnemyTest, ASingleRowOutranksTheOthersAndPlaysOnce) {
  Start({MakeEnemy({Row("XY", When::HpLower, 30, true), Row("a")}, 1)});
  Foe().HP = 30;
  // The single row wins although it stands first, and does not return while HP stays at 30.
  EXPECT_EQ(Attacks(5), "XYaaa");
}

TEST_F(EnemyTest, PhasesDueTogetherAreSkippedButANewOneInterrupts) {
  const std::vector rowIds{Row("a"), Row("PQ", When::HpLower, 60, true), Row("XY", When::HpLower, 30, true)};
  Start({MakeEnemy(rowIds, 1)});
  Foe().HP = 30;
  // 30 HP meets both conditions; the later phase plays, and PQ is not made up for afterwards.
  EXPECT_EQ(Attacks(4), "XYaa");

  Start({MakeEnemy(rowIds, 1)});
  Foe().HP = 60;
  EXPECT_EQ(Attacks(1), "P");
  Foe().HP = 30;
  // The new phase breaks in after P, and Q is lost.
  EXPECT_EQ(Attacks(4), "XYaa");
}

TEST_F(EnemyTest, FirstAttacksOpenTheBattleAndRoundRowsRecur) {
  Start({MakeEnemy(
      {Row("a"), Row("R", When::BattleRound, 3), Row("0", When::BattleRound, 0), Row("FG", When::FirstAttack)}, 1)});
  // Six ticks give eight letters because F and G come on top of the timer. R falls on rounds 3 and
  // 6, and a round of 0 never comes due.
  EXPECT_EQ(Attacks(6), "FGaaRaaR");
}

TEST_F(EnemyTest, HpConditionsIncludeTheirBound) {
  Start(2);
  hero.HP = 40;
  Foe(0).HP = 75;
  Foe(1).HP = 0;
  const auto holds = [&](When condition, int value) {
    return Foe().CheckActionCondition(rows._EnemyActionTable.at(Row("", condition, value)), &hero,
                                      battle.enemyCharacter);
  };
  // Each condition holds at its bound and fails one point beyond. The fallen ally with 0 HP still
  // counts for AllyHpLower.
  for (auto [condition, bound, beyond] : {std::tuple{When::HpOver, 75, 76},
                                          {When::HpLower, 75, 74},
                                          {When::AllyHpLower, 0, -1},
                                          {When::PlayerHpOver, 40, 41},
                                          {When::PlayerHpLower, 40, 39}}) {
    EXPECT_TRUE(holds(condition, bound)) << static_cast<int>(condition);
    EXPECT_FALSE(holds(condition, beyond)) << static_cast<int>(condition);
  }
  Foe(1).HP = 100;
  EXPECT_FALSE(holds(When::AllyHpLower, 80)) << "an enemy is not its own ally";
}

TEST_F(EnemyTest, AnEnemyWithoutACardSkipsItsAttack) {
  Start({MakeEnemy({ActionRow({7777}, When::Default, 0, true)}, 2)});
  ExpectError("EnemyActionCardTable is Empty ,ID:7777");
  EXPECT_EQ(Attacks(5), "");
  // The timer restarts at ticks 2 and 4 even though no card was found, which leaves 1.
  EXPECT_EQ(Foe().AccumulateTicks, 1);
}

TEST_F(EnemyTest, EnemiesPickAmongTheirLivingAllies) {
  Start(3);
  const auto picks = [&](Whom condition) {
    std::set<Enemy*> picked;
    for (int i = 0; i < 30; ++i) picked.insert(battle.ConditionTargetSelect(condition, &Foe(1)));
    return picked;
  };
  Foe(2).HP = 0;
  EXPECT_EQ(picks(Whom::RandomWithSelf), (std::set{&Foe(0), &Foe(1)}));
  EXPECT_THAT(picks(Whom::RandomWithoutSelf), ElementsAre(&Foe(0)));
  // The fallen enemy's 0 HP is ignored, and at equal HP the chooser takes itself.
  EXPECT_THAT(picks(Whom::LowestHp), ElementsAre(&Foe(1)));
  Foe(0).HP = 99;
  EXPECT_THAT(picks(Whom::LowestHp), ElementsAre(&Foe(0)));
  Foe(0).HP = 0;
  // With no living ally left, the chooser falls back on itself.
  EXPECT_THAT(picks(Whom::RandomWithoutSelf), ElementsAre(&Foe(1)));
}

}  // namespace
}  // namespace battle
