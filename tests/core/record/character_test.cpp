/*
 * Checks how the hero's attributes, battle states, rune board and card costs are worked out, on
 * the record that RecordTest installs and on tables of a few rows. One fixture lays items and
 * states on the hero and reads the final values back. The other puts cards into the pool and on
 * the board, links supports to skills, and answers the question that a phone change raises. Both
 * load their tables in the constructor, so a test body can look rows up at once.
 */
#include "core/presenter.h"
#include "core/record/record_test.h"

namespace core {
namespace {

using tables::EquipmentType;
using testing::ElementsAre;
using Effect = tables::BattleStateEffectType;

class Combatant : public RecordTest {
 protected:
  Combatant() {
    test::LoadTables({
        {"Equipment", {"Id=1, EquipmentType=Weapon, AdditionalATK=10, LevelATK=2, AdditionalMAXHP=40"}},
        {"Item",
         {"Id=1, attackStageExtend=4, FanSubscriberExtend=5", "Id=2, attackStageExtend=1, TechSubscriberExtend=2"}},
        {"BattleState",
         {"Id=1, EffectType=Perseverance, StateConsumeType=Times, CastTimes=1, Effect=1",
          "Id=2, EffectType=AttackBuff, StateConsumeType=Times, ExistType=Stackable, CastTimes=2, Effect=3|4, "
          "DEFMutiplier=1",
          "Id=3, EffectType=DefenceBuff, StateConsumeType=Tick, ExistType=Unique, TickTime=9, Effect=1|2",
          "Id=4, EffectType=Burning, StateConsumeType=Times, CastTimes=4",
          "Id=5, EffectType=Humid, StateConsumeType=Tick, TickTime=10, Effect=5.9",
          "Id=6, EffectType=MAXHPBuff, StateConsumeType=Tick, Effect=20",
          "Id=7, EffectType=ExtraConsume, StateConsumeType=Times, CastTimes=2, Effect=2"}},
    });
  }

