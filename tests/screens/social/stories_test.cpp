/*
 * Plays stories from the newsfeed through taps, holds and drags, and checks which story shows,
 * what the player record keeps and when the viewer closes. The fixture empties StoriesList first,
 * so a test's stories stand there in the order in which Add delivered them. Add also opens the
 * newsfeed, where the tests that use it tap an account. The last test hands the whole list to the
 * viewer itself.
 */
#include "core/player/player_controller.h"
#include "drive/hand.h"
#include "screens/social/ui_story_content.h"
#include "support/screen/screen_test.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace {

using core::Record;
using tables::StoryType;
using tables::Tables;

class StoriesTest : public test::ScreenTest {
 protected:
  StoriesTest() {
    StartAtHome();
    Record().StoriesList.clear();
  }

  // Delivers another story of that kind as that account's.
  const tables::StoryTableData& Add(StoryType type, int account = 10002) {
    // The row is changed in the loaded table itself, so the account has to be written before
    // AddStoryData delivers the story. Rows already delivered are skipped, which is why two calls
    // with the same type give two different stories.
    for (auto& [id, row] : Tables()._StoryTable) {
      if (row.Type != type || std::ranges::count(Record().StoriesList, id, &core::StoryData::ID) > 0) continue;
      row.Account = account;
      core::Player().AddStoryData(id);
      Tap("OnClickNews");
      return row;
    }
    throw engine::Error("No story is left");
  }

  static bool ShowsStory(const tables::StoryTableData& row) { return Shows(Tables().GetStoryContent(row.TextID)); }
};

TEST_F(StoriesTest, AStoryRunsFiveSecondsButNotUnderAFinger) {
  const auto& first = Add(StoryType::PURETEXT);
  const auto& second = Add(StoryType::PURETEXT);
  Tap("OnClickItem");
  Wait(1);
  // Time under the finger does not count: 1 second before the hold and 3 after it make 4, so the
  // first story still shows, and the next second completes its five. So long a hold is no tap on
  // the right side either.
  Do("hold OnClickRight 8");
  Wait(3);
  EXPECT_TRUE(ShowsStory(first));
  EXPECT_FALSE(Record().StoriesList[1].isRead);
  Wait(1);
  EXPECT_TRUE(ShowsStory(second));
  EXPECT_TRUE(Record().StoriesList[1].isRead);
  Wait(5);
  EXPECT_EQ(TopPage(), "Newsfeed");

  Tap("OnClickItem");
  Wait(0.2);
  // Moving the finger from y 1900 to 1800 and lifting it closes the viewer after 0.7 seconds, long
  // before the story's time is up.
  drive::Press({300, 1900});
  Wait(0.5);
  drive::MovePointer({300, 1800});
  drive::Release({300, 1800});
  EXPECT_EQ(TopPage(), "Newsfeed");
}

TEST_F(StoriesTest, ARingedAccountOpensTheUnreadStoriesAndAnyOtherOpensThemAll) {
  const auto& seen = Add(StoryType::PURETEXT, 10003);
  const auto& older = Add(StoryType::PURETEXT);
  Record().StoriesList[0].isRead = Record().StoriesList[1].isRead = true;
  const auto& fresh = Add(StoryType::PURETEXT);

  Tap("OnClickItem#1");
  EXPECT_TRUE(ShowsStory(seen));
  Tap("Close");
  Tap("OnClickItem#0");
  EXPECT_TRUE(ShowsStory(fresh));
  Wait(0.2);
  // Only the unread story was opened, so there is nothing to the left of it and the viewer closes
  // instead of showing the older one.
  Tap("OnClickLeft");
  EXPECT_EQ(TopPage(), "Newsfeed");

  // With nothing unread left, the accounts have changed places: item 1 is now 10002. Going left
  // from its first story leads to the account before it.
  Tap("OnClickItem#1");
  EXPECT_TRUE(ShowsStory(older));
  Wait(0.2);
  Tap("OnClickLeft");
  EXPECT_TRUE(ShowsStory(seen));
}

TEST_F(StoriesTest, AVoteAndASliderAreAnsweredOnceAndRemembered) {
  const auto& poll = Add(StoryType::OPTION);
  Add(StoryType::BAR);
  const QString result = QString::number(poll.LeftValue) + '%';
  Tap("OnClickItem");
  EXPECT_FALSE(Shows(result));
  Tap("OnClickOption");
  EXPECT_TRUE(Shows(result));
  Tap("OnClickRight");

  // Longer than a story lasts, to three quarters of the bar.
  Do("drag 300 1220 746 1220 7");
  EXPECT_EQ(Record().StoriesList[1].value, 75);
  EXPECT_TRUE(Shows(ui::Text(12200)));
  Tap("OnClickLeft");
  EXPECT_TRUE(Shows(result));
  Wait(0.2);
  Tap("OnClickRight");
  Do("drag 746 1220 300 1220 0.5");
  EXPECT_EQ(Record().StoriesList[1].value, 75);

  // A restart shows that the answers come from the saved record and not from the open page.
  QuitAndStartAgain();
  EXPECT_TRUE(Record().StoriesList[0].isInteract && Record().StoriesList[1].isInteract);
  EXPECT_EQ(Record().StoriesList[1].value, 75);
}

TEST_F(StoriesTest, EveryStoryHasATemplateThatShowsItsWords) {
  // Stories are added in table order, so each ShowNext brings up the row that the loop checks
  // next.
  for (const auto& [id, row] : Tables()._StoryTable) core::Player().AddStoryData(id);
  auto& viewer = ui::Page<screens::UIStoryContent>(ui::UITAG::StoryContent);
  viewer.Init({Record().StoriesList}, 0, 0);
  viewer.Show();
  for (const auto& [id, row] : Tables()._StoryTable) {
    EXPECT_TRUE(ShowsStory(row)) << id;
    EXPECT_EQ(CanTap("OnClickOption"), row.Type == StoryType::OPTION) << id;
    EXPECT_EQ(CanTap("SlideDialog"), row.Type == StoryType::BAR) << id;
    viewer.ShowNext();
  }
}

}  // namespace
