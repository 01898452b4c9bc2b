/*
 * Shares photos with stickers and follows one to its payout, with the waiting time, rewards and
 * multipliers fixed in the tables so that the sums can be worked out by hand. Open sets up the
 * photos and the bag and goes to the gallery; the tests then select a photo, add stickers and
 * share it. A shared photo uses up its stickers and earns coins as its wait passes, also while the
 * game is closed. The tables are not part of the save, so SetRewards has to run again after a
 * restart that still expects a payout.
 */
#include "screens/social/share_story.h"

#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "engine/clock.h"
#include "engine/view/window.h"
#include "support/screen/screen_test.h"
#include "ui/ui_manager.h"

namespace {

using core::Record;
using screens::Sticker;
using tables::Tables;

class ShareStoryTest : public test::ScreenTest {
 protected:
  static constexpr int kProp = 6, kTheme = 50003, kPhoto = 106;

  void Open(std::vector<int> photos) {
    StartAtHome();
    Record().PhotoList = std::move(photos);
    // A copy, because AddItem changes the bag during the loop.
    const core::ItemCounts held = Bag().Bag();
    // Adds the difference to the wanted number: holding five of the prop adds 1 - 5 = -4, five of
    // another item adds -5. One prop and one theme remain, provided that the player held them at
    // the start.
    for (const auto& [id, count] : held) Bag().AddItem(id, (id == kProp || id == kTheme) - count);
    SetRewards();
    Tap("OnClickShareStory");
    Tap("OnClickGalary");
  }

  static void SetRewards() {
    auto& photo = Tables()._ShareStoryTable[kPhoto];
    // Counted in minutes, so the page shows it as 1H30M.
    photo.WaitingTime = 90;
    photo.Coin = 1000;
    photo.Subscriber = 30;
    // A certain item and no equipment make exactly one drop.
    photo.ItemProbability = 1;
    photo.EquipmentProbability = 0;
    Tables()._ItemTable[kProp].ShareStoryCoinMutiplier = 0.5f;
    Tables()._ItemTable[kTheme].ShareStoryCoinMutiplier = 0.25f;
  }

  void AddStickers() {
    for (const char* control : {"ShowSelectItemPanel", "OnClickItem", "ShowSelectThemePanel", "OnClickTheme"})
      Tap(control);
  }

  // From the middle of the picture, where the prop appears.
  void DragPropTo(double x, double y) { Do(QString("drag 562 %1 %2 %3 0.5").arg(Page().height() / 2).arg(x).arg(y)); }

