/*
 * Queues notifications and taps their banners at awkward moments: while a page slides in, during a
 * level, after a swipe or with another banner waiting. Row turns a table row into the notification
 * wanted and returns its id, which InsertPushNotification puts on the player's list and in line
 * for a banner. The waits are part of the checks: a banner can be tapped after about half a second
 * and is gone a few seconds later. Pages that replace one another must leave the stack clean, so
 * several tests look at the top page, the stack and the way back.
 */
#include "core/equipment_manager.h"
#include "core/player/player_controller.h"
#include "flow/game_controller.h"
#include "screens/home/ui_home_page.h"
#include "screens/social/news_content.h"
#include "screens/social/ui_message.h"
#include "support/screen/screen_test.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace {

using core::Player;
using core::Record;
using tables::PushNotifType;
using tables::Tables;

class NotificationsTest : public test::ScreenTest {
 protected:
  NotificationsTest() {
    StartAtHome();
    // Starts with an empty list, so that the counts and the first and last entries belong to the
    // test.
    Record().PushNotificationList.clear();
  }

  // Turns another row of the table into such a notification.
  int Row(PushNotifType type, int target = 0, float delay = 0) {
    // Each call takes the next row, so two notifications in one test have different ids. The
    // change is made in the table itself and must come before the notification is inserted.
    tables::PushNotificationData& row = std::next(Tables()._PushNotificationTable.begin(), rowsUsed_++)->second;
    Tables()._PushNotificationContentTable.at(row.ContentID).textDic[Player().CurrentLanguage()] = "News!";
    row.Type = type;
    row.AdditionalRef = 10002;
    row.ActionRef = target;
    row.DelayTime = delay;
    return row.Id;
  }

  int rowsUsed_ = 0;
};

TEST_F(NotificationsTest, ABannerLeadsToWhatItAnnounces) {
  // The battle case needs a hashtag that the player holds, and the equipment case a piece that the
  // player owns.
  const int heldTag = Record().BattleTags.front();
  core::EquipmentManager::Get().AddNewEquipment(1, 1);
  const struct {
    PushNotifType type;
    int target;
    const char* page;
  } cases[] = {{PushNotifType::Notification, 0, "Newsfeed"},
               {PushNotifType::Message, Player().GetMessageByAccount(10002)->messageJson->ID, "Message"},
               {PushNotifType::Post, Record().PostList.front().ID, "NewsContent"},
               {PushNotifType::Item, 6, "ItemBag"},
               {PushNotifType::Equipment, 1, "ItemBag"},
               {PushNotifType::Rune, 1, "CardDeck"},
               {PushNotifType::Side, 10021, "StageSelect"},
               {PushNotifType::Battle, heldTag, "HashtagSelect"}};
  for (const auto& [type, target, page] : cases) {
    Player().InsertPushNotification(Row(type, target));
    Wait(0.5);
    Tap("OnClickBanner");
    EXPECT_EQ(TopPage(), page);
    EXPECT_TRUE(Record().PushNotificationList.back()->IsRead);
    // Gives the page and the banner time to settle before the next case inserts its own.
    Wait(2);
  }
}

// Both pages slide in at once; the later one replaces the other, and no hidden page is left on the stack.
TEST_F(NotificationsTest, AChatFromABannerTappedWhileAPostSlidesInReplacesThePost) {
  Player().InsertPushNotification(Row(PushNotifType::Message, Player().GetMessageByAccount(10002)->messageJson->ID));
  Wait(0.5);
  // The banner has to be up before the post starts to slide in. The tap then follows with no wait,
  // so that the chat opens while the post is still moving.
  ui::Page<screens::NewsContent>(ui::UITAG::NewsContent).Show(Record().PostList.front());
  Do("tap OnClickBanner");
  Wait(2);
  EXPECT_EQ(TopPage(), "Message");
  EXPECT_FALSE(IsShown("NewsContent"));
  EXPECT_TRUE(std::ranges::all_of(ui::Screens().Stack(), &ui::UIControllerBasic::IsShow));
  // A single step back must reach the feed; a post left on the stack would take a second one.
  Do("back");
  Wait(1);
  EXPECT_EQ(TopPage(), "Newsfeed");
}

