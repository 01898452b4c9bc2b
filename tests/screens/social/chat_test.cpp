/*
 * Drives chats from the message list through replies, gifts, paging and the envelope event, and
 * compares a thread's saved HistoryMessage with what the page has drawn and the list counts as
 * unread. The page draws a window of the history that begins at lastMessageIndex, so that index
 * plus the number of drawn lines tells how far the player has seen. Opening a thread taps the
 * first row of the list, so a test first moves the thread it wants to the top. Replies enter the
 * history at once but are drawn one by one, and many checks look at the gap between the two.
 */
#include <functional>

#include "core/global_define.h"
#include "core/item_bag_manager.h"
#include "screens/social/ui_message.h"
#include "screens/social/ui_message_list.h"
#include "support/screen/screen_test.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace {

using core::MessageFrameType;
using core::Record;
using tables::Tables;

class ChatTest : public test::ScreenTest {
 protected:
  static screens::UIMessage& Chat() { return ui::Page<screens::UIMessage>(ui::UITAG::Message); }
  static int Held(int item) { return core::ItemBagManager::Get().CheckItemQuantity(item); }

  // A thread of hearts at the top of the list.
  static core::MessageData& NewThread(int account, int lines = 1) {
    // The caller gets a reference, not the pointer, so it relies on the player's message list to
    // keep the thread alive. Lines can be added through it before the chat is opened.
    const auto thread = std::make_shared<core::MessageData>();
    thread->AcccountID = account;
    thread->HistoryMessage.assign(lines, {MessageFrameType::LIKE, account});
    core::Player().MakeNewMessageTop(thread);
    return *thread;
  }

  void OpenTopThread() {
    Tap("OnClickMessage");
    Tap("OnClickMessageComponent");
  }

  // The first chat of the game, which waits for a reply.
  static core::MessagePtr WelcomeChat() {
    // Each call also moves the thread back to the top. Tests call it again after a restart or
    // before going back to the list, so that the first row is this thread.
    const core::MessagePtr thread = core::Player().GetMessageByAccount(10002);
    core::Player().MakeNewMessageTop(thread);
    return thread;
  }
};

TEST_F(ChatTest, AReplyBringsTheNextLinesOneByOneAndTheChatResumesAfterARestart) {
  StartAtHome();
  const core::MessagePtr thread = WelcomeChat();
  OpenTopThread();
  const int before = Chat().MessageObjectList.size();
  Tap("OnSelectOption#1");
  // Taken after the tap: the history already holds the reply and the lines that answer it, while
  // the page has drawn just the reply. The page has caught up when its count reaches this number.
  const size_t lines = thread->HistoryMessage.size();
  EXPECT_EQ(Chat().MessageObjectList.size(), before + 1);
  EXPECT_FALSE(CanTap("OnSelectOption"));
  // A like tapped during the reveal must not add a line to the history.
  Do("tap OnClickLike");
  EXPECT_EQ(thread->HistoryMessage.size(), lines);
  Wait(1);
  EXPECT_TRUE(Chat().TypingText);
  ASSERT_TRUE(WaitFor("OnSelectOption"));
  EXPECT_EQ(Chat().MessageObjectList.size(), lines);
  EXPECT_FALSE(Chat().TypingText);
  // Read before the restart, to check that the same reply is offered afterwards.
  const QString nextReply = Tables().GetMessageContentText(thread->GetOptions().front().Text);

  QuitAndStartAgain();
  OpenTopThread();
  EXPECT_EQ(Chat().MessageObjectList.size(), lines);
  EXPECT_TRUE(Shows(nextReply));

  // Leaving in the middle of a reveal loses nothing and blocks nothing.
  Tap("OnSelectOption");
  Tap("Close");
  OpenTopThread();
  Tap("OnClickLike");
  EXPECT_EQ(WelcomeChat()->HistoryMessage.back().Frame, MessageFrameType::LIKE);
  EXPECT_EQ(Chat().MessageObjectList.size(), WelcomeChat()->HistoryMessage.size());
}

