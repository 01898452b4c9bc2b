/*
 * Follows items into the bag and through their use. UseLists runs first in each test: it loads the
 * item rows and the two draw lists, as the box and the ticket refer to row 1 of theirs. Using an
 * item goes through the bag manager, which changes the shared record and hero and passes what was
 * won to the recorded screens. The tests compare the two sides.
 */
#include <set>

#include "core/gacha_manager.h"
#include "core/item_bag_manager.h"
#include "support/player_test.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

class ItemBag : public test::PlayerTest {
 protected:
  static constexpr int kTea = 5, kScroll = 15, kBox = 41, kTicket = 2001;

  // The box draws from `prizes` and the ticket from `runes`.
  void UseLists(const QString& prizes, const QString& runes) {
    // Prizes come in fours, of kind, id, quantity and weight, and runes in threes, of id, copies
    // and weight.
    UseTables(
        {{"Item",
          {"Id=5, FunctionType=Stage, ImageName=tea", "Id=15, FunctionType=ResetAttribute",
           "Id=41, FunctionType=NormalGacha, GachaReferenceID=1", "Id=2001, FunctionType=Gacha, GachaReferenceID=1"}},
         {"NormalGacha", {"1," + prizes}},
         {"Gacha", {"1," + runes}},
         {"Equipment", {"Id=1, EquipmentType=Weapon, ImageName=sword"}},
         {"PlayerRune", {"Id=1, SkillID=1, RuneImage=spark", "Id=2, SkillID=1", "Id=3, SkillID=1"}},
         {"PlayerSkill", {"Id=1"}},
         {"DailyQuest", {"Id=1, Type=CostItem, ItemTargetID=5"}}});
  }

  ItemBagManager& bag = ItemBagManager::Get();
};

TEST_F(ItemBag, ConsumingMoreThanIsHeldTakesNothingButStillCountsForQuests) {
  UseLists("-1", "-1");
  Record().DailyQuestList = {{1, 1}};
  bag.AddItem(kTea, 3);
  bag.AddItem(kBox, 0);
  bag.AddItem(kTea, -4);
  EXPECT_THAT(bag.Bag(), ElementsAre(Pair(kTea, 3)));
  bag.AddItem(kTea, -3);
  EXPECT_TRUE(bag.Bag().empty());
  // The refused -4 counts 4 and the granted -3 counts 3, while adding counts nothing.
  EXPECT_EQ(Record().DailyQuestList[0].Progress, 7);
}

TEST_F(ItemBag, ListsByFunctionPassOverUnknownItems) {
  UseLists("-1", "-1");
  Record().ItemBag = {{404, 1}, {kBox, 2}, {kTea, 3}};
  EXPECT_THAT(bag.GetFunctionTypeItem(tables::ItemFunctionType::Stage), ElementsAre(Pair(kTea, 3)));
}

TEST_F(ItemBag, TheResetScrollIsUsedUpAndGivesThePointsBack) {
  UseLists("-1", "-1");
  Hero().Level = 12;
  EXPECT_FALSE(bag.OnUseItem(kScroll, true));
  EXPECT_EQ(Hero().UnallocatedPoint, 0);
  bag.AddItem(kScroll, 2);
  EXPECT_TRUE(bag.OnUseItem(kScroll, true));
  // Level 12 has given 12 - 1 = 11 points, and they are free again.
  EXPECT_EQ(Hero().UnallocatedPoint, 11);
  EXPECT_EQ(bag.CheckItemQuantity(kScroll), 1);
  EXPECT_THAT(screens.updatedPages, ElementsAre(UITAG::ItemBag));
}

TEST_F(ItemBag, ABoxShowsItsPrizeAndCallsBackWhenThePopupCloses) {
  UseLists("Item,5,2,1", "-1");
  bag.AddItem(kBox, 2);
  bool wasCalled = false;
  bag.OnUseItem(kBox, false, [&] { wasCalled = true; });
  // The prize is in the bag before the popup closes; the callback is what waits.
  EXPECT_THAT(bag.Bag(), ElementsAre(Pair(kBox, 1), Pair(kTea, 2)));
  EXPECT_THAT(screens.rewards, ElementsAre(RewardLine{RewardLine::Kind::Item, "tea", 2}));
  EXPECT_FALSE(wasCalled);
  screens.closeRewards();
  EXPECT_TRUE(wasCalled);
}

TEST_F(ItemBag, OpeningAllBoxesShowsOneLineAPictureWithWhatWasGranted) {
  using enum RewardLine::Kind;
  UseLists("Item,5,2,1,Equipment,1,2,1,Skill,1,3,1,None,0,9,1", "-1");
  // Sixty draws from four equal prizes all but guarantee that each kind turns up, which the exact
  // list of lines needs. The empty prize gets no line, and the amounts are random, so they are
  // compared with what the player now holds.
  bag.AddItem(kBox, 60);
  bag.OnUseItemAll(kBox);
  EXPECT_EQ(bag.CheckItemQuantity(kBox), 0);
  EXPECT_THAT(screens.rewards,
              UnorderedElementsAre(RewardLine{Item, "tea", bag.CheckItemQuantity(kTea)},
                                   RewardLine{Equipment, "sword", static_cast<int>(Record().EquipmentInvetory.size())},
                                   RewardLine{Rune, "spark", Hero().GetCardFromPool(1)->Count}));
}

TEST_F(ItemBag, ATicketOffersThreeDifferentRunesAndStaysUntilOneIsChosen) {
  UseLists("-1", "1,1,90,2,1,9,3,1,1");
  bag.AddItem(kTicket, 1);
  bag.OnUseItem(kTicket, false);
  std::set<int> offered;
  // A set drops repeats, so three entries prove three different runes in spite of the weights 90,
  // 9 and 1.
  for (const CardPtr& card : screens.runeChoice) offered.insert(card->ID);
  EXPECT_THAT(offered, ElementsAre(1, 2, 3));
  EXPECT_EQ(bag.CheckItemQuantity(kTicket), 1);
  EXPECT_THAT(Hero().CardPool, IsEmpty());
}

TEST_F(ItemBag, OpeningAllTicketsDrawsOneRuneForEach) {
  UseLists("-1", "1,3,1");
  bag.AddItem(kTicket, 4);
  bag.OnUseItemAll(kTicket);
  EXPECT_TRUE(bag.Bag().empty());
  EXPECT_EQ(Hero().GetCardFromPool(1)->Count, 12);
  // The screen lists four draws of rune 1, while the pool got 4 × 3 = 12 copies.
  EXPECT_THAT(screens.runeRewards, ElementsAre(Pair(1, 4)));
}

TEST_F(ItemBag, ADrawWithNothingToPickGivesNothing) {
  UseLists("Item,5,1,0", "1,1,5,2,1,0");
  // Rune 2 has weight 0. With the flag set the draw does not repeat rune 1 and ends after one
  // card; without it rune 1 fills all three.
  EXPECT_EQ(GachaManager::Get().DrawRune(1, 3, true, 0).size(), 1u);
  EXPECT_EQ(GachaManager::Get().DrawRune(1, 3, false, 0).size(), 3u);
  EXPECT_FALSE(GachaManager::Get().DrawRuneDirectly(1, 1));

  bag.AddItem(kBox, 1);
  // The box is used up although its one prize has weight 0.
  EXPECT_TRUE(bag.OnUseItem(kBox, false));
  EXPECT_TRUE(bag.Bag().empty());
  EXPECT_THAT(screens.rewards, IsEmpty());
}

}  // namespace
}  // namespace core
