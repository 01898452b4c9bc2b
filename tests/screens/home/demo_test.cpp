/*
 * Exercises the Demo page: codes typed into it, the buttons that swap in a range of posts, the
 * full demo record and the videos shown when nobody touches the screen. The constructor starts the
 * game and opens the page, so the idle time already runs when a test body begins. Results are read
 * from the record, apart from the videos, which are counted among the visible items.
 */
#include "core/item_bag_manager.h"
#include "drive/screen_reader.h"
#include "engine/preferences.h"
#include "engine/view/video_player.h"
#include "flow/game_controller.h"
#include "support/screen/screen_test.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::Record;

class DemoTest : public test::ScreenTest {
 protected:
  DemoTest() {
    StartAtHome();
    Do("open Demo");
    Wait(0.5);
  }

  void Apply(const QString& code) {
    Do("type " + code);
    Tap("OnClickApply");
  }

  static int PlayingVideos() {
    return std::ranges::count_if(drive::VisibleItems(), [](QQuickItem* item) {
      const auto* player = qobject_cast<view::VideoPlayer*>(item);
      return player && player->IsPlaying();
    });
  }
};

TEST_F(DemoTest, CodesHandOutWhatTheyName) {
  EXPECT_FALSE(CanTap("OnClickReset"));
  Tap("OnClickUnlock");
  // Taken after the unlock and before the codes, so the differences below are the sum of what the
  // whole list hands out.
  const int coins = Record().Coin, points = Record().playerCharacter.UnallocatedPoint;
  const int books = core::ItemBagManager::Get().CheckItemQuantity(2001);
  for (const char* code : {"nonsense", "money", "point", "book", "item", "level7", "daily", "weekly"}) Apply(code);
  EXPECT_EQ(Record().Coin, coins + 1000);
  EXPECT_EQ(Record().playerCharacter.UnallocatedPoint, points + 10);
  EXPECT_EQ(core::ItemBagManager::Get().CheckItemQuantity(2001), books + 11);
  EXPECT_THAT(Record().BattleTags, testing::Contains(10007));
  // "daily" is also a row of the table, which opens the region whose level the word then draws.
  EXPECT_FALSE(Record().DailyMissionRegionRandomList.empty());
}

TEST_F(DemoTest, ARangeReplacesTheFeedAndTheChats) {
  auto& posts = tables::Tables()._PostDataTable;
  // A copy and not a reference, because the loop below inserts rows into the same table.
  const tables::PostTableData model = posts.at(Record().PostList.at(0).ID);
  Record().PostList.clear();
  for (const int id : {100'000'000, 100'000'001, 100'000'002, 101'000'000}) {
    posts[id] = model;
    posts[id].Id = id;
  }
  // Of the four ids only 100,000,001 may enter the feed: 100,000,002 is a reply, and 100,000,000
  // and 101,000,000 stay out too. The last is put into the feed beforehand to show that old posts
  // go.
  posts[100'000'002].PostType = tables::NewsfeedType::REPLY;
  core::Player().InsertPost(101'000'000);
  const core::MessagePtr oldChat = Record().MessageList.at(0);

  Tap("OnShowPostByRange#0");
  EXPECT_THAT(Record().PostList, testing::ElementsAre(testing::Field(&core::PostData::ID, 100'000'001)));
  EXPECT_FALSE(Record().MessageList.empty());
  EXPECT_THAT(Record().MessageList, testing::Not(testing::Contains(oldChat)));
}

TEST_F(DemoTest, TheDemoRecordHoldsEverythingAndSurvivesARestart) {
  const int coins = Record().Coin;
  flow::GameController::SetDemoData();
  EXPECT_THAT(Record().BattleTags, testing::IsSupersetOf({90001, 90048}));
  // The wait gives the running game time to act on the flag before it quits.
  flow::Game().SetSaveFlag();
  Wait(0.1);
  QuitAndStartAgain();
  EXPECT_EQ(Record().Coin, coins + 10500);
  EXPECT_EQ(Record().ItemBag.size(), tables::Tables()._ItemTable.size());
  EXPECT_GE(Record().playerCharacter.CardPool.size(), tables::Tables()._PlayerActionCardTable.size());
  EXPECT_THAT(Record().GameModes, testing::Contains(core::GameMode::Nightmare));
  EXPECT_THAT(Record().PhotoList, testing::Contains(101));

  EXPECT_EQ(flow::GameController::GetHighScore(), 0);
  engine::Prefs().SetString("HighScore", "420");
  EXPECT_EQ(flow::GameController::GetHighScore(), 420);
}

TEST_F(DemoTest, TheTeasersPlayAfterAnIdleMinuteAndEndAtATap) {
  // With the half second of the constructor this makes 58.5 idle seconds, and the next wait brings
  // it to 61.5, past the minute.
  Wait(58);
  EXPECT_EQ(PlayingVideos(), 0);
  Wait(3);
  EXPECT_EQ(PlayingVideos(), 2);
  Do("tap 560 1000");
  EXPECT_EQ(PlayingVideos(), 1);
  Tap("OnMouseDown");
  Wait(30);
  EXPECT_EQ(PlayingVideos(), 0);
}

}  // namespace
}  // namespace screens
