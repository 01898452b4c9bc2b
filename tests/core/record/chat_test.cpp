/*
 * Plays small chat scripts, kept in memory, through message threads. The helpers build a script's
 * JSON line by line and the trigger rows that react to it. A thread runs on through its linked
 * lines until it needs the player's answer or the script ends, and SelectOption carries it on. The
 * tests then compare the lines shown, the items taken and the levels opened in the installed
 * record.
 */
#include "core/record/record_codec.h"
#include "core/record/record_test.h"
#include "support/inline_scripts.h"

namespace core {
namespace {

using testing::ElementsAre;

// Matches the account in the Message rows that LoadTables writes.
constexpr int kFriend = 5;
constexpr int kPlayer = GlobalDefine::PlayerAccountID;

// A line's text id is its line id.
QString Line(int cid, int account, const QString& links, const QString& more = R"("Frame": "NORMAL")") {
  // The last call fills two places at once, so a percent sign inside the links could not be
  // mistaken for the place of the extra members.
  return QString(R"({"CID": %1, "Text": %1, "Account": %2, "Links": [%3], %4})").arg(cid).arg(account).arg(links, more);
}

std::vector<int> Shown(const MessageData& thread) {
  std::vector<int> texts;
  for (const History& line : thread.HistoryMessage) texts.push_back(line.MessageContent);
  return texts;
}

class Chat : public RecordTest {
 protected:
  // Script 1 is the file "a" and script 2 the file "b". Reaching line 104 opens level 7, and ending script 1 level 8.
  void LoadTables(std::vector<QString> triggers = {}) {
    // The caller's rows stand ahead of the two fixed ones in the table.
    triggers.insert(triggers.end(), {"1,7,BATTLEOPEN,104,MESSAGEOPTION", "2,8,BATTLEOPEN,1,MESSAGE"});
    test::LoadTables({{"Message", {"1,a,5,False", "2,b,5,False"}}, {"Trigger", triggers}});
  }
  void Script(int id, const QStringList& lines) {
    scripts.files[id == 1 ? "a" : "b"] =
        QString(R"({"ID": %1, "Contents": [%2]})").arg(id).arg(lines.join(',')).toUtf8();
  }

