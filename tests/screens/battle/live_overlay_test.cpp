/*
 * Checks the overlay shown during a live stream: comments, flying comments, reaction icons,
 * donations and point changes. SetUp prepares the audience before the overlay opens, without
 * starting a level. The tests then feed the overlay in two ways, by changing the audience's values
 * and letting time pass, or by calling the overlay and the battle view directly. Pausing stops the
 * overlay's own supply, which lets a test count just what it added itself.
 */
#include "battle/battle_view.h"
#include "core/player/player_controller.h"
#include "flow/game_controller.h"
#include "screens/battle/ui_live_streaming.h"
#include "support/screen/screen_test.h"
#include "ui/ui_manager.h"

namespace {

using battle::CommentFireType;
using screens::LiveOverlay;

class LiveOverlayTest : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartAtHome();
    Audience().Init();
    flow::LevelScreens::Get().ShowLiveStreaming();
  }

  static battle::AudienceManager& Audience() { return *flow::Game().audienceManager; }
  static void Say(const QString& text, CommentFireType type = CommentFireType::CommentObject) {
    LiveOverlay().AddComment({"viewer", text, type});
  }
  static int Count(const QQuickItem* area) { return int(area->childItems().size()); }
};

TEST_F(LiveOverlayTest, CommentsKeepComingAndOldOnesLeaveUnlessPaused) {
  Audience().commentQueue = {{"Pim", "first!", CommentFireType::CommentObject}};
  Audience().ViewerCount = 4321;
  Wait(0.1);
  EXPECT_TRUE(Shows("first!"));
  EXPECT_TRUE(Shows("4321"));

  LiveOverlay().SetPause(true);
  Wait(30);
  // Half a minute of pause neither adds a comment nor removes the one that is there.
  EXPECT_EQ(Count(LiveOverlay().commentArea), 1);

  LiveOverlay().SetPause(false);
  Wait(30);
  EXPECT_FALSE(Shows("first!"));
  EXPECT_GE(Count(LiveOverlay().commentArea), 2);
  EXPECT_LE(Count(LiveOverlay().commentArea), 5);
}

TEST_F(LiveOverlayTest, FlyingCommentsReplaceTheBubblesAndAreNotRepeated) {
  LiveOverlay().SetPause(true);
  Say("a bubble");
  Say("whoosh", CommentFireType::BulletComment);
  Say("whoosh", CommentFireType::BulletComment);
  Wait(1);
  EXPECT_FALSE(Shows("a bubble"));
  const QList<QQuickItem*> flying = LiveOverlay().bulletCommentArea->childItems();
  ASSERT_EQ(flying.size(), 2);
  EXPECT_EQ(flying[0]->property("Comment"), "whoosh");
  // The same text sent twice in a row still gives two flying comments, but the second gets other
  // words.
  EXPECT_NE(flying[1]->property("Comment"), "whoosh");
  Wait(10);
  EXPECT_EQ(Count(LiveOverlay().bulletCommentArea), 0);
}

TEST_F(LiveOverlayTest, AJumpOfExcitementBringsABurstOfItsLevel) {
  // The points rest at 40 first, so that the step to 65 is seen as a jump. Levels are 20 points
  // wide, which puts 65 in the fourth, from 60 to 79.
  Audience().sensationalPoint = 40;
  Wait(3);
  Audience().sensationalPoint = 65;
  Wait(1.7);
  const QList<QQuickItem*> icons = LiveOverlay().iconArea->childItems();
  EXPECT_GE(std::ranges::count(icons, 4, [](const QQuickItem* icon) { return icon->property("level").toInt(); }), 7);
  EXPECT_FLOAT_EQ(LiveOverlay().HeartBar, 0.65f);
}

TEST_F(LiveOverlayTest, EveryKindOfReactionExistsAtEveryLevel) {
  using enum tables::CommentIconType;
  for (int level = 1; level <= 5; ++level) {
    // Gives 19, 39, 59, 79 and 99, the last point of each level.
    Audience().sensationalPoint = level * 20 - 1;
    LiveOverlay().Reset();
    Wait(2.5);
    LiveOverlay().SetPause(true);
    // Icons already on their way must be gone first, or they would be counted as the ones created
    // below.
    Wait(3);
    for (const auto kind : {Heart, Gift, Emoji, Flower, Heart_Rainbow}) {
      LiveOverlay().CreateHeartIcon(4, {kind});
      Wait(1);
      EXPECT_GT(Count(LiveOverlay().iconArea), 0) << int(kind) << " at level " << level;
      Wait(2.5);
      EXPECT_EQ(Count(LiveOverlay().iconArea), 0);
    }
  }
}

TEST_F(LiveOverlayTest, DonationsAndPointChangesPopUpUntilTheNextLevel) {
  battle::BattleView& view = battle::BattleView::Get();
  // A change of zero shows nothing, so no "+0" appears.
  view.CreateSensationPointChange(0);
  EXPECT_EQ(Count(LiveOverlay().sensationArea), 0);
  view.CreateSensationPointChange(12);
  view.CreateSensationPointChange(-7);
  view.PlayDonatePrefab("Window Seat", 35);
  Wait(0.3);
  for (const char* text : {"+12", "-7", "Window Seat", "$35"}) EXPECT_TRUE(Shows(text)) << text;
  EXPECT_FALSE(Shows("Color"));
  LiveOverlay().Reset();
  // There is no wait after Reset: the texts have to vanish at once and not fade into the next
  // level.
  for (const char* text : {"+12", "$35"}) EXPECT_FALSE(Shows(text)) << text;
}

}  // namespace