  static screens::ShareStory& Page() { return ui::Page<screens::ShareStory>(ui::UITAG::ShareStory); }
  static core::ItemBagManager& Bag() { return core::ItemBagManager::Get(); }
};

TEST_F(ShareStoryTest, APhotoWithTwoStickersIsPaidAfterItsWaitAlsoAcrossARestart) {
  Open({kPhoto});
  EXPECT_TRUE(Shows("1H30M"));
  Tap("OnClickSelect");
  AddStickers();
  // The multipliers compound: 1.5 * 1.25 = 1.875, which is 87.5% more and pays 1875 coins.
  EXPECT_TRUE(Shows("1000(+87.5%)"));
  DragPropTo(300, Page().height() / 2 + 100);
  const QPointF place = Page().tagObjectRoot->PositionOf(Sticker::Item);
  // Positions are measured from the middle of the picture: the drag from 562 to 300 goes 262 to
  // the left.
  ASSERT_LT(place.x(), -200);
  Tap("OnClickShare");
  EXPECT_TRUE(Record().PhotoList.empty());
  EXPECT_EQ(Bag().CheckItemQuantity(kProp) + Bag().CheckItemQuantity(kTheme), 0);

  QuitAndStartAgain();
  SetRewards();
  // One hour is left of ninety minutes, so a third of the wait has passed.
  engine::SetNow(Record().ShareStoryEndTime.addSecs(-3600));
  Tap("OnClickShareStory");
  EXPECT_TRUE(Shows("00:59:5"));
  // A third of the 1000 basic coins; the stickers' bonus is not in it until the end.
  EXPECT_EQ(Page().Coin.value(), "333");
  EXPECT_NEAR(Page().tagObjectRoot->PositionOf(Sticker::Item).x(), place.x(), 0.01);
  EXPECT_NEAR(Page().tagObjectRoot->PositionOf(Sticker::Item).y(), place.y(), 0.01);
  EXPECT_FALSE(CanTap("OnClickResult"));

  // One second before the end, so that the wait runs out while the page is open and the result
  // button has to appear by itself.
  engine::SetNow(Record().ShareStoryEndTime.addSecs(-1));
  ASSERT_TRUE(WaitFor("OnClickResult", 2));
  EXPECT_EQ(Page().Coin.value(), "1875");
  EXPECT_EQ(Page().Drops.size(), 1);
  const auto& photo = Tables()._ShareStoryTable.at(kPhoto);
  // Read before the result is taken and compared after another restart, which shows that the
  // reward was saved, and given once.
  const int coins = Record().Coin, items = Bag().CheckItemQuantity(photo.ItemID);
  Tap("OnClickResult");
  EXPECT_TRUE(CanTap("OnClickGalary"));

  QuitAndStartAgain();
  EXPECT_EQ(Record().Coin, coins + 1875);
  EXPECT_EQ(Bag().CheckItemQuantity(Tables()._ShareStoryTable.at(kPhoto).ItemID), items + 1);
  EXPECT_EQ(Record().currentUseStory, 0);
}

TEST_F(ShareStoryTest, TheBonusOfTwoStickersReadsAsThePayoutCompoundsIt) {
  Open({kPhoto});
  // Has to come after Open, which sets the usual multipliers.
  Tables()._ItemTable[kProp].ShareStoryCoinMutiplier = 0.3f;
  Tables()._ItemTable[kTheme].ShareStoryCoinMutiplier = 0.4f;  // 1.3 × 1.4, which floats make 1.8200001
  Tap("OnClickSelect");
  AddStickers();
  EXPECT_TRUE(Shows("1000(+82%)"));
}

TEST_F(ShareStoryTest, AStickerInTheBinIsNeitherCountedNorUsedUp) {
  Open({kPhoto});
  Tap("OnClickSelect");
  AddStickers();
  // The bin is at the bottom in the middle. With the prop gone, the theme's 25% is all that is
  // left.
  DragPropTo(562, Page().height() - 210);
  EXPECT_TRUE(Shows("1000(+25%)"));
  Tap("OnClickShare");
  EXPECT_EQ(Record().ShareStoryAdditionItem, 0);
  EXPECT_EQ(Bag().CheckItemQuantity(kProp), 1);
}

TEST_F(ShareStoryTest, DeletingPhotosNeverSharesAnotherThanTheOneShown) {
  // Selects photo 101 and then deletes it, which must leave nothing to share.
  Open({101, 102, 103, 104});
  for (const char* control : {"OnClickSelect#0", "OnClickGalary", "OnClickDelete#0", "YesActionFunc"}) Tap(control);
  Do("back");
  Wait(1);
  EXPECT_FALSE(CanTap("OnClickShare"));

  // Of 102, 103 and 104 the second is selected, then the first is deleted, so 103 moves from index
  // 1 to 0. The choice must stay with the photo and not with its index, which would now share 104.
  for (const char* control : {"OnClickGalary", "OnClickSelect#1", "OnClickGalary", "OnClickDelete#0", "YesActionFunc",
                              "CloseGalary", "OnClickShare"})
    Tap(control);
  EXPECT_EQ(Record().currentUseStory, 103);
  EXPECT_EQ(Record().PhotoList, std::vector{104});
}

}  // namespace
