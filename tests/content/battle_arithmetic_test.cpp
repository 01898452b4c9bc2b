// The battle's arithmetic on the shipped runes, states and enemies: hits, cuts, knockouts and the whole numbers that
// the tables' own steps make.
#include <QRegularExpression>
#include <cstdint>
#include <set>
#include <vector>

#include "battle/audience_manager.h"
#include "battle/battle_manager.h"
#include "content/shipped_content.h"
#include "core/global_define.h"
#include "engine/clock.h"

namespace {

using battle::Targets;
using tables::BattleStateEffectType;
using tables::CharacterType;

// Enemy ids, as Start takes them in the first half of each pair.
constexpr int kCupid = 5;
constexpr int kRabbit = 1;
constexpr int kNever = 1'000'000;  // ticks

// Player skills.
constexpr int kStickBonk = 1;
constexpr int kDoubleTap = 2;
constexpr int kNoU = 24;
constexpr int kLagSpike = 26;
constexpr int kSpamClick = 3;
constexpr int kBanHammer = 5;
constexpr int kCloutLeech = 11;
constexpr int kThickSkin = 28;
constexpr int kLuckySocks = 33;
constexpr int kInstantReplay = 104;  // does nothing of its own
constexpr int kBlessingOfStreaks = 5007;
constexpr int kSkipAhead = 9002;
// Enemy skills.
constexpr int kPounce = 1;
constexpr int kZap = 7;
constexpr int kLoveArrow = 8;
constexpr int kWaterBalloon = 14;
constexpr int kPileOn = 10;
constexpr int kHuddle = 32;
constexpr int kOneMoreThing = 39;
// Others.
constexpr int kHighlightReel = 105;
// Battle state ids, as AddBattleState takes them.
constexpr int kFlamed = 21;
constexpr int kHeartache = 41;
constexpr int kOnFire = 43;
// Ids of the words that float up in place of a number when a hit costs nothing.
constexpr int kBlockedText = 109;
constexpr int kDodgedText = 110;

// Drives a BattleManager by hand: a test starts a battle, queues one skill at a time through
// HeroPlays or FoePlays, and reads the result from the characters and from the messages gathered
// in `shown`.
class ShippedBattle : public test::ShippedContent {
 protected:
  // Binds to the record's own character, so what a test sets on the hero is what the battle works
  // with. The base class is built first, so the record is there by now.
  ShippedBattle() : hero(core::Record().playerCharacter) {
    hero.characterType = CharacterType::Player;
    hero.Level = 1;
  }

  // A battle against enemies given by id and level, which act only when told to.
  void Start(const std::vector<std::pair<int, int>>& foes) {
    battle::Enemies enemies;
    for (const auto& [id, level] : foes) enemies.push_back(std::make_shared<battle::Enemy>(id, level));
    // Stands in for the audience, with the sensation held at 50, so that no viewers take part in
    // the sums.
    battle.ChangeAudienceStateCallback = [](const auto&) {};
    battle.CheckAudienceStateCallback = [](const auto&) {};
    battle.TranslateSensation = [](int, const auto&) {};
    battle.GetCurrentSensation = [] { return 50; };
    battle.CheckDonate = [](const auto&) {};
    // Fills up to the maximum as it is now, so a test that changes MaxHp does it before Start.
    hero.HP = hero.FinalMAXHP();
    battle.Init(hero, enemies, core::Record(), {}, 0, false);
    // Drops whatever Init has queued, so that the first action to resolve is the test's own.
    battle.skillQueue.clear();
    // Puts each enemy's own turn a million ticks away, far beyond any wait in these tests.
    for (const auto& enemy : battle.enemyCharacter) enemy->BattleTicks = kNever;
  }

  battle::Enemy& Foe(int index = 0) { return *battle.enemyCharacter.at(index); }

  // Resolves one action at once and keeps what it showed.
  void Act(core::Character& user, Targets targets, const tables::SkillTableData& skill, int level,
           battle::Cards supports = {}) {
    // The queue holds pointers to the user and the skill, so callers pass a row that lives in the
    // tables and not a temporary copy.
    battle.skillQueue.push_back({&user, std::move(targets), &skill, level, std::move(supports)});
    // Runs one update without moving the clock, so no time passes for states that count it.
    Wait(0);
  }
  void HeroPlays(int skill, int level, battle::Cards supports = {}) {
    const auto& row = all._PlayerSkillTable.at(skill);
    // A skill aimed at enemies goes to the first foe alone, however many were started.
    Act(hero, row.Target == CharacterType::Player ? Targets{&hero} : Targets{&Foe()}, row, level, std::move(supports));
  }
  void FoePlays(int skill, int level, int foe = 0) {
    const auto& row = all._EnemySkillTable.at(skill);
    // An enemy skill that is not aimed at the player lands on the foe that uses it, as a huddle
    // does.
    Act(Foe(foe), {row.Target == CharacterType::Player ? &hero : &Foe(foe)}, row, level);
  }