  // Resets the parameters first, so that ApplyBuff builds them anew from the states: two calls in
  // a row give an attack of 16 both times, not a growing one.
  static void StartAction() {
    Hero().ResetParam(true);
    Hero().ApplyBuff();
  }
};

TEST_F(Combatant, FinalAttributesAddUpAndHaveAFloor) {
  Record().EquipmentInvetory = {std::make_shared<PlayerEquipment>(1)};
  Hero().Equip(EquipmentType::Weapon, 0);
  // The level is raised on the inventory's piece after the hero put it on, and still counts: 10 +
  // 2 * 3 = 16. Hero and inventory must therefore share one object.
  Record().EquipmentInvetory[0]->level = 3;
  // Attack sums over both items, 4 + 1 = 5, while the subscriber extends end up with the second
  // item's values: no fans and 2 for tech.
  for (int item : {1, 2}) Hero().AddStageTempParam(tables::Tables()._ItemTable.at(item));
  Hero().AddBasicAttribute(BasicParameterType::ATK, 1);  // No point to spend yet.
  Hero().UnallocatedPoint = 1;
  // The one point buys 5 maximum HP, from 60 to 65; the weapon brings the other 40.
  Hero().AddBasicAttribute(BasicParameterType::MAXHP, 1);
  EXPECT_EQ(Hero().FinalAttack(), 3 + 16 + 5);
  EXPECT_EQ(Hero().FinalMAXHP(), 65 + 40);
  EXPECT_EQ(Hero().fanSubscriberExtend, 0);
  EXPECT_EQ(Hero().techSubscriberExtend, 2);

  // Large negative extends show the floors: attack stops at 0, but maximum HP at 1.
  Hero().attackExtend = Hero().MAXHPExtend = -500;
  EXPECT_EQ(Hero().FinalAttack(), 0);
  EXPECT_EQ(Hero().FinalMAXHP(), 1);
  Hero().ResetParam(true);
  Hero().resetStageParam();
  EXPECT_EQ(Hero().FinalAttack(), 19);
}

TEST_F(Combatant, HpMovesInWholePointsAndPerseveranceSavesALifeACast) {
  // Fractions are dropped from each amount before it is applied: 60 - 20 = 40, then 40 + 12 = 52.
  // Healing stops at the maximum of 60.
  Hero().DamageHp(20.9f);
  Hero().HealHp(12.9f);
  EXPECT_EQ(Hero().HP, 52);
  Hero().HealHp(100);
  EXPECT_EQ(Hero().HP, 60);

  Hero().AddBattleState(1, 1);
  // The first two deadly hits leave 1 HP and the third leaves 0. IsDead is asked before each hit,
  // so it also proves that 1 HP is still alive.
  for (float left : {1, 1, 0}) {
    EXPECT_FALSE(Hero().IsDead());
    Hero().DamageHp(999);
    EXPECT_EQ(Hero().HP, left);
  }
  // HP is a float, and less than one whole point already counts as dead.
  Hero().HP = 0.5f;
  EXPECT_TRUE(Hero().IsDead());
}

TEST_F(Combatant, StatesFeedAttributesFromTheNextActionUntilUsedUp) {
  Hero().AddBattleState(2, 1);
  Hero().AddBattleState(2, 2);
  Hero().AddBattleState(3, 1);
  Hero().AddBattleState(3, 2);
  Hero().AddBattleState(7, 1);
  // The stackable attack state is held twice, the unique defence state once, and the surcharge
  // once. Counted without repeats that makes three.
  EXPECT_EQ(Hero().battleState.size(), 4u);
  EXPECT_EQ(Hero().GetNonrepeativeState().size(), 3u);
  EXPECT_EQ(Hero().FinalAttack(), 3);
  EXPECT_EQ(Hero().ConsumeExtend, 2);

  // Each attack state gives its level's Effect plus one times a defence of 3, not the raised 5: 3
  // + 6 + 7 = 16. Its two casts cover two actions. The surcharge already acted when it was laid,
  // so its second use falls on the first action and the next shows 0. The defence state runs on
  // ticks, which no action uses up, and its second level keeps defence at 3 + 2.
  for (const auto& [attack, surcharge] : {std::pair{3 + (3 + 3) + (4 + 3), 2}, {16, 0}, {3, 0}}) {
    StartAction();
    EXPECT_EQ(Hero().FinalAttack(), attack);
    EXPECT_EQ(Hero().ConsumeExtend, surcharge);
    EXPECT_EQ(Hero().FinalDefend(), 5);
  }
}

TEST_F(Combatant, LayingAStateActsAtOnceOnFireWaterAndMaximumHp) {
  Hero().AddBattleState(4, 1);
  Hero().AddBattleState(5, 1);
  // Water laid on fire is spent on it: the humid state is not kept, and the burning state stays in
  // the list with its 4 casts down to 0.
  EXPECT_FALSE(Hero().CheckBattleStateByType(Effect::Humid));
  EXPECT_EQ(Hero().GetBattleStateByType(Effect::Burning)->CastTimes, 0);
  StartAction();
  Hero().AddBattleState(5, 1);
  // The row gives 10 ticks and an Effect of 5.9; 15 is their sum without the fraction.
  EXPECT_EQ(Hero().GetBattleStateByType(Effect::Humid)->TickTime, 15);

  Hero().HP = 30;
  Hero().AddBattleState(6, 1);
  // Maximum HP grows from 60 to 80 without an action in between, and HP keeps its share of it: 30
  // of 60 becomes 40 of 80.
  EXPECT_EQ(Hero().FinalMAXHP(), 80);
  EXPECT_EQ(Hero().HP, 40);
}

class Runes : public RecordTest {
 protected:
  // Stores both answers instead of calling one, so that a test decides when to reply and can reply
  // twice to the same question.
  struct Questions : Presenter {
    void AskQuestion(const QString&, engine::Callback onYes, engine::Callback onNo) override {
      yes = onYes;
      no = onNo;
    }

