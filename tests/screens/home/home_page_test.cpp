#include "core/player/player_controller.h"
#include "screens/home/ui_home_page.h"
#include "support/screen/screen_test.h"
#include "ui/texts.h"

namespace {

using core::Record;

class HomePageTest : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartAtHome();
  }

  static screens::UIHomePage& Bar() { return screens::HomePage(); }
};

TEST_F(HomePageTest, AClosedTabStillTakesTheSelectionAndItsDotComesBack) {
  ASSERT_FALSE(Record().PostList.empty());
  Record().PostList.front().isRead = false;
  Record().isPostClosed = true;
  Tap("OnClickLiveStream");
  Wait(1.1);
  ASSERT_TRUE(Bar().PostRedDot);

  Tap("OnClickNews");
  EXPECT_EQ(TopPage(), "FunctionBlock");
  EXPECT_EQ(Bar().SelectedTab.value(), "Newsfeed");
  EXPECT_FALSE(Bar().PostRedDot);
  Wait(1.1);
  EXPECT_TRUE(Bar().PostRedDot);
}

TEST_F(HomePageTest, TabsSelectByTheirOwnTagsAndMenuOrNotificationsSelectNone) {
  const std::pair<const char*, const char*> cases[] = {{"OnClickLiveStream", "LiveStreaming"},
                                                       {"OnClickMessage", "Message"},
                                                       {"OnClickMenu", "Menu"},
                                                       {"OnClickCardDeck", "CardDeck"},
                                                       {"OnClickNotificationPage", "NotificationPage"},
                                                       {"OnClickStore", "StorePage"}};
  for (const auto& [tab, selection] : cases) {
    Tap(tab);
    EXPECT_EQ(Bar().SelectedTab.value(), selection) << tab;
  }
}

TEST_F(HomePageTest, TheDeckDotIsBlueWheneverARuneCanBeUpgraded) {
  const core::CardPtr card = Record().playerCharacter.CardPool.front();
  struct Case {
    bool isNew;
    bool canUpgrade;
    bool dot;
    bool blue;
  };
  for (const Case& c : {Case{true, false, true, false}, Case{true, true, true, true}, Case{false, true, true, true},
                        Case{false, false, false, false}}) {
    card->IsNew = c.isNew;
    card->Count = c.canUpgrade ? card->LevelUpCount() : 0;
    Wait(1.1);
    EXPECT_EQ(Bar().CardDeckRedDot, c.dot) << c.isNew << c.canUpgrade;
    if (c.dot) {
      EXPECT_EQ(Bar().CardDeckDotIsBlue, c.blue) << c.isNew << c.canUpgrade;
    }
  }
}

TEST_F(HomePageTest, TheInfoButtonServesTheMapAndTheHeroAndOutlastsAPopup) {
  EXPECT_FALSE(CanTap("OnClickInfo"));
  Tap("OnClickLiveStream");
  Tap("OnClickDailyQuest");
  ASSERT_EQ(TopPage(), "DailyQuest");
  Do("back");
  Tap("OnClickInfo");
  EXPECT_TRUE(Shows(ui::Text(234)));
  Do("back");

  Tap("OnClickHeroInfo");
  Tap("OnClickInfo");
  EXPECT_TRUE(Shows(ui::Text(203)));
  Do("back");
  Tap("OnClickNews");
  EXPECT_FALSE(CanTap("OnClickInfo"));
}

}  // namespace
