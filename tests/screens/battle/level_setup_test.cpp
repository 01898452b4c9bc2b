/*
 * Tests the page on which a level is chosen and decorated with stickers, and the way from there
 * through the battle and back home. OpenForest stores the levels on offer in the record and then
 * shows the page, while Pick opens a picker and takes an entry from it. Choices are read back from
 * the page's tags, and sticker places from its canvas. One test plays a whole level to compare the
 * coins shown at the end with those received, and others cover missions, region previews and the
 * layout of hashtag chips.
 */
#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "engine/markup.h"
#include "flow/game_controller.h"
#include "screens/battle/ui_battle_result.h"
#include "screens/battle/ui_hashtag_select.h"
#include "screens/battle/ui_hashtag_tag.h"
#include "screens/home/ui_weekly_mission_rewarded.h"
#include "support/screen/screen_test.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace {

using core::Record;
using screens::Sticker;
using tables::LevelType;
using tables::Tables;
using ui::UITAG;

constexpr int kCake = 6, kLantern = 8;

class LevelSetupTest : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartAtHome();
  }

  static screens::UIHashtagSelect& Page() { return ui::Page<screens::UIHashtagSelect>(UITAG::HashtagSelect); }
  static screens::StickerCanvas& Canvas() { return *Page().tagObjectRoot.value(); }
  static int Held(int item) { return core::ItemBagManager::Get().CheckItemQuantity(item); }

  void OpenForest(std::vector<int> tags, LevelType type = LevelType::STORY) {
    Record().BattleTags = std::move(tags);
    Page().ShowWithRegion(tables::BattleRegionType::Forest, type);
    Wait(0.5);
  }

  void Pick(const QString& picker, const QString& entry) {
    Tap(picker);
    Tap(entry);
  }

  // PositionOf counts from the canvas centre with y pointing up, while a drag needs y pointing
  // down. With the centre at (500, 800), an offset of (30, 50) becomes (530, 750).
  static QPointF PlaceOf(Sticker sticker) {
    const QPointF offset = Canvas().PositionOf(sticker);
    return Canvas().boundingRect().center() + QPointF(offset.x(), -offset.y());
  }
  static QPointF Bin() { return Canvas().trashCan->position() + Canvas().trashCan->boundingRect().center(); }
  void Drag(QPointF from, QPointF to) {
    Do(QString("drag %1 %2 %3 %4 0.3").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
  }

  // Plays automatically, taking the left road at encounters.
  void PlayToTheResult() {
    // Gives up after 600 rounds of one second, so a level that never ends fails the test instead
    // of hanging it. The switch is tapped only while automatic play is off, as another tap would
    // turn it off again.
    for (int second = 0; second < 600 && !IsShown("BattleResult"); ++second) {
      if (!Record().levelData.IsAutoAttack && CanTap("OnClickSwitchAuto")) Tap("OnClickSwitchAuto");
      for (const char* control : {"OnPressLeftOption", "OnPressClose"}) {
        if (CanTap(control)) Tap(control);
      }
      Wait(1);
    }
    ASSERT_TRUE(WaitFor("OnClickBack"));
  }
};

TEST_F(LevelSetupTest, ANewPlayerGoesLiveAndComesHomeWithWhatTheResultShowed) {
  // With one point enough for the next level, the win also raises the player's level, which brings
  // up the skill choice tapped further down.
  Tables()._PlayerExpTable[1].NextLevelExp = 1;
  core::Player().InsertBattleTag(10001);
  const int coins = Record().Coin, cakes = Held(kCake);
  Tap("OnClickLiveStream");
  Wait(1);
  Tap("OnClickRegion");
  Pick("ShowSelectItemPanel", "OnClickItem");
  Pick("ShowSelectThemePanel", "OnClickTheme");
  Pick("ShowRewardedADPanel", "OnConfirmDoubleCoin");
  // Counted after the theme was picked, so the drop by one below shows that leaving for the level
  // uses it up, not the picking.
  const int theme = Page().ThemeTag, themes = Held(theme);
  Tap("OnClickGo");
  EXPECT_EQ(Record().levelData.ID, 10001);
  EXPECT_EQ(Held(kCake), cakes - 1);
  EXPECT_EQ(Held(theme), themes - 1);
  EXPECT_TRUE(IsShown("LiveStreaming"));

  PlayToTheResult();
  const auto& result = ui::Page<screens::UIBattleResult>(UITAG::BattleResult);
  EXPECT_FALSE(result.Dead);
  EXPECT_FALSE(IsShown("LiveStreaming"));
  // The number starts at the third character of the text, so the first two are cut off before the
  // conversion.
  const int shown = result.Coin.value().mid(2).toInt();
  // The factor 2 comes from the coin doubling picked before the level.
  EXPECT_EQ(shown, 2 * core::Player().coinEarnPerBattle);
  EXPECT_GT(shown, 0);
  Tap("OnClickBack");
  Wait(1);
  Tap("OnSelectSkill#2");
  Tap("OnClickConfirm");

  EXPECT_EQ(flow::Game().gamestate, flow::GameState::Home);
  EXPECT_TRUE(IsShown("Newsfeed") && IsShown("HomePage"));
  EXPECT_EQ(Record().Coin, coins + shown);
  EXPECT_EQ(Record().playerCharacter.Level, 2);
  EXPECT_TRUE(core::Player().IsBattleFinished(10001));
}

