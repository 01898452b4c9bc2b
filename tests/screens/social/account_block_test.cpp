/*
 * Plays the pile-on through to the quiz that lifts the block, restarting the game before and after
 * the quiz so that the saved step must decide what the player sees.
 */
#include "core/player/player_controller.h"
#include "support/screen/screen_test.h"
#include "ui/texts.h"

namespace {

using core::BullyingStep;
using core::Record;

class AccountBlockTest : public test::ScreenTest {
 protected:
  // Steps the game a sixtieth of a second at a time for at most 90 * 60 = 5400 frames, which is 90
  // seconds of game time, and fails if the condition still does not hold.
  void WaitUntil(auto condition) {
    for (int frame = 0; frame < 90 * 60 && !condition(); ++frame) Wait(1.0 / 60);
    ASSERT_TRUE(condition());
  }
};

TEST_F(AccountBlockTest, ThePileOnClosesTheTabsBlocksTheAccountAndTheQuizGivesItBack) {
  StartAtHome();
  Record().bullyingStep = BullyingStep::Start;
  WaitUntil([] { return Record().isMessageClosed; });
  Tap("OnClickMessage");
  EXPECT_EQ(TopPage(), "FunctionBlock");
  WaitUntil([] { return Record().bullyingStep == BullyingStep::Unban; });
  Wait(0.1);
  EXPECT_TRUE(Shows("59:59"));
  EXPECT_FALSE(CanTap("OnClickMessage"));

  QuitAndStartAgain();
  ASSERT_EQ(TopPage(), "AccountBlock");
  Tap("OnClickContinue");
  Tap("OnClickRightAnswerAndContinue");
  Wait(1);
  // The last digit is left open because the clock keeps running while the test taps and waits.
  EXPECT_TRUE(Shows("51:2"));
  for (int question = 1; question < 4; ++question) Tap("OnClickContinue");
  EXPECT_TRUE(Shows(ui::Text(12505)));
  Tap("Close");
  EXPECT_EQ(TopPage(), "DownloadHint");

  QuitAndStartAgain();
  EXPECT_EQ(Record().bullyingStep, BullyingStep::None);
  EXPECT_FALSE(IsShown("AccountBlock"));
}

}  // namespace