TEST_F(NotificationsTest, ALevelOpenedFromABannerWhileAChatSlidesInReplacesTheChat) {
  Player().InsertPushNotification(Row(PushNotifType::Battle, Record().BattleTags.front()));
  Wait(0.5);
  auto& chat = ui::Page<screens::UIMessage>(ui::UITAG::Message);
  // Opened directly and without a wait, so that the tap on the banner lands while the chat slides
  // in.
  chat.Show();
  chat.SetTalk(Player().GetMessageByAccount(10002));
  Do("tap OnClickBanner");
  Wait(2);
  EXPECT_EQ(TopPage(), "HashtagSelect");
  EXPECT_FALSE(IsShown("Message"));
  EXPECT_TRUE(std::ranges::all_of(ui::Screens().Stack(), &ui::UIControllerBasic::IsShow));
}

// What a chat drew is read, whether it closed, a banner's page took its place or a banner turned it to another thread.
// The replies that it had not drawn yet wait unread for the next visit.
TEST_F(NotificationsTest, AChatThatABannerReplacesHasReadWhatItDrewAndNoMore) {
  const core::MessagePtr pim = Player().GetMessageByAccount(10002), auntie = Player().GetMessageByAccount(10003);
  const auto& chat = ui::Page<screens::UIMessage>(ui::UITAG::Message);
  const auto openPim = [&] {
    Player().MakeNewMessageTop(pim);
    Do("open MessageList");
    Wait(1);
    Tap("OnClickMessageComponent");
  };
  const struct {
    PushNotifType type;
    int target;
    const char* page;
  } cases[] = {{PushNotifType::Battle, Record().BattleTags.front(), "HashtagSelect"},
               {PushNotifType::Message, auntie->messageJson->ID, "Message"}};
  for (const auto& [type, target, page] : cases) {
    // Makes sure that there is something to read, so that the zero after opening shows that
    // drawing the line marked it.
    pim->HistoryMessage.back().Read = false;
    openPim();
    EXPECT_EQ(pim->GetUnreadCount(), 0) << page;
    Tap("OnSelectOption");
    Player().InsertPushNotification(Row(type, target));
    ASSERT_TRUE(WaitFor("OnClickBanner", 5));
    // Counted right before the tap, because the chat goes on drawing replies while the banner
    // slides in, and an earlier number would be too low.
    const size_t drawn = chat.lastMessageIndex + chat.MessageObjectList.size();
    ASSERT_LT(drawn, pim->HistoryMessage.size()) << page;
    Tap("OnClickBanner");
    // In the second case the page stays the same and just its thread changes, so the unread count
    // is what shows that the first thread was left properly.
    EXPECT_EQ(TopPage(), page);
    // With 12 of 14 lines drawn, two would stay unread: not zero, and not all the lines of the
    // answer.
    EXPECT_EQ(pim->GetUnreadCount(), pim->HistoryMessage.size() - drawn) << page;
  }

  // A thread that was shown and left is not the chat's any more: a line that it gets later waits to be seen.
  Player().MakeNewMessageTop(pim);
  Do("open MessageList");
  Wait(1);
  // The chat page showed this thread last. Opening the other thread on the same page must not mark
  // this line as read.
  auntie->HistoryMessage.back().Read = false;
  Tap("OnClickMessageComponent");
  EXPECT_EQ(chat.MessageObjectList.size(), pim->HistoryMessage.size());
  EXPECT_EQ(pim->GetUnreadCount(), 0);
  EXPECT_EQ(auntie->GetUnreadCount(), 1);
}

// Its page would open over the level and stay when the level's pages replace the stack.
TEST_F(NotificationsTest, ABannerLeadsNowhereOnceALevelHasBegun) {
  Player().InsertPushNotification(Row(PushNotifType::Message, Player().GetMessageByAccount(10002)->messageJson->ID));
  Wait(0.5);
  // Set after the banner has come up, so that the tap meets a banner that is already there when
  // the level begins.
  flow::Game().gamestate = flow::GameState::Level;
  Do("tap OnClickBanner");
  Wait(1);
  EXPECT_FALSE(IsShown("Message"));
  EXPECT_FALSE(CanTap("OnClickBanner"));
  // The test set the state by hand, so it also has to put it back.
  flow::Game().gamestate = flow::GameState::Home;
}