TEST_F(LevelSetupTest, ADailyMissionOpensAtTheHardestGradeThatWasWon) {
  Tables()._LevelTable[30001].BasicLevel = 5;
  Tables()._LevelTable[30002].BasicLevel = 3;
  Tables()._LevelTable[30003].BasicLevel = 7;
  // 30001, at level 5, is where the page starts with nothing won. Winning 30002 at level 3 doesn't
  // lower that choice, but winning 30003 at level 7 raises it.
  const std::pair<std::vector<int>, int> cases[] = {{{}, 30001}, {{30002}, 30001}, {{30002, 30003}, 30003}};
  for (const auto& [won, level] : cases) {
    Record().FinishedBattleTags = won;
    OpenForest({10001, 30011, 30001, 30002, 30003}, LevelType::DAILYMISSION);
    EXPECT_EQ(Page().BattleTag, level);
  }
  // Grades are ordered by BasicLevel and not by id, so the first is 30002 with level 3.
  Tap("OnClickDifficulty#0");
  EXPECT_EQ(Page().BattleTag, 30002);
  Pick("ShowSelectDifficultyPanel", "OnClickBattleTag#0");
  EXPECT_EQ(Page().BattleTag, 30001);

  // Both levels still count as won here, yet a story page takes the first tag instead of the
  // hardest and offers no choice of difficulty.
  OpenForest({30002, 30003}, LevelType::STORY);
  EXPECT_EQ(Page().BattleTag, 30002);
  EXPECT_FALSE(CanTap("ShowSelectDifficultyPanel"));
}

TEST_F(LevelSetupTest, PickersListWhatTheBagHoldsAndCloseBeforeThePage) {
  Record().ItemBag = {};
  OpenForest({10001});
  Tap("ShowSelectThemePanel");
  // The screen shows the text without its markup, so the expected text has to be stripped too.
  EXPECT_TRUE(Shows(engine::ParseMarkup(ui::Text(115)).plain));
  Do("back");
  Wait(0.5);

  core::ItemBagManager::Get().AddItem(kLantern, 1);
  core::ItemBagManager::Get().AddItem(kCake, 2);
  Tap("ShowSelectItemPanel");
  EXPECT_TRUE(Shows("x2"));
  // A single item is listed without a count.
  EXPECT_FALSE(Shows("x1"));
  // The lantern went into the bag first but is listed second, after the cake.
  Tap("OnClickItem#1");
  EXPECT_EQ(Page().ItemTag, kLantern);
  Do("back");
  EXPECT_FALSE(IsShown("HashtagSelect"));
}

TEST_F(LevelSetupTest, ADoublingWaitsForTheNextLevelWhileOtherStickersAreCleared) {
  Record().BattleRewarededADCounter = 1;
  OpenForest({10001});
  Pick("ShowRewardedADPanel", "OnConfirmDoubleSubscriber");
  Pick("ShowSelectItemPanel", "OnClickItem");
  // The doubling is paid for when it is confirmed, before any level starts.
  EXPECT_EQ(Record().BattleRewarededADCounter, 0);
  Tap("Close");
  OpenForest({10001});
  // The doubling has outlived the closing of the page, so a second one can't be bought on top of
  // it. The item picked along with it is gone, which the ItemTag of 0 confirms below.
  EXPECT_FALSE(CanTap("ShowRewardedADPanel"));
  Tap("OnClickGo");
  EXPECT_TRUE(Record().levelData.RewardedAdDoubleSubscriber);
  EXPECT_FALSE(Record().levelData.RewardedAdDoubleCoin);
  EXPECT_EQ(Record().levelData.ItemTag, 0);
}

TEST_F(LevelSetupTest, StickersStayWhereTheyAreDroppedExceptOnTheBin) {
  OpenForest({10001});
  Pick("ShowSelectThemePanel", "OnClickTheme");
  Pick("ShowSelectItemPanel", "OnClickItem");
  // This drag starts beside the stickers, so ending on the bin must neither move nor remove one.
  Drag({60, 900}, Bin());
  EXPECT_EQ(Canvas().PositionOf(Sticker::Item), QPointF());

  Drag(PlaceOf(Sticker::Theme), Bin());
  EXPECT_EQ(Page().ThemeTag, 0);
  // Across the bin and out again: the sticker comes back at its own size.
  QQuickItem& item = *Canvas().childItems().last();
  // A scale other than 1 reveals whether leaving the bin restores the sticker's former size or
  // just resets it.
  item.setScale(0.8);
  const QPointF beyond = Bin() + QPointF(0, 150);
  Drag(PlaceOf(Sticker::Item), beyond);
  EXPECT_EQ(Page().ItemTag, kCake);
  EXPECT_EQ(item.scale(), 0.8);
  EXPECT_NEAR(PlaceOf(Sticker::Item).y(), beyond.y(), 3);

  Drag(PlaceOf(Sticker::BattleTag), Bin());
  // Without a level sticker the button does nothing and the player stays at home.
  Tap("OnClickGo");
  EXPECT_EQ(flow::Game().gamestate, flow::GameState::Home);
  Pick("ShowSelectBattleTagPanel", "OnClickBattleTag");
  EXPECT_EQ(Page().BattleTag, 10001);
}