// A line is read once the chat has drawn it. The replies still queued when the player leaves are counted on the list,
// also after a pause and a kill, and appear when the thread opens again.
TEST_F(ChatTest, RepliesNotYetDrawnStayUnreadUntilTheThreadOpensAgain) {
  // The first way closes the chat with the back key. The second leaves it open, pauses and starts
  // the game anew, so the unread count has to come from what was saved.
  const struct {
    const char* way;
    std::function<void()> leave;
  } ways[] = {{"back", [&] { Do("back"); }}, {"pause and kill", [&] {
                                                Do("pause");
                                                StartAtHome(/*withTutorials=*/true);
                                              }}};
  StartAtHome();
  for (const auto& [way, leave] : ways) {
    WelcomeChat();
    OpenTopThread();
    Tap("OnSelectOption");
    // Lines before the window count as seen. A thread of 75 lines that opens at index 45 with 30
    // lines drawn gives 75, so nothing in it is unread.
    const size_t drawn = Chat().lastMessageIndex + Chat().MessageObjectList.size();
    const size_t lines = WelcomeChat()->HistoryMessage.size();
    // Some lines must still be queued here, or the unread count below would be zero and prove
    // nothing.
    ASSERT_LT(drawn, lines) << way;
    leave();
    WelcomeChat();
    Tap("OnClickMessage");
    const auto& row = ui::Page<screens::UIMessageList>(ui::UITAG::MessageList).ListRoot.at(0);
    EXPECT_EQ(row.unreadCount, lines - drawn) << way;

    Tap("OnClickMessageComponent");
    EXPECT_EQ(Chat().MessageObjectList.size(), lines) << way;
    EXPECT_EQ(WelcomeChat()->GetUnreadCount(), 0) << way;
    Tap("Close");
  }
}

TEST_F(ChatTest, TheListCountsOnlyLinesNotYetSeenThoughTheChatWaitsForAnAnswer) {
  StartAtHome();
  WelcomeChat();
  OpenTopThread();
  Tap("OnSelectOption");
  ASSERT_TRUE(WaitFor("OnSelectOption"));
  Tap("Close");
  const screens::UIMessageListComponent& row = ui::Page<screens::UIMessageList>(ui::UITAG::MessageList).ListRoot.at(0);
  EXPECT_EQ(row.unreadCount, 0);
  // The row stays marked although its count is zero, because the thread still waits for an answer.
  EXPECT_TRUE(row.isUnread);
}

TEST_F(ChatTest, AGiftIsTakenOnceAndAMissedOneNever) {
  StartAtHome();
  std::vector<core::History>& lines = NewThread(10004, 40).HistoryMessage;
  // The fifth argument tells whether the gift can still be taken. This one, five of item 1, is
  // missed; the next gives three of item 1, two pieces of equipment and card 42. The bag must
  // therefore grow by 3, not by 8.
  lines.emplace_back(MessageFrameType::GIFT, 0, 0, "", false, 1, 5);
  lines.emplace_back(MessageFrameType::GIFT, 0, 0, "", true, 1, 3, 2, 2, 42, 1);
  const int items = Held(1);
  const size_t pieces = Record().EquipmentInvetory.size();
  OpenTopThread();
  EXPECT_TRUE(Shows(ui::Text(285)));
  Tap("OnClickGetGift");
  EXPECT_EQ(TopPage(), "RewardPopUp");
  EXPECT_EQ(Held(1), items + 3);
  EXPECT_EQ(Record().EquipmentInvetory.size(), pieces + 2);
  EXPECT_TRUE(Record().playerCharacter.GetCardFromPool(42));
  Tap("Close");
  EXPECT_FALSE(CanTap("OnClickGetGift"));

  QuitAndStartAgain();
  OpenTopThread();
  EXPECT_TRUE(Shows(ui::Text(284)));
  EXPECT_FALSE(CanTap("OnClickGetGift"));
}