TEST_F(NotificationsTest, BannersTakeTurnsEvenWhenSwipedAwayAndWaitForALevelToEnd) {
  // This one has a delay of one second, the next has none but must still wait its turn.
  Player().InsertPushNotification(Row(PushNotifType::Notification, 0, 1));
  Player().InsertPushNotification(Row(PushNotifType::Notification));
  flow::Game().gamestate = flow::GameState::Level;
  Wait(10);
  flow::Game().gamestate = flow::GameState::Home;
  // Ten seconds in the level have not used up the delay: the banner is not there 0.9 seconds after
  // the return home, but is there after 1.5.
  Wait(0.9);
  EXPECT_FALSE(CanTap("OnClickBanner"));
  Wait(0.6);
  EXPECT_TRUE(CanTap("OnClickBanner"));
  // Swipes the banner up and off the screen. That does not count as reading it, and the next
  // banner comes between 1.5 and 2.3 seconds later, not at once.
  Do("drag 560 165 560 15 0.05");
  Wait(1.5);
  EXPECT_FALSE(CanTap("OnClickBanner") || Record().PushNotificationList.front()->IsRead);
  Wait(0.8);
  EXPECT_TRUE(CanTap("OnClickBanner"));
  Wait(2.5);
  EXPECT_FALSE(IsShown("PushNotification"));
}

TEST_F(NotificationsTest, ABannerHidesNeitherTheStoriesNorTheWayBack) {
  const auto underABanner = [this](const QString& control) {
    Player().InsertPushNotification(Row(PushNotifType::Notification));
    Wait(0.5);
    EXPECT_TRUE(CanTap("OnClickBanner"));
    Do("tap " + control);
    // Long enough for the page to open and for the banner to leave before the next call inserts
    // another.
    Wait(2.5);
    return TopPage();
  };
  // The order matters: the second call closes the story that this one opened.
  EXPECT_EQ(underABanner("375 270"), "StoryContent");
  EXPECT_EQ(underABanner("Close"), "Newsfeed");
}

TEST_F(NotificationsTest, TheTabBarFollowsABannerAndTheBackKey) {
  Player().InsertPushNotification(Row(PushNotifType::Rune, 1));
  Wait(0.5);
  Tap("OnClickBanner");
  // No tab was tapped, so the tab bar has to follow the page that the banner opened, and follow it
  // back again below.
  EXPECT_EQ(screens::HomePage().SelectedTab.value(), "CardDeck");
  Do("back");
  EXPECT_EQ(screens::HomePage().SelectedTab.value(), "Newsfeed");
}

TEST_F(NotificationsTest, ABannerOpensItsOwnNotificationThoughThatSetOffAnother) {
  tables::TriggerTableData& trigger = Tables()._TriggerTable.begin()->second;
  trigger.TriggerType = trigger.TargetType = tables::TriggerType::PUSHNOTIFICATION;
  trigger.TriggerUUID = Row(PushNotifType::Post, Record().PostList.front().ID);
  trigger.TargetUUID = Row(PushNotifType::Notification);
  // Inserting the first notification sets off the second at once, so both are listed before a
  // banner is tapped. The banner must still lead to the first one's post, not to the feed of the
  // second.
  Player().InsertPushNotification(trigger.TriggerUUID);
  ASSERT_EQ(Record().PushNotificationList.size(), 2u);
  Wait(0.5);
  Tap("OnClickBanner");
  EXPECT_EQ(TopPage(), "NewsContent");
}

TEST_F(NotificationsTest, APopupThatOpensWhileAPostSlidesInIsClosedFirst) {
  Player().InsertPushNotification(Row(PushNotifType::Post, Record().PostList.front().ID));
  Wait(0.5);
  Do("tap OnClickBanner");
  // Opens while the post is still sliding in, and must end up above it: the first step back closes
  // the popup, the second the post.
  Do("open BookPromotePopUp");
  Wait(0.5);
  for (const char* page : {"BookPromotePopUp", "NewsContent"}) {
    EXPECT_EQ(TopPage(), page);
    Do("back");
  }
  EXPECT_EQ(TopPage(), "Newsfeed");
}

TEST_F(NotificationsTest, WhatWasListedBecomesEarlierWhenTheNextOneArrives) {
  Player().InsertPushNotification(Row(PushNotifType::Post, Record().PostList.front().ID));
  Wait(3);
  Tap("OnClickNotificationPage");
  // Opening the page marks its entries as read, but the heading for earlier ones has to wait until
  // something newer arrives.
  EXPECT_FALSE(Player().IsNotifUnRead() || Shows(ui::Text(12402)));
  Player().InsertPushNotification(Row(PushNotifType::Notification));
  Wait(3);
  Tap("OnClickNotificationPage");
  EXPECT_TRUE(Shows(ui::Text(12402)));
  // The newest entry comes first, so the second row is the post from the beginning, which must
  // still open.
  Tap("OnClickNotification#1");
  EXPECT_EQ(TopPage(), "NewsContent");
}

}  // namespace