  // The clock moves first, so that the update sees the new time. The events are then copied out
  // and cleared, so that the next call does not collect them twice.
  void Wait(float seconds) {
    engine::AdvanceClock(seconds);
    battle.BattleUpdate();
    shown.insert(shown.end(), battle.updateQueue.begin(), battle.updateQueue.end());
    battle.updateQueue.clear();
  }

  // The floating messages as the screen words them.
  QStringList Messages() const {
    QStringList texts;
    for (const auto& event : shown) {
      if (event.Type != battle::UpdateType::BattleMessage) continue;
      // A loss is stored as a positive number and shown with a minus: 5 becomes "-5". At 0 the
      // words in StringParam are shown instead, such as the one for a blocked hit.
      texts << (event.FloatParam != 0 ? QString::number(-event.FloatParam) : event.StringParam);
    }
    return texts;
  }

  core::CardPtr Support(int id, int level) {
    return std::make_shared<core::ActionCard>(all._PlayerActionCardTable.at(id), level, CharacterType::Player);
  }

  QString Blocked() const { return all.GetLocaliztionText(kBlockedText); }

  core::Character& hero;
  battle::BattleManager battle;
  // Grows over the whole test, and Start does not empty it, so a test clears it before the
  // messages it wants to count.
  std::vector<battle::UpdateQueueData> shown;
};

TEST_F(ShippedBattle, ACutLargerThanTheHitStopsItAndGivesNoShield) {
  hero.DEF = 10;
  Start({{kCupid, 10}});
  HeroPlays(kThickSkin, 5);
  // Leaves out what playing the skin showed, so that only the two enemy skills are counted below.
  shown.clear();
  FoePlays(kLoveArrow, 11);
  FoePlays(kPileOn, 11);
  EXPECT_EQ(hero.block, 0);
  EXPECT_EQ(hero.HP, hero.FinalMAXHP());
  // The two skills together make four hits, and each of them has to read as blocked.
  EXPECT_EQ(Messages(), QStringList(4, Blocked()));
  // The rest of the hit stands: the arrow still breaks the heart.
  EXPECT_TRUE(hero.CheckBattleStateByType(BattleStateEffectType::Damage));

  // A huddled enemy's own burn is cut the same way.
  Start({{kRabbit, 0}});
  FoePlays(kHuddle, 21);
  Foe().AddBattleState(kFlamed, 1);
  // Read once the burn is laid but before the second huddle, the action on which the burn would
  // cost HP.
  const float hp = Foe().HP;
  FoePlays(kHuddle, 21);
  EXPECT_EQ(Foe().block, 0);
  EXPECT_EQ(Foe().HP, hp);
}

TEST_F(ShippedBattle, AHitThatGetsThroughByLessThanAPointShowsItWasStopped) {
  Start({{kCupid, 10}});
  HeroPlays(kThickSkin, 1);  // 2.6 off every hit
  shown.clear();
  FoePlays(kLoveArrow, 11);  // 3
  // 3 - 2.6 leaves 0.4, which is less than a point: no HP goes, and the message is the word for a
  // blocked hit and not a number.
  EXPECT_EQ(hero.HP, hero.FinalMAXHP());
  EXPECT_EQ(Messages(), QStringList{Blocked()});
}

TEST_F(ShippedBattle, OnARollPaysOnceForEachKnockout) {
  // The skill played, the runes that support it, and the mana that the hero must hold afterwards.
  const struct {
    int skill;
    std::vector<int> supports;
    int mana;
  } cases[] = {{kDoubleTap, {}, 1}, {kSpamClick, {}, 1}, {kSpamClick, {kHighlightReel}, 2}};
  // The mana is a total and not a gain, so the cases count on Start bringing it back to none: the
  // first ends at 1 and the second expects 1 again.
  for (const auto& [skill, supports, mana] : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << skill << ", " << supports.size() << " supports");
    Start({{kRabbit, 0}});
    HeroPlays(kBlessingOfStreaks, 1);
    // At 1 HP a hit that costs a single point is a knockout.
    Foe().HP = 1;
    battle::Cards cards;
    for (int id : supports) cards.push_back(Support(id, 1));
    HeroPlays(skill, 1, cards);
    EXPECT_TRUE(Foe().IsDead());
    EXPECT_EQ(hero.Mana, mana);
  }

