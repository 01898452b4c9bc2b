/*
 * Tests the trigger chain, by which opening one thing, such as a post, chat, story, battle tag or
 * special step, fires rows of the Trigger table that open others. Tests write their rows as short
 * links through TriggerRows, invoke a target or insert an entry, and read the resulting lists back
 * as plain ids with Column and Feed. Posts and notifications are listed newest first, so their
 * expected ids read backwards in time; stories keep the order of arrival.
 */
#include <set>

#include "support/player_test.h"

namespace core {
namespace {

using enum tables::TriggerType;
using testing::ElementsAre;
using testing::IsEmpty;

// "SPECIAL 1 > POST 7": the row by which that firing opens that target.
std::vector<QString> TriggerRows(const QStringList& links) {
  // "SPECIAL 1 > POST 7" splits into five words and becomes "1,7,POST,1,SPECIAL", target before
  // source. A link needs these five words with single spaces, or the indexes miss. Rows are
  // numbered from 1.
  std::vector<QString> rows;
  for (const QString& link : links) {
    const QStringList words = link.split(' ');
    rows.push_back(QString("%1,%2,%3,%4,%5").arg(rows.size() + 1).arg(words[4], words[3], words[1], words[0]));
  }
  return rows;
}

template <class List, class Member>
std::vector<int> Column(const List& list, Member member) {
  std::vector<int> values;
  // std::invoke takes a member pointer with an object or with a smart pointer to one, so the same
  // helper reads lists of both kinds.
  for (const auto& entry : list) values.push_back(std::invoke(member, entry));
  return values;
}

std::vector<int> Feed() { return Column(Record().PostList, &PostData::ID); }

QByteArray OneLineScript(int id) {
  // The id is also the Text, which lets a test see from MessageContent which script a line came
  // from. The Account is 5 throughout; the thread follows the Message row, as the chats of account
  // 6 show.
  return QString(R"({"ID": %1, "Contents": [{"Account": 5, "CID": 101, "Text": %1, "Frame": "NORMAL"}]})")
      .arg(id)
      .toUtf8();
}

using Triggers = test::PlayerTest;

TEST_F(Triggers, EveryListeningRowRunsInTableOrderAndChainsUnfold) {
  UseTables(
      {{"Trigger", TriggerRows({"POST 9 > POST 1", "POST 9 > SPECIAL 100", "SPECIAL 9 > POST 3", "POST 9 > POST 404",
                                "POST 9 > POST 2", "SPECIAL 100 > BATTLEEVENT 6", "SPECIAL 100 > BATTLEEVENT 6"})},
       {"Post", {"Id=1", "Id=2", "Id=3"}}});
  EXPECT_TRUE(Player().CheckNextPostActive(POST, 9));
  EXPECT_FALSE(Player().CheckNextPostActive(SPECIAL, 100));
  // Row 3 listens to SPECIAL 9, not POST 9, and stays silent. Target 404 is reported without
  // stopping the row after it, and event 6 is listed once though two rows open it.
  Player().InvokeTrigger(POST, 9);
  ExpectError("Empty NewsfeedData, ID:404");
  EXPECT_THAT(Feed(), ElementsAre(2, 1));
  EXPECT_THAT(Record().BattleEventActive, ElementsAre(6));
  EXPECT_TRUE(Player().isPostDataDirty);
}

TEST_F(Triggers, ALoopIsReportedAndTheRestOfTheChainStillRunsOnce) {
  UseTables({{"Trigger", TriggerRows({"SPECIAL 100 > SPECIAL 101", "SPECIAL 101 > SPECIAL 100",
                                      "SPECIAL 101 > SPECIAL 101", "SPECIAL 101 > POST 1", "SPECIAL 100 > POST 2"})},
             {"Post", {"Id=1", "Id=2"}}});
  // 100 opens 101, whose first two rows lead back to 100 and to itself; both are still running and
  // get reported. The chain goes on to POST 1, then returns to the second row of 100 for POST 2.
  Player().InvokeTarget(SPECIAL, 100);
  ExpectError("Trigger loop at SPECIAL, ID:100");
  ExpectError("Trigger loop at SPECIAL, ID:101");
  EXPECT_THAT(Feed(), ElementsAre(2, 1));
}

TEST_F(Triggers, ATargetThatFailedIsNotTakenForALoopNextTime) {
  // Were 404 still marked as running after the first throw, the second call would report a loop
  // instead of throwing.
  for (int i = 0; i < 2; ++i) EXPECT_THROW(Player().InvokeTarget(STORY, 404), engine::Error);
}

TEST_F(Triggers, APostReplacesTheFirstPostOfItsGroup) {
  UseTables({{"Post", {"Id=7", "Id=8, Ref=7", "Id=9, Ref=7", "Id=10"}}});
  for (int id : {7, 10, 10, 8}) Player().InsertPost(id);
  EXPECT_THAT(Feed(), ElementsAre(8, 10, 10));
  Player().InsertPost(9);
  EXPECT_THAT(Feed(), ElementsAre(9, 10, 10));
}

TEST_F(Triggers, SpecialStepsShowTheirPagesAndFireOnlyWhereTheyShould) {
  struct Case {
    int step;
    bool hasListener;
    bool fires;
    std::vector<UITAG> pages;
  };
  const Case cases[] = {{16, false, false, {UITAG::StoryContinueEP_4}},
                        {16, true, true, {UITAG::StoryContinueEP_4}},
                        {15, false, false, {UITAG::StoryBlockEP}},
                        {15, true, true, {}},
                        {13, true, false, {UITAG::StoryContinueEP_2}},
                        {2, true, false, {}},
                        {27, true, false, {}},
                        {49, true, false, {}},
                        {23, true, true, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    UseTables({{"Trigger", TriggerRows({QString("SPECIAL %1 > POST 1").arg(c.hasListener ? c.step : 0)})},
               {"Post", {"Id=1"}}});
    screens.shownPages.clear();
    Player().InvokeSpecial(c.step);
    EXPECT_EQ(Feed().size(), c.fires ? 1u : 0u);
    EXPECT_EQ(screens.shownPages, c.pages);
    EXPECT_EQ(Record().bullyingStep == BullyingStep::Start, c.step == 2);
    EXPECT_EQ(Record().newYearEventData.isStoryEnd, c.step == 49);
  }
}

TEST_F(Triggers, AnEnvelopeAlwaysBringsOneThankYouAndSometimesAPresent) {
  UseTables({{"Trigger", TriggerRows({"SPECIAL 32 > POST 1", "SPECIAL 32 > POST 2", "SPECIAL 29 > POST 3"})},
             {"Post", {"Id=1", "Id=2", "Id=3"}}});
  std::set<std::vector<int>> outcomes;
  // A draw picks one of the two rows of SPECIAL 32, and POST 3 may come on top. The round is
  // repeated a hundred times so that all four outcomes turn up; the set also rules out any fifth.
  for (int i = 0; i < 100; ++i) {
    Record().PostList.clear();
    Player().InvokeSpecial(29);
    outcomes.insert(Feed());
  }
  EXPECT_EQ(outcomes, (std::set<std::vector<int>>{{1}, {2}, {3, 1}, {3, 2}}));

  Record().PostList.clear();
  Player().InvokeSpecial(37);
  EXPECT_THAT(Feed(), IsEmpty()) << "nothing to draw from";
}

TEST_F(Triggers, TheStageItemLessonPinsItsGoodWhileItIsOpen) {
  UseTables({{"Trigger", TriggerRows({"BATTLECLOSE 10005 > BATTLEOPEN 10006"})}, {"Commodity", {"Id=8"}}});
  Player().InvokeTarget(BATTLEOPEN, 10005);
  ASSERT_THAT(Column(Record().CommodityList, &CommodityItemData::ID), ElementsAre(8));
  EXPECT_TRUE(Record().CommodityList[0].IsSetTotop);
  Player().InvokeTarget(BATTLECLOSE, 10005);
  EXPECT_THAT(Record().BattleTags, ElementsAre(10006));
  EXPECT_THAT(Record().CommodityList, IsEmpty());
}

TEST_F(Triggers, FlexibleTagsWaitForTheNextWinAndFireOnceForEachOpening) {
  UseTables({{"Trigger", TriggerRows({"BATTLEOPEN 50 > POST 1", "BATTLEOPEN 50 > BATTLEOPEN 50"})},
             {"BattleHashtag", {"Id=50, isFlexible=True", "Id=51"}},
             {"Post", {"Id=1"}}});
  // Tag 50 waits twice and fires twice, while 51 is open at once and listed once. The second row
  // opens 50 again during the firing, yet no third post and no waiting tag may result.
  for (int tag : {50, 51, 50, 51}) Player().InsertBattleTag(tag);
  EXPECT_THAT(Record().BattleTags, ElementsAre(51));
  Player().InvokeFlexibleBattle();
  EXPECT_THAT(Feed(), ElementsAre(1, 1));
  EXPECT_THAT(Record().FlexibleBattleTags, IsEmpty());
}

TEST_F(Triggers, AChatJoinsItsAccountsThreadAndMovesItToTheTop) {
  UseTables({{"Message", {"1,one,5,True", "2,two,6,False", "3,three,5,True", "4,four,5,False", "5,lost,5,True"}}});
  scripts.files = {
      {"one", OneLineScript(1)}, {"two", OneLineScript(2)}, {"three", OneLineScript(3)}, {"four", OneLineScript(4)}};
  for (int id : {1, 2, 3, 4, 5}) Player().InsertMessage(id);
  ExpectError("File not exist : lost");
  ExpectError("file not exist, Filename:lost, Trigger by:5");

  EXPECT_THAT(Column(Record().MessageList, &MessageData::AcccountID), ElementsAre(5, 6));
  const auto& lines = Player().GetMessageByAccount(5)->HistoryMessage;
  // The 0 is a PERIOD line put before chat 3, whose row says True. Chat 1 says True as well but
  // starts the thread, chat 4 says False, and the lost chat 5 leaves no such line behind.
  ASSERT_THAT(Column(lines, &History::MessageContent), ElementsAre(1, 0, 3, 4));
  EXPECT_EQ(lines[1].Frame, MessageFrameType::PERIOD);
  EXPECT_TRUE(Player().IsMessageUnread());
}

TEST_F(Triggers, AnAccountsFirstChatCanSetOffItsSecondOnTheSameThread) {
  UseTables({{"Message", {"1,one,5,False", "2,two,5,False"}}, {"Trigger", TriggerRows({"MESSAGE 1 > MESSAGE 2"})}});
  scripts.files = {{"one", OneLineScript(1)}, {"two", OneLineScript(2)}};
  Player().InsertMessage(1);
  ASSERT_EQ(Record().MessageList.size(), 1u);
  EXPECT_THAT(Column(Record().MessageList[0]->HistoryMessage, &History::MessageContent), ElementsAre(1, 2));
}

TEST_F(Triggers, ChatsThatStartEachOtherStopOnceTheCircleCloses) {
  UseTables({{"Message", {"1,one,5,False", "2,two,6,False"}},
             {"Trigger", TriggerRows({"MESSAGE 1 > MESSAGE 2", "MESSAGE 2 > MESSAGE 1"})}});
  scripts.files = {{"one", OneLineScript(1)}, {"two", OneLineScript(2)}};
  // Chat 1 is inserted directly, not opened as a target, so chat 2 can open it once more before
  // its own second opening is caught. That puts chat 1 in its thread twice.
  Player().InsertMessage(1);
  ExpectError("Trigger loop at MESSAGE, ID:2");
  EXPECT_THAT(Column(Record().MessageList, &MessageData::AcccountID), ElementsAre(5, 6));
  EXPECT_THAT(Column(Player().GetMessageByAccount(5)->HistoryMessage, &History::MessageContent), ElementsAre(1, 1));
  EXPECT_THAT(Column(Player().GetMessageByAccount(6)->HistoryMessage, &History::MessageContent), ElementsAre(2));
}

TEST_F(Triggers, NotificationsStayNewUntilOneArrivesAfterAVisitToTheirPage) {
  UseTables({{"PushNotification", {"Id=1, DelayTime=2.5", "Id=2", "Id=3"}},
             {"Trigger", TriggerRows({"PUSHNOTIFICATION 1 > PUSHNOTIFICATION 2"})}});
  Player().InsertPushNotification(1);
  EXPECT_THAT(Column(Player().GetNewNotification(), &NotificationData::ID), ElementsAre(2, 1));
  EXPECT_EQ(screens.banners.at(0), std::pair(Record().PushNotificationList.at(1), 2.5f));

  Player().SetNotificationAsRead();
  Player().SetRenewNotifFlag();
  EXPECT_FALSE(Player().IsNotifUnRead());
  for (int i = 0; i < 2; ++i) Player().InsertPushNotification(3);
  EXPECT_TRUE(Player().IsNotifUnRead());
  EXPECT_THAT(Column(Player().GetNewNotification(), &NotificationData::ID), ElementsAre(3, 3));
  EXPECT_THAT(Column(Player().GetOldNotification(), &NotificationData::ID), ElementsAre(2, 1));
}

TEST_F(Triggers, TheOldestNotificationsAndThoseWithoutARowAreDropped) {
  UseTables({{"PushNotification", {"Id=1", "Id=2"}}});
  Player().InsertPushNotification(1);
  for (int i = 0; i < 31; ++i) Player().InsertPushNotification(2);
  // Of the 32 inserted, the first, with ID 1, must be gone at the end. The blank entry has ID 0,
  // which has no row.
  Record().PushNotificationList.push_back(std::make_shared<NotificationData>());
  Player().CheckNotificationDataAvailable();
  ExpectError("ID:0 Not Found");
  EXPECT_EQ(Column(Record().PushNotificationList, &NotificationData::ID), std::vector(31, 2));
}

TEST_F(Triggers, StoriesArriveOnceAndAccountsWithUnreadOnesComeFirst) {
  UseTables({{"Story", {"Id=1, Account=7", "Id=2, Account=8", "Id=3, Account=9", "Id=4, Account=7"}}});
  for (int id : {1, 2, 1, 3, 4}) Player().InvokeTarget(STORY, id);
  const auto strip = [] {
    std::vector<std::vector<int>> groups;
    for (const auto& group : Player().GetStoryByAccount()) groups.push_back(Column(group, &StoryData::dataIndex));
    return groups;
  };
  // These are positions in order of arrival, not ids: the repeated story 1 adds nothing, so 0 to 3
  // stand for stories 1 to 4. With 0 and 1 read, account 7 is still unread through index 3.
  for (int index : {0, 1}) Player().SetStoryAsRead(index);
  EXPECT_THAT(strip(), ElementsAre(ElementsAre(2), ElementsAre(0, 3), ElementsAre(1)));
  for (int index : {2, 3}) Player().SetStoryAsRead(index);
  EXPECT_THAT(strip(), ElementsAre(ElementsAre(0, 3), ElementsAre(1), ElementsAre(2)));
}

}  // namespace
}  // namespace core
