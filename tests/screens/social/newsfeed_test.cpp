/*
 * Builds a feed of known size and text by editing the player's record and the data tables in
 * place, then reads back the posts that the page has drawn. Edits to the feed come before a tap on
 * OnClickNews, which draws the posts anew from the top. The same tap counts as showing the posts,
 * so it also marks them read and fires their triggers. Most checks look at the first drawn post,
 * which is the top of the feed.
 */
#include <QLocale>

#include "core/player/player_controller.h"
#include "engine/clock.h"
#include "screens/social/ui_newsfeed.h"
#include "support/screen/screen_test.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace {

using core::Player;
using core::Record;
using tables::Tables;

class NewsfeedTest : public test::ScreenTest {
 protected:
  NewsfeedTest() { StartAtHome(); }

  // A feed of that many posts, the first of them on top and all of them read.
  static void FillFeed(int count) {
    Record().PostList.clear();
    for (const auto& [id, row] : Tables()._PostDataTable) {
      // Replies are not posts of their own in the feed. Once the list has reached the count, the
      // remaining rows are passed over; a table with too few fitting rows would give a shorter
      // feed.
      if (row.PostType == tables::NewsfeedType::REPLY || std::ssize(Record().PostList) == count) continue;
      core::PostData& post = Record().PostList.emplace_back(row);
      post.isRead = true;
      // The list has already grown here, so the first post is one second old, the second two
      // seconds, and so on: newest first, with no two alike.
      post.TimeStamp = engine::Now().addSecs(-std::ssize(Record().PostList));
    }
  }

  // Gives the table's own row, not a copy, so a change shows wherever the page reads that post.
  static tables::PostTableData& TopRow() { return Tables()._PostDataTable.at(Record().PostList.front().ID); }

  static void GiveTopPostLines(int count) {
    QStringList lines;
    // The tests look for the text without the tags, so the markup must not reach the player or
    // upset the line count.
    for (int i = 1; i <= count; ++i) lines << QString("<b>line %1.</b>").arg(i);
    TopRow().HashtagList.clear();
    TopRow().TagName.clear();
    Tables()._PostContentTable.at(TopRow().ContentID).textDic[Player().CurrentLanguage()] = lines.join('\n');
  }

  static QList<screens::UINewsfeed_Post*> Posts() {
    return ui::Page(ui::UITAG::Newsfeed).findChildren<screens::UINewsfeed_Post*>();
  }
};

TEST_F(NewsfeedTest, OnlyALongPostInAFeedOfMoreThanThreeIsFolded) {
  const struct {
    int posts, lines;
    bool folds;
  } cases[] = {{3, 20, false}, {4, 7, false}, {4, 8, true}};
  // Both conditions must hold: twenty lines stay open in a feed of three, and in a feed of four
  // seven lines stay open while eight fold. A folded post shows its first five lines, then the
  // dots and the label.
  for (const auto& [posts, lines, folds] : cases) {
    FillFeed(posts);
    GiveTopPostLines(lines);
    Tap("OnClickNews");
    EXPECT_EQ(Shows("line 5.\n..." + ui::Text(36)), folds) << posts << " posts, " << lines << " lines";
    EXPECT_EQ(Shows("line 6."), !folds);
    EXPECT_EQ(Posts().front()->enableClick, folds);
  }
}

TEST_F(NewsfeedTest, APostIsJustNowForThreeHoursThenItShowsItsDate) {
  constexpr int kJustNowText = 270;
  FillFeed(2);
  Tap("OnClickNews");
  EXPECT_TRUE(Shows(ui::Text(kJustNowText)));
  Tap("OnClickMessage");
  // The posts are one and two seconds old, so one minute past three hours takes both over the
  // limit.
  engine::SetNow(engine::Now().addSecs(3 * 3600 + 60));
  Tap("OnClickNews");
  EXPECT_FALSE(Shows(ui::Text(kJustNowText)));
  // Compares with the date after the jump, which is the post's own date as long as the jump does
  // not cross midnight.
  EXPECT_TRUE(Shows(QLocale::system().toString(engine::Now().date(), QLocale::ShortFormat)));
}