  // One more thing: the enemy stands at 1 HP, so nobody was knocked out.
  Start({{kRabbit, 0}});
  HeroPlays(kBlessingOfStreaks, 1);
  FoePlays(kOneMoreThing, 1);
  HeroPlays(kSkipAhead, 1);
  // Shows that the enemy was left standing, without which the empty mana below would prove
  // nothing.
  EXPECT_EQ(Foe().HP, 1);
  EXPECT_EQ(hero.Mana, 0);
}

// A burn is no attacker: a strike-back state answers only somebody else's hit.
TEST_F(ShippedBattle, NobodyStrikesBackAtThemself) {
  // Gives the HP that the hero loses to the burn in one action. The two runs differ only in the
  // strike-back state.
  const auto burnWith = [&](bool strikesBack) {
    Start({{kRabbit, 0}});
    if (strikesBack) HeroPlays(kNoU, 1);
    // Laid after kNoU is played, so that only the action below can set the burn off.
    hero.AddBattleState(kFlamed, 1);
    const float hp = hero.HP;
    Act(hero, {&hero}, all._PlayerSkillTable.at(kInstantReplay), 1);
    return hp - hero.HP;
  };
  const float burn = burnWith(false);
  // Were the burn to cost nothing, the comparison below would hold without testing anything.
  EXPECT_GT(burn, 0);
  EXPECT_EQ(burnWith(true), burn);
}

// Hot Hand is for the hero's blows on others: a heartache or a fire of the hero's own burns at its plain rate.
TEST_F(ShippedBattle, LuckySocksTripleOnlyTheHerosBlowsOnOthers) {
  const auto lost = [](float before, float after) { return int(before - after); };
  for (int burn : {kHeartache, kOnFire}) {
    SCOPED_TRACE(testing::Message() << "burn " << burn);
    Start({{kRabbit, 0}});
    // Enough HP for the foe to stand through all forty blows.
    Foe().HP = Foe().MaxHp = 100'000;
    HeroPlays(kLuckySocks, 1);
    // A set keeps each amount once, so forty rounds shrink to the different losses that came up.
    std::set<int> burns, blows;
    for (int i = 0; i < 40; ++i) {
      hero.AddBattleState(burn, 1);
      // Filled up again each round, so that the loss is measured from the maximum and earlier
      // burns do not add up.
      hero.HP = hero.FinalMAXHP();
      Act(hero, {&hero}, all._PlayerSkillTable.at(kInstantReplay), 1);
      burns.insert(lost(hero.FinalMAXHP(), hero.HP));
      const float hp = Foe().HP;
      HeroPlays(kStickBonk, 1);
      blows.insert(lost(hp, Foe().HP));
    }
    EXPECT_THAT(burns, testing::ElementsAre(2));
    // Over forty rounds both the plain and the tripled blow have to come up, and nothing else. The
    // set is ordered, so its first entry is the plain blow and its last the tripled one.
    ASSERT_EQ(blows.size(), 2u);
    EXPECT_EQ(*blows.rbegin(), 3 * *blows.begin());
  }
}

// Soaked, the hero takes a zap at double, and the lag that it got through still dodges the next blow.
TEST_F(ShippedBattle, AZapThroughTheLagLeavesItsDodge) {
  Start({{kRabbit, 0}});
  HeroPlays(kLagSpike, 1);
  FoePlays(kWaterBalloon, 1);
  // The balloon is dodged, as its one message says, and yet soaks the hero. The zap below needs
  // that state.
  ASSERT_TRUE(hero.CheckBattleStateByType(BattleStateEffectType::Humid));
  const QString dodged = all.GetLocaliztionText(kDodgedText);
  EXPECT_EQ(Messages(), QStringList{dodged});

  shown.clear();
  FoePlays(kZap, 1);
  FoePlays(kPounce, 1);
  ASSERT_EQ(Messages().size(), 2);
  EXPECT_LT(hero.HP, hero.FinalMAXHP());
  // The difference is negative, just as the message words a loss: 12 HP down from the maximum
  // reads "-12".
  EXPECT_EQ(Messages().at(0), QString::number(int(hero.HP - hero.FinalMAXHP())));
  EXPECT_EQ(Messages().at(1), dodged);
  // The pounce has used the dodge up, while the zap before it had not.
  EXPECT_FALSE(hero.CheckBattleStateByType(BattleStateEffectType::Dodge));
}

// A state's value at a level in thousandths, worked out in whole numbers from the table as it is written.
std::int64_t ExactThousandths(const tables::BattleStateTableData& row, int level) {
  // Rounding to whole thousandths drops the float's tail, so a listed 2.6 becomes exactly 2600.
  const auto at = [&](int listed) { return std::llround(double(row.Effect.at(listed)) * 1000); };
  if (level < int(row.Effect.size())) return at(level);
  // Past the list, each level adds the step from 3 to 4. With 2.0 and 2.6 listed there, level 6
  // gives 2600 + 600 × 2 = 3800.
  return at(4) + (at(4) - at(3)) * (level - 4);
}

