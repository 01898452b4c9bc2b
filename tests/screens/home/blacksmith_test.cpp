/*
 * Drives the blacksmith page by tapping named controls, then judges the result by the texts on
 * screen, the stored record and the fighter of the next battle. The shared fixture begins at home
 * with an empty inventory, so a test hands out its pieces before it opens the page. The helpers
 * pick a target or a material by its place in the picker, which makes the order of the Give calls
 * matter.
 */
#include "hero_pages_test.h"

namespace {

using core::Record;
using tables::EquipmentType;

class BlacksmithTest : public test::HeroPagesTest {
 protected:
  void Open() { TapAll({"OnClickMenu", "OnClickBlacksmith"}); }
  void PickFirstTarget() { TapAll({"OnClickSelectTargetEquipment", "OnClickSelectItem#0", "OnClickConfirm"}); }
  void PickFirstMaterial() { TapAll({"OnClickSelectMaterial", "OnClickSelectItem#0", "OnClickConfirm"}); }

  // Closes the notice again, so that the next tap reaches the page and not the popup.
  void ExpectRefusal(const char* control, int text) {
    Tap(control);
    EXPECT_TRUE(ShowsText(text)) << text;
    Tap("YesActionFunc");
  }
};

TEST_F(BlacksmithTest, ASureEnhancementIsPaidOnceAndReachesTheBattle) {
  const core::EquipmentPtr stick = Hero().EquipmentDic[EquipmentType::Weapon] = Give(kStick);
  Give(kCrystal);
  const int cost = core::EquipmentManager::Get().GetEnchantCost(stick);
  // The enhanced piece ends at level 1, so one LevelATK is added to the hero's own 3 and the
  // piece's base.
  const int attack = 3 + stick->data()->AdditionalATK + stick->data()->LevelATK;
  Record().Coin = cost - 1;
  Open();
  ExpectRefusal("OnClickSelectMaterial", 240);
  PickFirstTarget();
  // No material is chosen yet either, but the missing coin is reported first; with enough coins
  // the same tap gives 238.
  ExpectRefusal("OnConfirmEnchant", 236);
  Record().Coin = 10 * cost;
  ExpectRefusal("OnConfirmEnchant", 238);

  PickFirstMaterial();
  EXPECT_TRUE(Shows("100.0%"));
  EXPECT_FALSE(ShowsText(232));
  Tap("OnConfirmEnchant");
  EXPECT_TRUE(ShowsText(226));
  Do("back");
  EXPECT_TRUE(Shows("LV2"));
  ExpectRefusal("OnConfirmEnchant", 238);

  QuitAndStartAgain();
  EXPECT_EQ(Record().Coin, 9 * cost);
  EXPECT_EQ(Inventory().size(), 1);
  EXPECT_EQ(NextBattle().playerCharacter->FinalAttack(), attack);
}

TEST_F(BlacksmithTest, ARiskyEnhancementAsksFirstAndMayDestroyThePiece) {
  Record().Coin = 10000000;
  const core::EquipmentPtr phone = Hero().EquipmentDic[EquipmentType::Phone] = Give(kLargePhone, 5);
  for (int i = 0; i < 4; ++i) Give(kStick);
  Open();
  PickFirstTarget();
  PickFirstMaterial();
  TapAll({"OnConfirmEnchant", "NoActionFunc"});
  EXPECT_EQ(Inventory().size(), 5);
  EXPECT_EQ(Record().Coin, 10000000);

  TapAll({"OnConfirmEnchant", "YesActionFunc"});
  // A success leaves the phone in front and uses up one stick, so another try follows. The size
  // check stops before the sticks run out, and the failure check ends a loop whose taps no longer
  // work.
  while (Inventory().size() > 1 && Inventory().front() == phone) {
    Tap("OnConfirm");
    PickFirstMaterial();
    TapAll({"OnConfirmEnchant", "YesActionFunc"});
    ASSERT_FALSE(HasFailure());
  }
  EXPECT_TRUE(ShowsText(229));
  EXPECT_FALSE(Shows("ATK+"));
  Tap("OnConfirm");
  EXPECT_TRUE(ShowsText(221));
  EXPECT_TRUE(Hero().EquipmentDic.empty());
}

TEST_F(BlacksmithTest, TheTargetIsThePieceLeftMarked) {
  Give(kOre);
  Give(kStick, 9);
  Give(kPan);
  Give(kHoodie);
  Open();
  Tap("OnClickSelectTargetEquipment");
  EXPECT_EQ(Count("OnClickSelectItem"), 2);
  TapAll({"OnClickSelectItem#1", "OnClickSelectItem#0", "OnClickConfirm"});
  TapAll({"OnClickSelectTargetEquipment", "OnClickConfirm"});
  TapAll({"OnClickSelectTargetEquipment", "OnClickSelectItem#1", "OnPressBackButton"});
  EXPECT_TRUE(Shows("Frying Pan"));

  // The pan is still marked from before, so tapping its cell takes the mark off and confirming
  // leaves no target.
  PickFirstTarget();
  EXPECT_TRUE(ShowsText(221));
  Tap("OnPressBackButton");
  EXPECT_EQ(TopPage(), "Menu");
}

TEST_F(BlacksmithTest, AtMostSixSparePiecesAreMelted) {
  Record().Coin = 100000;
  Give(kStick);
  Hero().EquipmentDic[EquipmentType::Armor] = Give(kHoodie);
  std::vector<core::EquipmentPtr> spare;
  for (int i = 0; i < 7; ++i) spare.push_back(Give(kCrystal));
  Open();
  PickFirstTarget();
  Tap("OnClickSelectMaterial");
  ASSERT_EQ(Count("OnClickSelectItem"), 7);
  for (int i = 0; i < 7; ++i) Tap("OnClickSelectItem#" + QString::number(i));
  EXPECT_TRUE(Shows("6/6"));

  // The marks on 0 to 5 survive the reopening. Tapping 1 and 2 clears them, then 1 and 6 are
  // marked, giving 0, 1, 3, 4, 5 and 6. The stick, the worn hoodie and spare[2] remain.
  TapAll({"OnClickConfirm", "OnClickSelectMaterial", "OnClickSelectItem#1", "OnClickSelectItem#2"});
  TapAll({"OnClickSelectItem#1", "OnClickSelectItem#6", "OnClickConfirm", "OnConfirmEnchant"});
  ASSERT_EQ(Inventory().size(), 3);
  EXPECT_EQ(Inventory().back(), spare[2]);
}

TEST_F(BlacksmithTest, TheHintLeadsToTheForge) {
  Do("open Hint_BlackSmith");
  Tap("OnClickGo");
  EXPECT_EQ(drive::StackedPages(), QStringList{"Blacksmith"});
  EXPECT_FALSE(IsShown("Hint_BlackSmith"));
}

}  // namespace
