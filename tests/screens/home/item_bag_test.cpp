/*
 * Drives the item bag page by taps on named controls and checks the texts, the page on top and the
 * record behind them. Tests that need things add them before Open goes through the menu; the index
 * after "#" then picks an entry, counted from zero.
 */
#include "hero_pages_test.h"
#include "screens/home/ui_item_bag.h"
#include "ui/ui_manager.h"

namespace {

using core::ItemBagManager;
using tables::EquipmentType;

class ItemBagTest : public test::HeroPagesTest {
 protected:
  void Open() { TapAll({"OnClickMenu", "OnClickItembag"}); }
};

TEST_F(ItemBagTest, AnEmptyBagSaysSoAndLeadsBackToTheMenu) {
  Open();
  EXPECT_TRUE(ShowsText(115));
  EXPECT_TRUE(ShowsText(116));
  Tap("OnPressBackButton");
  EXPECT_EQ(TopPage(), "Menu");
}

TEST_F(ItemBagTest, APieceIsWornFromTheBagButOreIsNot) {
  Give(kOre);
  Give(kPan);
  // Both pans have the same id, so this pointer is what tells the piece in entry 2 from the plain
  // one in entry 1.
  const core::EquipmentPtr better = Give(kPan, 3);
  Open();
  EXPECT_FALSE(core::Player().GetIsNewEquipment(EquipmentType::Weapon));
  Tap("OnClickItem#0");
  EXPECT_FALSE(CanTap("OnClickFunctionButton"));
  TapAll({"CloseInfo", "OnClickItem#2", "OnClickFunctionButton"});
  EXPECT_EQ(TopPage(), "HeroInfo");
  EXPECT_TRUE(CanTap("OnClickEquipment"));
  EXPECT_EQ(Hero().EquipmentDic.at(EquipmentType::Weapon), better);
}

TEST_F(ItemBagTest, APieceThatIsGoneCannotBeWorn) {
  Give(kHoodie);
  Open();
  ui::Page<screens::UIItemBag>(ui::UITAG::ItemBag).ShowInfo(kPan, true, 0);
  Wait(0.4);
  EXPECT_TRUE(Shows("Frying Pan"));
  EXPECT_FALSE(CanTap("OnClickFunctionButton"));
}

TEST_F(ItemBagTest, UsingAnItemTakesOneOfIt) {
  constexpr int kSoda = 1, kOrePouch = 16;
  Hero().ATK = 9;
  for (const int id : {kSoda, kResetScroll, kOrePouch, kOrePouch}) ItemBagManager::Get().AddItem(id, 1);
  Open();
  Tap("OnClickItem#0");
  EXPECT_FALSE(CanTap("OnClickFunctionButton"));

  TapAll({"CloseInfo", "OnClickItem#1", "OnClickFunctionButton"});
  EXPECT_TRUE(ShowsText(219));
  Tap("YesActionFunc");
  // The two pouches share an entry, so four added items make three entries. Using up the scroll
  // leaves two, with the pouch now at index 1.
  EXPECT_EQ(Count("OnClickItem"), 2);

  TapAll({"OnClickItem#1", "OnClickFunctionButton"});
  EXPECT_TRUE(IsShown("RewardPopUp"));
  // Taken before the restart, so that the later comparison fails if the pouch's contents were lost
  // or paid again.
  const size_t ores = Inventory().size();
  QuitAndStartAgain();
  EXPECT_EQ(Hero().ATK, 3);
  EXPECT_EQ(ItemBagManager::Get().CheckItemQuantity(kOrePouch), 1);
  EXPECT_GT(ores, 0);
  EXPECT_EQ(Inventory().size(), ores);
}

TEST_F(ItemBagTest, ARunePackLeavesTheBagOnceARuneIsChosen) {
  ItemBagManager::Get().AddItem(kRunePack, 1);
  Open();
  TapAll({"OnClickItem", "OnClickFunctionButton"});
  // Using the pack only opens the choice; the pack stays in the bag until OnConfirm.
  EXPECT_EQ(ItemBagManager::Get().CheckItemQuantity(kRunePack), 1);
  ASSERT_TRUE(WaitFor("OnClickOption"));
  TapAll({"OnClickOption#0", "OnConfirm"});
  EXPECT_EQ(TopPage(), "ItemBag");
  EXPECT_TRUE(ShowsText(115));
}

}  // namespace