TEST_F(ShippedBattle, StatesActWithTheWholeFiguresThatTheirTablesMakeAndSayThem) {
  using Effect = BattleStateEffectType;
  const auto& doNothing = all._PlayerSkillTable.at(kInstantReplay);
  // With every attribute at 0, only the state's own figure is left to act.
  hero.ATK = hero.DEF = hero.INT = hero.LUK = hero.CHR = hero.HUM = 0;
  hero.MaxHp = 1000;
  Start({{kRabbit, 0}});
  int checked = 0;
  for (const auto& [id, row] : all._BattleStateTable) {
    const Effect type = row.EffectType;
    const bool heals = type == Effect::HealOverTerm;
    const bool onTime = type == Effect::DamageWhenEnding;
    // Passes over the states that do not change HP by a figure of their own.
    if (!heals && !onTime && type != Effect::Damage && type != Effect::Burning && type != Effect::TrueDamage) continue;
    for (int level = 1; level <= 30; ++level) {
      SCOPED_TRACE(testing::Message() << "state " << id << ", level " << level);
      // The whole division drops the fraction: 3800 thousandths act as 3 points.
      const int expected = int(ExactThousandths(row, level) / 1000);
      hero.battleState.clear();
      // A heal starts at 1 HP to have room to rise, a loss at the full 1000.
      hero.HP = heals ? 1 : 1000;
      hero.AddBattleState(id, level);
      // The figure has to stand by itself in the text: 3 is not found within 13 or 30.
      EXPECT_TRUE(QRegularExpression(QString("(^|\\D)%1(\\D|$)").arg(expected))
                      .match(hero.battleState.front()->Description())
                      .hasMatch())
          << qPrintable(hero.battleState.front()->Description());
      if (onTime) {
        // This kind acts when its time is up, so the clock goes one tick beyond its length. The
        // other kinds act when their bearer does, for which a skill that does nothing is enough.
        Wait(core::GlobalDefine::SecondPerTick * float(row.TickTime + 1));
      } else {
        Act(hero, {&hero}, doNothing, 1);
      }
      EXPECT_EQ(heals ? hero.HP - 1 : 1000 - hero.HP, expected);
      ++checked;
    }
  }
  // Guards against the filter above letting nothing through: at least eight states have to pass
  // all thirty levels.
  EXPECT_GE(checked, 8 * 30);
}

TEST_F(ShippedBattle, FloatProductsNeitherLoseNorGainAPoint) {
  hero.MaxHp = 300;
  Start({{kRabbit, 0}});
  Foe().HP = Foe().MaxHp = 1000;

  hero.ATK = 30;  // 2.1 × 30 + 14
  HeroPlays(kBanHammer, 1);
  // 63 + 14 = 77. In floats 2.1 × 30 need not come to exactly 63, and cutting a product just below
  // it would lose a point.
  EXPECT_EQ(Foe().HP, 1000 - 77);

  hero.ATK = 70;  // 1.2 × 70 + 16 = 100, of which 30 % rounded up comes back
  hero.HP = 100;
  HeroPlays(kCloutLeech, 4);
  EXPECT_EQ(Foe().HP, 1000 - 77 - 100);
  // 30 % of 100 is 30. A float product just above that would be rounded up to 31 and heal a point
  // too many.
  EXPECT_EQ(hero.HP, 130);
}

TEST_F(ShippedBattle, TheAudiencesSharesNeitherLoseNorGainAPoint) {
  auto& subscribers = core::Record().SubscriberTypeDic;
  battle::AudienceManager audience;

  // Nine to one gives the single viewer a share of 0.1.
  subscribers = {{tables::SubscriberType::Fan, 9}, {tables::SubscriberType::Normal, 1}};
  audience.ConsumeSensationalPoint(0);  // 5 × 0.1 = 0.5, to the even 0
  EXPECT_EQ(audience.sensationalPoint, 50);

  subscribers = {{tables::SubscriberType::Anti, 3}, {tables::SubscriberType::Normal, 16}};
  audience.Donate(95);  // 3/19 of 95 is 15
  EXPECT_EQ(audience.DonationCount, 80);

  audience.ViewerCount = 1024;  // 1024 ^ 0.3 = 8
  core::Player().subscriberEarnPerBattle = core::Record().NewSubscriberBound() / 3;
  // The gain is read as a difference, because the counter was set beforehand.
  const int before = core::Player().subscriberEarnPerBattle;
  audience.CheckLevelEnd(true);
  EXPECT_EQ(core::Player().subscriberEarnPerBattle - before, 8);
}

}  // namespace
