/*
 * Buys goods, takes gifts and opens a story pack in the store, and compares coins and holdings
 * before and after. The constructor fixes the date before the game starts, which makes the
 * countdown texts predictable. OpenShopWith sets the stock and the purse, and Buy then taps the
 * item and its buy button; a popup that follows is left to the test to answer.
 */
#include "core/global_define.h"
#include "engine/clock.h"
#include "screens/home/rewards_fixture.h"

namespace screens {
namespace {

using core::Record;
using tables::Tables;

class StoreTest : public test::RewardPagesTest {
 protected:
  static constexpr int kOreGood = 7, kPackGood = 10, kRuneGood = 11, kWandGood = 15;

  StoreTest() { options.now = engine::MakeDate(2023, 5, 31, 10); }

  static const tables::CommodityTableData& Good(int id) { return Tables()._CommidityTable.at(id); }

  // With a single good in stock, the plain "OnClickItem" in Buy can only mean that one.
  void OpenShopWith(int good, int coins) {
    Record().CommodityList = {{good, false, true}};
    Record().Coin = coins;
    Tap("OnClickStore");
    Tap("OnClickShopPage");
  }

  void Buy() {
    Tap("OnClickItem");
    Tap("OnClickBuy");
  }
};

TEST_F(StoreTest, AGoodIsSoldOnceAndOnlyForItsFullPrice) {
  StartAtHome();
  const int price = Good(kRuneGood).Price;
  const int copies = RuneCopies();
  // One coin short is the closest case that must be refused; the exact price below must succeed
  // and leave 0.
  OpenShopWith(kRuneGood, price - 1);
  Buy();
  EXPECT_TRUE(Shows(ui::Text(48)));
  Tap("YesActionFunc");
  EXPECT_EQ(RuneCopies(), copies);

  Record().Coin = price;
  Buy();
  EXPECT_EQ(Record().Coin, 0);

  QuitAndStartAgain();
  // The purse is filled again so that this purchase can fail only because the good is sold, not
  // for lack of coins.
  Record().Coin = price;
  Tap("OnClickStore");
  Tap("OnClickShopPage");
  Buy();
  EXPECT_EQ(Record().Coin, price);
  EXPECT_EQ(RuneCopies(), copies + 1);

  Back();
  EXPECT_EQ(TopPage(), "StorePage") << "the first back key closes only the detail panel";
  Back();
  EXPECT_EQ(TopPage(), "Menu");
}

TEST_F(StoreTest, APurchaseCanBeWornOrOpenedAtOnce) {
  constexpr auto kWeapon = tables::EquipmentType::Weapon;
  StartAtHome();
  // Marked unique here so that the purchase must also enter the wand in UnAvailableCommodity.
  Tables()._CommidityTable.at(kWandGood).IsUnique = true;
  OpenShopWith(kWandGood, 9999);
  Buy();
  Tap("YesActionFunc");
  EXPECT_EQ(Record().playerCharacter.EquipmentDic.at(kWeapon)->id, Good(kWandGood).ReferenceID);
  EXPECT_FALSE(core::Player().GetIsNewEquipment(kWeapon));
  EXPECT_EQ(Record().UnAvailableCommodity, std::vector{kWandGood});

  OpenShopWith(kOreGood, 9999);
  Buy();
  EXPECT_EQ(TopPage(), "StorePage") << "ore cannot be worn";

  OpenShopWith(kPackGood, 9999);
  Buy();
  Tap("NoActionFunc");
  EXPECT_TRUE(Shows(ui::Text(194)));
  Back();
  OpenShopWith(kPackGood, 9999);
  Buy();
  Tap("YesActionFunc");
  Tap("OnClickOption");
  Tap("OnConfirm");
  // Two packs were bought: the declined one is still held and the other was used up by choosing a
  // rune.
  EXPECT_EQ(Held(kRunePack), 1);
}

TEST_F(StoreTest, ARestockCoolsDownAcrossARestart) {
  StartAtHome();
  OpenShopWith(kRuneGood, 0);
  Tap("OnClickRefresh");
  EXPECT_EQ(Record().CommodityList.size(), 6u);
  EXPECT_TRUE(Shows(Tables().GetCommidityContentText(Good(kPackGood).NameID)));
  EXPECT_TRUE(Shows("4:59"));

  QuitAndStartAgain();
  Tap("OnClickStore");
  Tap("OnClickShopPage");
  EXPECT_FALSE(CanTap("OnClickRefresh"));
  // Half a second later 30.5 seconds remain until midnight, shown as 30. The cooldown of about
  // five minutes is long over by then.
  Do("clock 2023-05-31T23:59:29");
  Wait(0.5);
  EXPECT_TRUE(Shows("00:00:30"));
  EXPECT_TRUE(CanTap("OnClickRefresh"));
}

TEST_F(StoreTest, AGiftIsGivenOnceHoweverItsPopupEnds) {
  StartAtHome();
  Tap("OnClickStore");
  int gifts = 0;
  // Three ways to end the popup: its button, the back key and a tap elsewhere on the screen.
  for (const char* ending : {"tap YesActionFunc", "back", "tap 20 200"}) {
    SCOPED_TRACE(ending);
    Tap("OnClickItem#0");
    Do(ending);
    Wait(0.4);
    if (TopPage() == "TextPopUp") Tap("YesActionFunc");
    EXPECT_EQ(Held(kRunePack), ++gifts);
    // Ending the text at "29:5" accepts 29:50 to 29:59, so the seconds spent on taps do not
    // matter.
    EXPECT_TRUE(Shows(ui::Text(208) + " 29:5"));

    const int wealth = Wealth();
    Tap("OnClickItem#1");
    Tap("YesActionFunc");
    EXPECT_EQ(Wealth(), wealth);
    // 1800 seconds are the full half hour, so the next round finds the gift ready again.
    engine::SetNow(engine::Now().addSecs(1800));
  }
  EXPECT_EQ(Record().RewardedADCounter, 0);

  const int coins = Record().Coin;
  Tap("OnClickItem#1");
  // Restarting right after the tap shows that the coins were already saved.
  QuitAndStartAgain();
  EXPECT_EQ(Record().Coin, coins + core::GlobalDefine::CoinsPerAD);
}

TEST_F(StoreTest, APackOpensItsStoryOnceAndThenOffersTheDownload) {
  StartAtHome();
  Tap("OnClickStore");
  Tap("OnClickDLCShopPage");
  // Sums four lists, so the test sees that the story arrived without depending on which of them it
  // fills.
  const auto delivered = [] {
    return Record().BattleTags.size() + Record().PostList.size() + Record().MessageList.size() +
           Record().PushNotificationList.size();
  };
  const size_t before = delivered();
  Buy();
  EXPECT_TRUE(Record().Vostrel);
  const size_t after = delivered();
  EXPECT_GT(after, before);
  Tap("YesActionFunc");
  EXPECT_EQ(TopPage(), "DownloadHint");
  Back();

  Buy();
  // Buying again must add nothing, and the flag of the other pack must stay unset.
  EXPECT_EQ(delivered(), after);
  EXPECT_FALSE(Record().PrideParade);
}

}  // namespace
}  // namespace screens