    engine::Callback yes, no;
  };

  Runes() {
    // In a phone row, each group of four after the id is one cell: row, column, fixed rune and its
    // level. Phone 2 thus has slot 101 free and slot 102 taken by rune 12 at level 4.
    test::LoadTables({
        {"PlayerRune",
         {"Id=1, SkillID=1, Price=100|200|300|400|550", "Id=2, SkillID=2", "Id=11, Type=Support, SkillID=11",
          "Id=12, Type=Support, SkillID=12", "Id=13, Type=Support, SkillID=13"}},
        {"PlayerSkill", {"Id=1, Cost=3", "Id=2, Cost=1"}},
        {"RuneSupport", {"Id=11, CostConstant=1, CostMutiple=200", "Id=12, CostMutiple=150", "Id=13, CostMutiple=100"}},
        {"PhoneEquipment", {"1,1,1,0,0,1,2,0,0,1,3,0,0", "2,1,1,0,0,1,2,12,4"}},
        {"Equipment", {"Id=1, EquipmentType=Phone, EquipmentAbility=SwitchPhone, AbilityParam=2"}},
        {"UIContent", {"312,問,Sure?,问"}},
    });
    Record().EquipmentInvetory = {std::make_shared<PlayerEquipment>(1)};
  }

  static CardPtr Place(int id, int slot) {
    // The pointer is copied out of the pool, so it stays good when later cards make the pool grow.
    const CardPtr card = Hero().CardPool.emplace_back(NewCard(id));
    Hero().EquipRune(slot, card);
    return card;
  }