TEST_F(NewsfeedTest, ALikeOnThePostsPageShowsInTheFeedAndASwipeClosesThePage) {
  FillFeed(4);
  // Nine lines in a feed of four make the post fold, and a folded post is the kind that can be
  // tapped open.
  GiveTopPostLines(9);
  TopRow().Like = "0";
  Tap("OnClickNews");
  // A count of zero is shown as empty text, so the single like given below must read "1".
  EXPECT_EQ(Posts().front()->LikeCount.value(), "");
  Tap("OnClickPost");
  ASSERT_EQ(TopPage(), "NewsContent");
  EXPECT_TRUE(Shows("line 9."));
  Tap("OnClickLike");
  EXPECT_TRUE(Record().PostList.front().isLike);

  const QQuickItem& page = ui::Page(ui::UITAG::NewsContent);
  // The first drag goes mostly upwards, the second to the left. Neither may move the page, which
  // follows a drag to the right.
  for (const char* harmless : {"drag 300 900 500 300 0.5", "drag 800 600 100 600 0.5"}) {
    Do(harmless);
    EXPECT_EQ(page.x(), 0) << harmless;
  }
  Wait(1);
  // It begins on the author, whose profile must not open.
  Do("drag 100 250 500 250 1");
  // The finger moved 400 to the right and the page followed most of the way, but that is too short
  // to close it, so it slides back to 0.
  EXPECT_GT(page.x(), 350);
  Wait(0.5);
  EXPECT_EQ(page.x(), 0);
  EXPECT_EQ(TopPage(), "NewsContent");

  // Just as slow as the drag before, but 500 long instead of 400, which is enough to close the
  // page.
  Do("drag 100 600 600 600 1");
  Wait(0.5);
  EXPECT_FALSE(IsShown("NewsContent"));
  EXPECT_EQ(Posts().front()->LikeCount.value(), "1");
  EXPECT_EQ(Posts().front()->LikeMemberList.size(), 0);
}

TEST_F(NewsfeedTest, TheButtonAndAPullPastTheBottomEachAddFivePosts) {
  // With 22 posts the feed shows 10, then 15, then 20, and the last step adds the remaining two
  // and takes the button away.
  FillFeed(22);
  Tap("OnClickNews");
  EXPECT_EQ(Posts().size(), 10);
  Tap("OnClickReadMorePost");
  EXPECT_EQ(Posts().size(), 15);
  // The number of drags to the bottom depends on how tall the posts are, so it stops as soon as
  // posts are added.
  for (int drags = 0; drags < 30 && Posts().size() == 15; ++drags) Do("drag 560 2000 560 400 0.5");
  EXPECT_EQ(Posts().size(), 20);
  Wait(3);
  Tap("OnClickReadMorePost");
  EXPECT_EQ(Posts().size(), 22);
  EXPECT_FALSE(CanTap("OnClickReadMorePost"));

  Tap("OnClickNews");
  EXPECT_EQ(Posts().size(), 10);
  EXPECT_EQ(ui::Page<screens::UINewsfeed>(ui::UITAG::Newsfeed).mainScrollView->property("contentY"), 0);
}

TEST_F(NewsfeedTest, APostFiresItsTriggerTheFirstTimeItIsShown) {
  FillFeed(4);
  // Taken before the list is cleared below, as an id that is known to exist.
  const int notification = Record().PushNotificationList.front()->ID;
  tables::TriggerTableData& trigger = Tables()._TriggerTable.begin()->second;
  trigger.TriggerType = tables::TriggerType::POST;
  trigger.TriggerUUID = Record().PostList.back().ID;
  trigger.TargetType = tables::TriggerType::PUSHNOTIFICATION;
  trigger.TargetUUID = notification;
  Record().PostList.back().isRead = false;
  Record().PushNotificationList.clear();

  Tap("OnClickNews");
  // The unread post was the last and oldest in the list, yet it must be drawn first.
  EXPECT_EQ(Posts().front()->PostID(), trigger.TriggerUUID);
  EXPECT_TRUE(Posts().front()->UnreadCircle);
  // The post is read by now, so showing it again must not fire the trigger a second time; the
  // count below stays at one.
  Tap("OnClickNews");
  EXPECT_FALSE(Player().IsPostUnread());
  EXPECT_EQ(std::ranges::count(Record().PushNotificationList, notification, &core::NotificationData::ID), 1);
}

TEST_F(NewsfeedTest, AProfileShowsGearForAPersonAndOnlyTheAudienceForAPage) {
  tables::AccountProfileTableData& profile = Tables()._AccountProfileTable.at(TopRow().AccountID);
  const tables::EquipmentTableData& weapon = Tables()._EquipmentTable.at(1);
  // Empties the profile first, so that the audience shares not set below are zero. The page must
  // leave those out instead of showing 0.00%.
  profile = {};
  profile.AccountType = tables::AccountType::Personal;
  profile.Level = 7;
  profile.Weapon = weapon.Id;
  profile.Tech = 35.5f;
  Tap("OnClickAccount");
  EXPECT_TRUE(Shows("LV.7"));
  Tap("OnClickSwitchEquipment");
  // Slot 1 is empty and must open nothing; slot 0 holds the weapon.
  Tap("OnClcikShowInfo#1");
  EXPECT_FALSE(CanTap("OnClickCloseInfo"));
  Tap("OnClcikShowInfo#0");
  EXPECT_TRUE(Shows(Tables().GetEquipmentContentText(weapon.NameID)));
  Tap("OnClickCloseInfo");
  Tap("Close");

  profile.AccountType = tables::AccountType::FanPage;
  Tap("OnClickAccount");
  EXPECT_FALSE(Shows("LV.7") || CanTap("OnClickSwitchEquipment"));
  EXPECT_TRUE(Shows("35.50%"));
  EXPECT_FALSE(Shows("0.00%"));
}

}  // namespace
