/*
 * Checks how pages are stacked, covered, closed and released, and how the popups built on them
 * answer. Page(tag) fetches a page, creating it if needed, and Show() puts it on the stack;
 * FindController tells whether a page still exists without creating it. Each case starts at Home,
 * with the feed as the page that remains when nothing else is stacked.
 */
#include "ui/ui_manager.h"

#include "core/player/player_controller.h"
#include "drive/commands.h"
#include "support/screen/screen_test.h"
#include "ui/emoji_converter.h"
#include "ui/popups/text_pop_up.h"
#include "ui/popups/ui_reward_pop_up.h"

namespace {

using testing::ElementsAre;
using ui::Page;
using ui::UITAG;

class Pages : public test::ScreenTest {
 protected:
  void SetUp() override { StartAtHome(); }
};

TEST_F(Pages, TheBackKeyUnwindsPopupsThenReturnsToTheFeed) {
  Tap("OnClickMenu");
  ui::ShowNotice("Hello");
  EXPECT_THAT(drive::StackedPages(), ElementsAre("Menu", "TextPopUp"));
  EXPECT_FALSE(CanTap("OnClickSetting"));
  Do("back");
  EXPECT_THAT(drive::StackedPages(), ElementsAre("Menu"));
  Do("back");
  EXPECT_THAT(drive::StackedPages(), ElementsAre("Newsfeed"));
  EXPECT_FALSE(IsShown("Menu"));
}

TEST_F(Pages, APageShownAgainFromUnderAPopupStaysVisible) {
  Page(UITAG::Menu).Show();
  ui::ShowNotice("Hello");
  // Showing a page that is already on the stack removes what lies above it. The page must not be
  // hidden along with the popup.
  Page(UITAG::Menu).Show();
  EXPECT_THAT(drive::StackedPages(), ElementsAre("Menu"));
  EXPECT_TRUE(IsShown("Menu"));
}

TEST_F(Pages, AnEighthPageReleasesTheOldestThatIsNotInUse) {
  Page(UITAG::Menu).Show();
  // These pages are fetched but not shown, so they are free to be released. Asking for GameInfo a
  // second time makes it recent, so it outlives TextPopUp, which was created after it.
  for (const UITAG tag : {UITAG::Setting, UITAG::GameInfo, UITAG::TextPopUp, UITAG::RewardPopUp, UITAG::ItemInfoPopUp,
                          UITAG::FunctionBlock, UITAG::GameInfo, UITAG::DownloadHint, UITAG::Ending}) {
    Page(tag);
  }
  for (const UITAG kept : {UITAG::Menu, UITAG::HomePage, UITAG::GameInfo})
    EXPECT_TRUE(ui::Screens().FindController(kept));
  for (const UITAG gone : {UITAG::Setting, UITAG::TextPopUp}) EXPECT_FALSE(ui::Screens().FindController(gone));
}

TEST_F(Pages, OnlyANewPageMakesRoomWhenPagesInUseOverfillTheList) {
  Page(UITAG::Menu).Show();
  for (const UITAG tag : {UITAG::GameInfo, UITAG::TextPopUp, UITAG::RewardPopUp, UITAG::ItemInfoPopUp, UITAG::Ending,
                          UITAG::LoginPageFake, UITAG::BookPromotePopUp}) {
    Page(tag).Show();
  }
  Page(UITAG::BookPromotePopUp).Close();
  // Menu already exists, so fetching it releases nothing, even with the list overfull. Setting is
  // new, and making room for it costs the closed page, while the shown Menu stays.
  Page(UITAG::Menu);
  EXPECT_TRUE(ui::Screens().FindController(UITAG::BookPromotePopUp));
  Page(UITAG::Setting);
  EXPECT_FALSE(ui::Screens().FindController(UITAG::BookPromotePopUp));
  EXPECT_TRUE(ui::Screens().FindController(UITAG::Menu));
}

TEST_F(Pages, AMissingTemplateOrAWrongClassIsTheCallersFault) {
  EXPECT_THROW(Page(UITAG::Shop), engine::Error);
  EXPECT_THROW(Page<ui::TextPopUp>(UITAG::Menu), engine::Error);
}

TEST_F(Pages, AQuestionAskedFromInsideAnAnswerHasLiveButtons) {
  int answers = 0;
  // The answer reopens the popup that is being answered. If the first question were closed or its
  // callbacks cleared after the answer ran, the second would lose its buttons.
  ui::AskQuestion("First?", [&] { ui::AskQuestion("Second?", {}, [&] { ++answers; }); });
  Tap("YesActionFunc");
  EXPECT_TRUE(Shows("Second?"));
  Tap("NoActionFunc");
  EXPECT_EQ(answers, 1);

  ui::AskQuestion(
      "Third?", [&] { ++answers; }, [&] { ++answers; });
  // A tap on the background closes the question without running either answer, so the count stays
  // at 1.
  Tap("OnClickBackground");
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(IsShown("TextPopUp"));
}

TEST_F(Pages, RewardsCountOnlyAboveOneAndCallBackOnce) {
  int closed = 0;
  auto& popup = Page<ui::UIRewardPopUp>(UITAG::RewardPopUp);
  popup.SetCloseCallback([&] { ++closed; });
  for (int i = 0; i < 2; ++i) {
    popup.ShowWithReward(std::vector<std::pair<int, int>>{{1, 1}, {21, 37}});
    Wait(1);
    // A quantity of 1 is left blank, while 37 is written out.
    EXPECT_EQ(popup.ContentRoot.at(0).count, "");
    EXPECT_TRUE(Shows("37"));
    Tap("Close");
  }
  // The popup is shown and closed twice, but the callback is dropped after its first use.
  EXPECT_EQ(closed, 1);
}

TEST_F(Pages, AClosedTabShowsTheBlockPageAndCoinsFollowAtOnce) {
  core::Record().isShopClosed = true;
  Tap("OnClickMenu");
  EXPECT_EQ(TopPage(), "FunctionBlock");
  core::Player().AddCoin(177);
  // 600 coins at the start plus 177; the display changes without the page being opened again.
  EXPECT_TRUE(Shows("777"));
}

TEST_F(Pages, TheLongestEmojiOfTheTableWins) {
  auto& known = tables::Tables().emojiAndUnicodeDictionary;
  known["👍"] = "u1f44d";
  known["👍🏽"] = "u1f44d_1f3fd";
  // The first emoji begins with the second one's character, so a match on the shorter key would
  // split it in two.
  QString text = "a 👍🏽👍";
  const auto places = ui::EmojiConverter().ParseEmoji(text);
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(std::pair(places[0].pos, places[0].emoji), std::pair(2, QString("👍🏽")));
  // ParseEmoji changes the text it is given: an em space holds the place of each emoji, and the
  // positions refer to the changed text.
  EXPECT_EQ(text[places[1].pos], ui::EmojiConverter::emSpace);
}

}  // namespace