  engine::Wired<Questions> popup;
};

TEST_F(Runes, ARuneMovesReplacesAndComesOff) {
  const CardPtr first = Place(1, 101), second = Place(2, 102);
  Hero().EquipRune(102, first);
  EXPECT_EQ(Hero().EquipedRune.size(), 1u);
  EXPECT_EQ(first->CurrentEquipSlot, 102);
  EXPECT_EQ(second->CurrentEquipSlot, -1);

  // The earlier calls may have raised the flag, so it is lowered to test this one alone. Equipping
  // a card again in its own slot takes it off.
  saves.flagged = false;
  Hero().EquipRune(102, first);
  EXPECT_TRUE(Hero().EquipedRune.empty());
  EXPECT_EQ(first->CurrentEquipSlot, -1);
  EXPECT_TRUE(saves.flagged);
}

TEST_F(Runes, ASupportServesEverySkillBesideItAndStaysOutOfTheDeck) {
  const CardPtr left = Place(1, 101), support = Place(11, 102), right = Place(2, 103), far = Place(12, 505);
  Place(13, 506);
  Hero().ApplyRuneEffect();
  // The second call must not link the same support twice.
  Hero().ApplyRuneEffect();
  Hero().UpdateCardList();
  EXPECT_THAT(left->SupportList, ElementsAre(support));
  EXPECT_THAT(right->SupportList, ElementsAre(support));
  // Slots 505 and 506 are neighbours, but both hold supports, and a support does not serve another
  // one.
  EXPECT_TRUE(far->SupportList.empty());
  EXPECT_THAT(Hero().CardList, ElementsAre(left, right));
}

TEST_F(Runes, APhonesFixedRuneServesTheLevelWithoutStayingOnTheBoard) {
  // Set directly, because Equip would ask first and wait for an answer.
  Hero().EquipmentDic[EquipmentType::Phone] = Record().EquipmentInvetory[0];
  const CardPtr skill = Place(1, 101);
  // The order matters: the fixed rune must lie on the board while the effects are linked. The
  // skill keeps its link after the rune is taken away.
  Hero().EquipPhoneFixRune();
  Hero().ApplyRuneEffect();
  Hero().RemovePhoneFixRune();
  EXPECT_EQ(skill->SupportList.at(0)->Level, 4);
  EXPECT_EQ(Hero().EquipedRune.size(), 1u);
  EXPECT_TRUE(Hero().CheckRuneRemovable(101));
  // The slot stays locked although the board is empty there by now.
  EXPECT_FALSE(Hero().CheckRuneRemovable(102));
}

TEST_F(Runes, ChangingThePhoneAsksAndClearsTheBoard) {
  int renewed = 0;
  Place(1, 101);
  Hero().Equip(EquipmentType::Phone, 0, [&] { ++renewed; });
  popup.no();
  popup.yes();  // A late tap finds nothing pending.
  EXPECT_EQ(Hero().GetExtendPhoneEquipment(), 1);
  EXPECT_EQ(Hero().EquipedRune.size(), 1u);

  Hero().Equip(EquipmentType::Phone, 0, [&] { ++renewed; });
  popup.yes();
  EXPECT_EQ(Hero().GetExtendPhoneEquipment(), 2);
  EXPECT_TRUE(Hero().EquipedRune.empty());
  EXPECT_EQ(renewed, 1);

  Place(2, 101);
  Hero().Disarm(EquipmentType::Phone);
  // Disarm only asks; the phone stays on until the answer is yes.
  EXPECT_TRUE(Hero().CheckEquipmentExist(EquipmentType::Phone));
  popup.yes();
  EXPECT_FALSE(Hero().CheckEquipmentExist(EquipmentType::Phone));
  EXPECT_TRUE(Hero().EquipedRune.empty());
}

TEST_F(Runes, SupportsAddToTheCostBeforeTheyMultiplyIt) {
  // Constants come first, whatever the order of the supports: {12, 11} gives (3 + 1) * 1.5 = 6.
  // Rune 11 has a constant, and its 200 percent is not applied: 3 + 1 = 4. Two of rune 12 give 3 *
  // 1.5 * 1.5 = 6.75, which becomes 7.
  const std::pair<std::vector<int>, int> cases[] = {{{}, 3}, {{11}, 4}, {{13}, 3}, {{12, 11}, 6}, {{12, 12}, 7}};
  for (const auto& [supports, cost] : cases) {
    const CardPtr card = NewCard(1);
    for (int id : supports) card->AddSupport(NewCard(id));
    EXPECT_EQ(card->Cost(), cost);
  }
}

TEST_F(Runes, LevelsCostMoreCopiesAndCoinsBeyondTheListedOnes) {
  // From level 5 on, the price is the last listed one plus the last step of 150 for each level
  // above 4: level 5 costs 550 + 150 = 700, and level 29 costs 550 + 25 * 150 = 4300. The copies
  // do not rise steadily: 1200 at level 29, but 5 at level 30.
  const std::tuple<int, int, int> cases[] = {{1, 3, 100},      {4, 8, 400},   {5, 8, 700},
                                             {29, 1200, 4300}, {30, 5, 4450}, {64, 11, 9550}};
  for (const auto& [level, copies, price] : cases) {
    EXPECT_EQ(NewCard(1, level)->LevelUpCount(), copies) << level;
    EXPECT_EQ(NewCard(1, level)->GetPrice(), price) << level;
  }
}

TEST_F(Runes, ASavedCardFindsItsRowsOrSaysThatTheyAreGone) {
  ActionCard card;
  card.Owner = tables::CharacterType::Player;
  // A card looks its rows up when asked, so a missing id gives cost 0 and an error, and the
  // failure is not remembered once the id is valid.
  card.ID = 99;
  EXPECT_EQ(card.Cost(), 0);
  ExpectError("Data not exist, _PlayerActionCardTable, ID = 99");
  card.ID = 1;
  EXPECT_EQ(card.Cost(), 3);
}

}  // namespace
}  // namespace core
