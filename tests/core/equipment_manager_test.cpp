/*
 * Tries out how equipment is kept, scored, enhanced and worn. The fixture loads a few rows and a
 * large purse; Own puts a piece into the record's inventory, and Wear also hangs the same object
 * in the hero's slot. An enhancement then takes coins and materials from that shared state, and
 * raises the level, leaves it, or removes the piece from both the inventory and the hero.
 */
#include "core/equipment_manager.h"

#include <map>

#include "support/player_test.h"

namespace core {
namespace {

using enum EquipmentEnhanceState;
using tables::EquipmentType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Equipment : public test::PlayerTest {
 protected:
  static constexpr int kSword = 1, kOre = 2, kRichOre = 3, kPhone = 4;

  Equipment() {
    UseTables(
        {{"Equipment",
          {"Id=1, EquipmentType=Weapon, AdditionalATK=19", "Id=2, AdditionalATK=10", "Id=3, AdditionalATK=9000",
           "Id=4, EquipmentType=Phone, EquipmentAbility=SwitchPhone|2",
           "Id=5, EquipmentType=Armor, AdditionalMAXHP=50, AdditionalATK=10, LevelATK=2",
           "Id=6, AdditionalLUK=25, LevelHUM=2", "Id=7, EquipmentType=Lens, EquipmentAbility=SkillLevelPlusOne|12",
           "Id=8, EquipmentType=Accessory, EquipmentAbility=SkillLevelPlusTwo|12"}},
         {"PlayerRune", {"Id=1, SkillID=1"}},
         {"PlayerSkill", {"Id=1"}},
         {"PhoneEquipment", {"2,4,5,0,0,5,6,1,1"}},
         {"DailyQuest",
          {"Id=1, Type=EnhanceEquipSuccess", "Id=2, Type=EnhanceWithEquip",
           "Id=3, Type=EnhanceWithOre, EquipmentTargetID=3", "Id=4, Type=GatherEquipment, EquipmentTargetID=3"}}});
    Record().Coin = 1'000'000;
  }

  EquipmentPtr Own(int id, int level = 0) {
    const auto piece = std::make_shared<PlayerEquipment>(id);
    piece->level = level;
    smith.AddEquipment(piece, 1);
    return piece;
  }
  EquipmentPtr Wear(int id) { return Hero().EquipmentDic[PlayerEquipment(id).data()->EquipmentType] = Own(id); }

  EquipmentManager& smith = EquipmentManager::Get();
};

TEST_F(Equipment, SeveralPiecesAreSeparateEntriesAndMarkTheirSlot) {
  Own(kOre);
  EXPECT_FALSE(Player().IsEquipmentEmpty());
  smith.AddNewEquipment(kSword, 2);
  smith.Inventory()[1]->level = 5;
  EXPECT_EQ(smith.Inventory()[2]->level, 0);
  // The keys are inventory positions: the ore holds 0, so the swords are 1 and 2.
  EXPECT_THAT(smith.GetEquipmentListByType(EquipmentType::Weapon),
              ElementsAre(Pair(1, smith.Inventory()[1]), Pair(2, smith.Inventory()[2])));
  EXPECT_TRUE(Player().GetIsNewEquipment(EquipmentType::Weapon));
  EXPECT_FALSE(Player().GetIsNewEquipment(EquipmentType::Armor));
  // A sword is now held for a slot that stands empty; the ore alone did not count.
  EXPECT_TRUE(Player().IsEquipmentEmpty());
  Wear(kSword);
  EXPECT_FALSE(Player().IsEquipmentEmpty());
}

TEST_F(Equipment, TheScoreGrowsWithTheLevelAndRoundsHalvesToEven) {
  // Level 3 makes the ATK 10 + 2 × 3 = 16 and the 50 HP count as 10, so a score of 26 costs 2600.
  // Below, 12.5 rounds to 12 and 13.5 to 14.
  EXPECT_EQ(smith.GetEnchantCost(Own(5, 3)), 2600);
  EXPECT_EQ(smith.GetEquipmentAbility(Own(6, 0)), 12);
  EXPECT_EQ(smith.GetEquipmentAbility(Own(6, 1)), 14);
}

TEST_F(Equipment, TheOddsFollowTheMaterialsWorthAndTheTargetsLevel) {
  struct Case {
    int ores, level;
    float success, noChange, fail;
  };
  // At level 0 an ore adds a quarter to the success, capped at 1, and the rest is no change. Level
  // 1 halves both shares and gives the other half to failure. Without material the failure is
  // certain.
  for (const Case& c :
       {Case{0, 0, 0, 0, 1}, {2, 0, 0.5, 0.5, 0}, {2, 1, 0.25, 0.25, 0.5}, {3, 0, 0.75, 0.25, 0}, {6, 0, 1, 0, 0}}) {
    EXPECT_THAT(smith.GetEnhanceProbability(std::vector(c.ores, Own(kOre)), Own(kSword, c.level)),
                ElementsAre(Pair(Success, c.success), Pair(NoChange, c.noChange), Pair(Fail, c.fail)));
  }
}

TEST_F(Equipment, AttemptsEndAsTheOddsSayAndAlwaysUseUpTheMaterial) {
  std::map<EquipmentEnhanceState, int> results;
  for (int i = 0; i < 400; ++i) {
    Record().EquipmentInvetory.clear();
    const EquipmentPtr sword = Own(kSword, 1);
    const EquipmentEnhanceState result = smith.EnhanceEquipment(sword, {Own(kOre), Own(kOre)});
    ++results[result];
    ASSERT_EQ(sword->level, result == Success ? 2 : 1);
    ASSERT_EQ(smith.Inventory(), std::vector(result == Fail ? 0 : 1, sword));
  }
  // The odds are a quarter and a half, so 100 and 200 of 400; a margin of 35 is at least 3.5
  // standard deviations, which makes a chance miss rare.
  EXPECT_NEAR(results[Success], 100, 35);
  EXPECT_NEAR(results[Fail], 200, 35);
  EXPECT_EQ(Record().Coin, 1'000'000 - 400 * 1900);
}

TEST_F(Equipment, ASuccessCostsThePriceShownAndCountsForQuests) {
  // Listed before the first piece is made, because Own already counts for the gathering quest.
  Record().DailyQuestList = {{1, 1}, {2, 1}, {3, 1}, {4, 1}};
  const EquipmentPtr armor = Own(5, 8);
  const std::vector ores = {Own(kRichOre), Own(kRichOre)};
  Record().Coin = 3599;
  // One coin short of 3600. Fail is returned here too, so the result alone does not tell that the
  // piece is lost.
  EXPECT_EQ(smith.EnhanceEquipment(armor, ores), Fail);
  EXPECT_EQ(smith.Inventory().size(), 3u) << "without the coins nothing happens";

  Record().Coin = 3600 + 3800;
  EXPECT_EQ(smith.EnhanceEquipment(armor, ores), Success);
  EXPECT_EQ(Record().Coin, 3800);
  EXPECT_EQ(smith.EnhanceEquipment(armor, {Own(kRichOre), Own(kSword), Own(kSword)}), Success);
  EXPECT_EQ(armor->level, 9);
  EXPECT_THAT(smith.Inventory(), ElementsAre(armor));
  std::vector<int> progress;
  for (const auto& quest : Record().DailyQuestList) progress.push_back(quest.Progress);
  // Two successes; one attempt with swords, counted once for the pair; three rich ores used and
  // three gathered.
  EXPECT_THAT(progress, ElementsAre(2, 1, 3, 3));
}

TEST_F(Equipment, AFailureTakesOffOnlyTheVeryPieceAndAPhoneWithoutAsking) {
  const EquipmentPtr phone = Wear(kPhone);
  Hero().EquipRune(405, MakePlayerCard(1));
  EXPECT_EQ(smith.EnhanceEquipment(Own(kPhone), {}), Fail);
  EXPECT_TRUE(Hero().CheckEquipmentExist(EquipmentType::Phone));

  // No material makes the failure certain. Losing the worn phone also clears the rune placed on
  // it.
  EXPECT_EQ(smith.EnhanceEquipment(phone, {}), Fail);
  EXPECT_TRUE(Hero().EquipmentDic.empty());
  EXPECT_TRUE(Hero().EquipedRune.empty());
  EXPECT_THAT(smith.Inventory(), IsEmpty());
  EXPECT_THAT(screens.texts, IsEmpty());
}

TEST_F(Equipment, WornPiecesRaiseTheLevelOfTheirOwnSkill) {
  Wear(7);
  Wear(8);
  Own(8);
  // 1 + 2 from the worn pieces; the second accessory lies in the inventory and adds nothing.
  EXPECT_EQ(Player().GetAdditionSkillLevelByEquipment(12), 3);
  EXPECT_EQ(Player().GetAdditionSkillLevelByEquipment(13), 0);
}

TEST_F(Equipment, OnlyTheFreeSlotsOfTheWornPhoneKeepTheirRunes) {
  const CardPtr kept = MakePlayerCard(1);
  Hero().EquipRune(405, kept);
  for (int slot : {506, 604}) Hero().EquipRune(slot, MakePlayerCard(1));
  Wear(kPhone);
  Player().SyncPhoneWithEquipedRune();
  EXPECT_THAT(Hero().EquipedRune, ElementsAre(Pair(405, kept)));
}

}  // namespace
}  // namespace core