  test::InlineScripts scripts;
  MessageData thread;
};

TEST_F(Chat, ATalkWaitsForTheAnswerAndResumesFromTheSave) {
  LoadTables();
  const QString item = R"("Frame": "NORMAL", "Item": 6, "ItemQuantity": 3)";
  Script(1, {Line(102, kFriend, "103, 104"), Line(101, kFriend, "102"), Line(103, kPlayer, ""),
             Line(104, kPlayer, "105", item), Line(105, kPlayer, "106", item),
             Line(106, kFriend, "", R"("Frame": "GIFT", "Skill": 9, "SkillQuantity": 2, "GiftProbability": 1)")});
  Record().ItemBag[6] = 10;
  Player().InsertMessage(1);
  // With the files gone, the rest of the talk can only come from the script stored inside the
  // saved thread.
  scripts.files.clear();

  const MessagePtr saved = DecodeRecord(EncodeRecord(Record()))->MessageList.at(0);
  EXPECT_EQ(saved->AcccountID, kFriend);
  EXPECT_THAT(Shown(*saved), ElementsAre(101, 102));
  const auto options = saved->GetOptions();
  ASSERT_EQ(options.size(), 2u);
  saved->SelectOption(options[1]);

  // The answer takes one item; the unshown line after it takes its quantity.
  EXPECT_THAT(Shown(*saved), ElementsAre(101, 102, 104, 106));
  // The thread belongs to a decoded copy, yet the items and tags change in the installed record:
  // 10 - 1 - 3 = 6.
  EXPECT_EQ(Record().ItemBag.at(6), 6);
  EXPECT_THAT(Record().BattleTags, ElementsAre(7, 8));
  EXPECT_TRUE(saved->HistoryMessage[2].isPlayer);
  EXPECT_TRUE(saved->HistoryMessage[3].CanGetGift);
  EXPECT_EQ(saved->HistoryMessage[3].SkillQuantity, 2);
  EXPECT_TRUE(saved->GetOptions().empty());
  // An option of a question already answered is ignored.
  saved->SelectOption(options[0]);
  EXPECT_EQ(saved->HistoryMessage.size(), 4u);
}

TEST_F(Chat, AScriptThatStartsTheNextOneOnItsThreadEndsOnce) {
  // The first row starts script 2 when script 1 ends, the second when its last line, 102, is
  // reached, which is before that end has been handled.
  for (const char* link : {"3,2,MESSAGE,1,MESSAGE", "3,2,MESSAGE,102,MESSAGEOPTION"}) {
    // Both passes use one record, so the thread and tags of the first must go before the second.
    Record().MessageList.clear();
    Record().BattleTags.clear();
    LoadTables({link});
    Script(1, {Line(101, kFriend, "102"), Line(102, kFriend, "")});
    Script(2, {Line(201, kFriend, "202"), Line(202, kPlayer, "")});
    Player().InsertMessage(1);
    ASSERT_EQ(Record().MessageList.size(), 1u);
    EXPECT_THAT(Shown(*Record().MessageList[0]), ElementsAre(101, 102, 201)) << link;
    EXPECT_EQ(Record().MessageList[0]->GetOptions().size(), 1u) << link;
    EXPECT_THAT(Record().BattleTags, ElementsAre(8)) << link;
  }
}

TEST_F(Chat, APreviewLeavesTheRecordAlone) {
  LoadTables();
  Script(1, {Line(101, kPlayer, "104"), Line(104, kPlayer, "", R"("Frame": "NORMAL", "Item": 6, "ItemQuantity": 1)")});
  Record().ItemBag[6] = 1;
  const std::string before = EncodeRecord(Record());
  thread.MessageStart("a", false);
  EXPECT_THAT(Shown(thread), ElementsAre(101));
  EXPECT_EQ(EncodeRecord(Record()), before);
}

TEST_F(Chat, BrokenScriptsAreReportedAndStop) {
  LoadTables();
  // The same thread is used for all four failures, so a failed start must not block the next one.
  thread.MessageStart("a", true);
  ExpectError("File not exist : a");

  scripts.files["a"] = R"({"ID": 1, "Contents": [{"CID": 10)";
  thread.MessageStart("a", true);
  ExpectError("Not a chat script : a");

  Script(1, {Line(101, kFriend, "150")});
  thread.MessageStart("a", true);
  ExpectError("Missing content file:a, ID:150");

  // Neither line waits for the player, so without a check this talk would run for ever.
  Script(1, {Line(101, kFriend, "102"), Line(102, kFriend, "101")});
  thread.MessageStart("a", true);
  ExpectError("Chat script 1 loops");
  EXPECT_FALSE(thread.messageJson);
  EXPECT_TRUE(Record().BattleTags.empty());
}

TEST_F(Chat, AWaitingAnswerKeepsTheThreadUnread) {
  LoadTables();
  Script(1, {Line(101, kFriend, "102", R"("Frame": "EMPTY")"), Line(102, kPlayer, "103"), Line(103, kFriend, "")});
  thread.MessageStart("a", true);
  EXPECT_TRUE(thread.HistoryMessage.empty());
  // No line is shown, because the first has an EMPTY frame, yet the waiting answer counts as one.
  // IsMessageUnread stays false, so the two calls cannot replace each other.
  EXPECT_EQ(thread.GetUnreadCount(), 1);
  EXPECT_FALSE(thread.IsMessageUnread());

  thread.SelectOption(thread.GetOptions().at(0));
  EXPECT_EQ(thread.GetUnreadCount(), 2);
  thread.SetRead();
  EXPECT_FALSE(thread.IsMessageUnread());
  thread.MessageStart("a", true);
  EXPECT_TRUE(thread.IsMessageUnread());

  // The thread was unread a moment ago; under this account it counts nothing and is never unread.
  thread.AcccountID = 30026;
  EXPECT_EQ(thread.GetUnreadCount(), 0);
  EXPECT_FALSE(thread.IsMessageUnread());
}

}  // namespace
}  // namespace core
