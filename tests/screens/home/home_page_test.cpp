/*
 * Checks the bar of the home page: which tab it marks, its red dots, its help button and its
 * colours as pages open and close above it. Bar() gives the live page object, whose fields are
 * compared directly after taps. Pages are reached by their controls or through a notification
 * banner, which TapBanner sets up by rewriting a table row. Dots are read after a wait of a little
 * over a second, since they do not change at once.
 */
#include <functional>

#include "core/player/player_controller.h"
#include "screens/home/ui_home_page.h"
#include "support/screen/screen_test.h"
#include "ui/texts.h"

namespace {

using core::Player;
using core::Record;
using tables::PushNotifType;

class HomePageTest : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartAtHome();
  }

  static screens::UIHomePage& Bar() { return screens::HomePage(); }

  // A banner that leads to that target, tapped.
  void TapBanner(PushNotifType type, int target) {
    tables::PushNotificationData& row = tables::Tables()._PushNotificationTable.begin()->second;
    tables::Tables()._PushNotificationContentTable.at(row.ContentID).textDic[Player().CurrentLanguage()] = "News!";
    row.Type = type;
    row.ActionRef = target;
    // The account whose chat the message case below opens.
    row.AdditionalRef = 10002;
    row.DelayTime = 0;
    Player().InsertPushNotification(row.Id);
    ASSERT_TRUE(WaitFor("OnClickBanner", 3));
    Do("tap OnClickBanner");
    Wait(1);
  }
};

TEST_F(HomePageTest, AClosedTabStillTakesTheSelectionAndItsDotComesBack) {
  ASSERT_FALSE(Record().PostList.empty());
  Record().PostList.front().isRead = false;
  Record().isPostClosed = true;
  // Moves away from the posts, so that the tap on their tab below is a real change of selection.
  Tap("OnClickLiveStream");
  Wait(1.1);
  ASSERT_TRUE(Bar().PostRedDot);

  Tap("OnClickNews");
  EXPECT_EQ(TopPage(), "FunctionBlock");
  EXPECT_EQ(Bar().SelectedTab.value(), "Newsfeed");
  // Selecting the tab clears the dot even though its page is closed. The post is still unread, so
  // the next refresh sets it again.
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
  // The dot shows for a new rune or a possible upgrade, and the upgrade decides the colour even
  // when the rune is also new.
  for (const Case& c : {Case{true, false, true, false}, Case{true, true, true, true}, Case{false, true, true, true},
                        Case{false, false, false, false}}) {
    card->IsNew = c.isNew;
    card->Count = c.canUpgrade ? card->LevelUpCount() : 0;
    Wait(1.1);
    EXPECT_EQ(Bar().CardDeckRedDot, c.dot) << c.isNew << c.canUpgrade;
    // Without a dot its colour means nothing, so it is not compared.
    if (c.dot) {
      EXPECT_EQ(Bar().CardDeckDotIsBlue, c.blue) << c.isNew << c.canUpgrade;
    }
  }
}

TEST_F(HomePageTest, TheInfoButtonServesTheMapAndTheHeroAndOutlastsAPopup) {
  EXPECT_FALSE(CanTap("OnClickInfo"));
  Tap("OnClickLiveStream");
  // Opens a page over the map; once it closes, the help button must still be there and show the
  // map's text.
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

// Whatever opens over the map or the hero page, and whether the back key or the page's own control leaves it, the
// bar serves the page below again: its help button, its tab and its colours.
TEST_F(HomePageTest, ThePageBelowGetsItsBarBackWhenAPageOverItCloses) {
  Do("clock 2022-02-01T10:00:00");  // the New Year event runs
  Record().isDownloadAsset = true;
  Record().newYearEventData.IsNewYearOpened = true;
  // The returned function runs after this lambda has ended, so type and target are captured by
  // copy.
  const auto banner = [this](PushNotifType type, int target) { return [=, this] { TapBanner(type, target); }; };
  const auto taps = [this](std::vector<QString> controls) {
    return [this, controls] {
      for (const QString& control : controls) Tap(control);
      Wait(0.5);
    };
  };
  const struct {
    const char* tab;
    std::function<void()> open;
    const char* page;
    const char* close;
  } cases[] = {
      {"OnClickLiveStream", taps({"OnClickRegion"}), "HashtagSelect", "Close"},
      {"OnClickLiveStream", taps({"OnClickEventReward"}), "EventReward", "OnPressBackButton"},
      {"OnClickLiveStream", taps({"OnClickDailyQuest"}), "DailyQuest", "Close"},
      {"OnClickLiveStream", banner(PushNotifType::Battle, Record().BattleTags.front()), "HashtagSelect", "Close"},
      {"OnClickLiveStream", banner(PushNotifType::Message, Player().GetMessageByAccount(10002)->messageJson->ID),
       "Message", "Close"},
      {"OnClickLiveStream", banner(PushNotifType::Post, Record().PostList.front().ID), "NewsContent", "OnClickBack"},
      {"OnClickHeroInfo", taps({"OnClickAnalysisPanel", "OnClickLevelReward"}), "LevelReward", "OnPressBackButton"},
      {"OnClickHeroInfo", banner(PushNotifType::Post, Record().PostList.front().ID), "NewsContent", "OnClickBack"},
  };
  for (const auto& [tab, open, page, close] : cases) {
    // Each case runs twice, once left with the back key and once with the page's own control.
    for (const QString& leave : {QString("back"), "tap " + QString(close)}) {
      SCOPED_TRACE(QString("%1 %2 %3").arg(tab, page, leave).toStdString());
      Tap(tab);
      // Noted before the page opens, as these are the values the bar must return to.
      const QString selected = Bar().SelectedTab, below = TopPage();
      const bool dark = Bar().dark;
      open();
      ASSERT_EQ(TopPage(), page);
      Do(leave);
      Wait(1);
      EXPECT_EQ(TopPage(), below);
      EXPECT_TRUE(CanTap("OnClickInfo"));
      EXPECT_EQ(Bar().SelectedTab.value(), selected);
      EXPECT_EQ(Bar().dark.value(), dark);
      // Returns to the news, so that the next round starts from the same place.
      Tap("OnClickNews");
    }
  }
}

TEST_F(HomePageTest, TheMenusPagesSelectNoTabHoweverTheyAreReached) {
  Tap("OnClickStore");
  // The store was opened straight from the bar, yet back leads to the menu and the selection
  // follows.
  Do("back");
  ASSERT_EQ(TopPage(), "Menu");
  EXPECT_EQ(Bar().SelectedTab.value(), "Menu");

  Tap("OnClickLiveStream");
  // Even when a banner opens the bag over the live stream, the selection moves to the menu.
  TapBanner(PushNotifType::Item, 6);
  ASSERT_EQ(TopPage(), "ItemBag");
  EXPECT_EQ(Bar().SelectedTab.value(), "Menu");
}

}  // namespace