TEST_F(ChatTest, EachPullPastTheTopLoadsThirtyEarlierLinesAndASwipeCloses) {
  StartAtHome();
  NewThread(10004, 75);
  OpenTopThread();
  // The 75 lines open at index 45 with the last 30 drawn. The first pull moves the start to 15,
  // and the second finds just 15 lines left and stops at 0.
  for (const auto& [from, to] : {std::pair(45, 15), {15, 0}}) {
    ASSERT_EQ(Chat().lastMessageIndex, from);
    // How many drags reach the top depends on the height of the drawn lines, so it drags until the
    // index moves, ten times at most.
    for (int pulls = 0; pulls < 10 && Chat().lastMessageIndex == from; ++pulls) {
      Do("drag 700 400 700 2000 1");
      Wait(2);
    }
    EXPECT_EQ(Chat().lastMessageIndex, to);
    EXPECT_EQ(Chat().MessageObjectList.size(), 75 - to);
    const QQuickItem* view = Chat().messageScrollview;
    // All lines of this thread are alike, so the average height serves for each. The view must be
    // scrolled down by as many lines as were added above, 30 and then 15, or the line the player
    // was reading would jump away.
    const qreal lineHeight = view->property("contentHeight").toReal() / (75 - to);
    EXPECT_NEAR(view->property("contentY").toReal() / lineHeight, from - to, 0.5);
  }
  Do("drag 100 900 420 900 0.03");
  Wait(0.5);
  EXPECT_EQ(TopPage(), "MessageList");
}

TEST_F(ChatTest, TheListGrowsByTenAndAProfileLeadsBackToItsChat) {
  StartAtHome();
  // Each new thread goes on top, so 30001 ends up below fourteen later ones. That puts it outside
  // the first ten rows but within the twenty shown after one more step.
  for (int account = 30001; account <= 30014; ++account) NewThread(account);
  NewThread(10004);
  const QString last = Tables().GetAccountText(30001);
  Tap("OnClickMessage");
  EXPECT_FALSE(Shows(last));
  Tap("OnClickReadMore");
  EXPECT_TRUE(Shows(last));
  EXPECT_FALSE(CanTap("OnClickReadMore"));

  Tap("OnClickMessageComponent");
  Tap("OnClickAccount");
  EXPECT_EQ(TopPage(), "AudienceProfile");
  Do("back");
  EXPECT_EQ(TopPage(), "Message");
}

TEST_F(ChatTest, ARedEnvelopeIsSentOnlyIntoASilentChat) {
  options.now = engine::MakeDate(2022, 2, 1, 10);
  StartAtHome();
  // Removes the account's own thread, so that the new one is the only thread with this account.
  std::erase_if(Record().MessageList, [](const auto& thread) { return thread->AcccountID == 10008; });
  const core::MessageData& thread = NewThread(10008);
  for (const int item : {1005, 1006, 1007}) Record().ItemBag.erase(item);
  core::ItemBagManager::Get().AddItem(1006, 2);
  OpenTopThread();
  Tap("OnClickEventButton");
  Tap("OnClickEventCallback");
  // Index 0 is the line that NewThread put in, so the envelope is the second line, and the answer
  // follows it.
  EXPECT_EQ(thread.HistoryMessage.at(1).File, "M_Redenvelope");
  EXPECT_GT(thread.HistoryMessage.size(), 2u);

  // The second envelope is refused: one of the two stays in the bag and the event still counts one
  // sent.
  Tap("OnClickEventCallback");
  EXPECT_TRUE(Shows(ui::Text(297)));
  EXPECT_EQ(Held(1006), 1);
  EXPECT_EQ(Record().newYearEventData.RedEnvelope, 1);
}

// Bean's chat gives envelopes as gifts, and the open tray counts them at once.
TEST_F(ChatTest, TheEnvelopeTrayCountsWhatAGiftPutsInTheBag) {
  options.now = engine::MakeDate(2022, 2, 1, 10);
  StartAtHome();
  std::erase_if(Record().MessageList, [](const auto& thread) { return thread->AcccountID == 10008; });
  // The gift holds two envelopes and the bag starts with two, so the tray must go from 2 to 4
  // without being opened again.
  NewThread(10008).HistoryMessage.emplace_back(MessageFrameType::GIFT, 0, 0, "", true, 1005, 2);
  Record().ItemBag.erase(1005);
  core::ItemBagManager::Get().AddItem(1005, 2);
  const QString envelopes = Tables().GetItemContentText(Tables()._ItemTable.at(1005).NameID) + " X";
  OpenTopThread();
  Tap("OnClickEventButton");
  EXPECT_TRUE(Shows(envelopes + "2"));
  Tap("OnClickGetGift");
  Tap("Close");
  EXPECT_EQ(Held(1005), 4);
  EXPECT_TRUE(Shows(envelopes + "4"));
  EXPECT_TRUE(CanTap("OnClickEventCallback"));
}

}  // namespace