TEST_F(LevelSetupTest, ASecondFingerScalesAndTurnsASticker) {
  OpenForest({10001});
  Pick("ShowSelectItemPanel", "OnClickItem");
  const QPointF at = PlaceOf(Sticker::Item);
  // The fingers move from 300 to 600 apart while turning by 60 degrees, so the sticker should
  // double in size and turn by the same angle.
  Do(QString("pinch %1 %2 300 600 60").arg(at.x()).arg(at.y()));
  const QQuickItem& item = *Canvas().childItems().last();
  EXPECT_NEAR(item.scale(), 2, 0.2);
  EXPECT_NEAR(item.rotation(), 60, 8);
  EXPECT_TRUE(CanTap("OnClickGo"));
}

TEST_F(LevelSetupTest, TheDoublingDoesNotHideTheItem) {
  OpenForest({10001});
  Pick("ShowSelectItemPanel", "OnClickItem");
  Page().ShowRewardedADPanel();
  Wait(0.5);
  Tap("OnConfirmDoubleCoin");
  EXPECT_EQ(Canvas().PositionOf(Sticker::Item), QPointF());
  // The item sits at the centre, so an offset of more than half a sticker's width leaves part of
  // it uncovered.
  EXPECT_GT(Canvas().PositionOf(Sticker::Doubling).x(), Canvas().childItems().last()->width() / 2);
}

TEST_F(LevelSetupTest, AWeeklyMissionShowsItsBlockOfFive) {
  // The ids 31001 to 31005 form one block. For 31002, place is 1: reward 0 is earlier, reward 1 is
  // selected and the other three are neither.
  for (const int place : {0, 1, 4}) {
    OpenForest({31001 + place}, LevelType::WEEKLYMISSION);
    const auto& rewards = Page().findChild<screens::UIWeeklyMissionRewarded*>()->Rewards;
    ASSERT_EQ(rewards.size(), 5);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(rewards.at(i).earlier, i < place);
      EXPECT_EQ(rewards.at(i).selected, i == place);
    }
  }
}

TEST_F(LevelSetupTest, EveryRegionWithLevelsHasAPreview) {
  std::map<tables::BattleRegionType, int> levels;
  // emplace leaves an existing key alone, so each region keeps the first of its levels.
  for (const auto& [id, row] : Tables()._LevelTable) levels.emplace(row.RegionType, id);
  for (const auto& [region, id] : levels) {
    Record().BattleTags = {id};
    Page().ShowWithRegion(region, LevelType::STORY);
    // Exactly one child also means that the preview of the region before has been taken away.
    EXPECT_EQ(Page().stageSceneRoot->childItems().size(), 1) << id;
  }
}

TEST_F(LevelSetupTest, ChipsFillTheShortestRowAndIgnoreALongPress) {
  OpenForest({10001});
  auto* layout = new screens::UIHashtagLayout;
  // The two parents do different jobs: the first owns the layout and deletes it with the page, the
  // second places it in the page's visual tree.
  layout->setParent(&Page());
  layout->setParentItem(&Page());
  layout->row_spacing = 150;
  layout->offset = QPointF(0, 1200);
  std::vector<int> tapped;
  for (const int id : {10002, 10008, 10015})
    layout->AddHashtag(
        id, [&](int tag) { tapped.push_back(tag); }, true);
  layout->SortHashtag();
  const QList<QQuickItem*> chips = layout->childItems();
  // The checks below rest on this: the second chip's row is the shorter one, so the third chip
  // must join it.
  ASSERT_GT(chips[0]->width(), chips[1]->width());
  EXPECT_NE(chips[0]->y(), chips[1]->y());
  EXPECT_EQ(chips[2]->y(), chips[1]->y());
  // A row is centred together with the gap of 20 after its last chip. A lone chip 300 wide in a
  // layout 1000 wide starts at 500 - 160 = 340.
  EXPECT_NEAR(chips[0]->x() + (chips[0]->width() + 20) / 2, layout->width() / 2, 0.01);

  Do("hold OnClick#0 0.7");
  Tap("OnClick#1");
  EXPECT_EQ(tapped, std::vector{10008});
  layout->RemoveHashtag(10008);
  EXPECT_EQ(layout->GetBattleTags(), (std::vector{10002, 10015}));
}

}  // namespace
