/*
 * Opens the result page of a finished level with made-up gains and works through it by taps and
 * the back key. Show() fixes the player at level 1 and counts in `closed` how often the page
 * reports that it is done. A final subscriber count below Bound() lets the page close directly,
 * while one that reaches it leads to a choice of runes that must be confirmed first.
 */
#include "core/player/player_controller.h"
#include "drive/screen_reader.h"
#include "engine/view/window.h"
#include "screens/battle/ui_battle_result.h"
#include "support/screen/screen_test.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace {

using core::GameMode;
using core::Record;
using tables::Tables;

class BattleResultTest : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartAtHome();
  }

  static screens::UIBattleResult& Page() { return ui::Page<screens::UIBattleResult>(ui::UITAG::BattleResult); }
  static int Bound() { return Tables().GetNextLevelEXPBound(1); }

  void Show(flow::LevelResult result) {
    result.PlayerLevel = 1;
    flow::LevelScreens::Get().ShowResult(result, [this] { ++closed; });
  }

  void ReachTheChoice() {
    // The final count equals the bound of level 1, which is just enough for a level-up.
    Show({.subscriber = 5, .finalSubscriber = Bound()});
    Wait(1.5);
    // The button cannot be tapped at 1.5 seconds, so the helper waits for it to become ready.
    EXPECT_FALSE(CanTap("OnClickBack"));
    ASSERT_TRUE(WaitFor("OnClickBack"));
    Tap("OnClickBack");
    Wait(1);
  }

  int closed = 0;
};

TEST_F(BattleResultTest, CoinsIncludeTheDoublingAndTheModesBonus) {
  const struct {
    GameMode mode;
    int coins;
    bool doubled;
    // Hard adds 4 to 15 coins, and still 4 when they count twice: 15 + 4 = 19 and 30 + 4 = 34. The
    // doubling does not raise the bonus.
    const char* shown;
  } cases[] = {{GameMode::Default, 0, false, "+ 0"},
               {GameMode::Hard, 15, false, "+ 19"},
               {GameMode::Hard, 15, true, "+ 34"},
               {GameMode::Hard, 95, false, "+ 124"},
               {GameMode::Nightmare, 7, false, "+ 11"}};
  for (const auto& c : cases) {
    Record().currentMode = c.mode;
    Show({.coinGain = c.coins, .doubleCoin = c.doubled});
    EXPECT_TRUE(Shows(c.shown)) << c.shown;
    EXPECT_EQ(Shows("×2"), c.doubled);
    EXPECT_TRUE(Shows("0%"));
    // Without a level-up a single back press closes the page, so the five cases leave `closed` at
    // 5.
    Do("back");
  }
  EXPECT_EQ(closed, 5);
}

TEST_F(BattleResultTest, OneSubscriberShortOfALevelTheButtonLeaves) {
  Show({.subscriber = 3,
        .finalSubscriber = Bound() - 1,
        .items = {1},
        .equipment = {1},
        .runes = {1},
        .doubleSubscriber = true,
        .shareStoryID = 101});
  ASSERT_TRUE(WaitFor("OnClickBack"));
  Wait(1);
  // The 3 subscribers are shown doubled.
  EXPECT_TRUE(Shows("+ 6"));
  // One cell each for the item, the equipment, the rune and the shared story.
  EXPECT_EQ(Page().GainItemGrid.size(), 4);
  Do("hold OpenInfo#2 0.3");
  EXPECT_EQ(Page().InfoName.value(), ui::Text(162));
  Tap("OnClickBack");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(IsShown("BattleResult"));
}

TEST_F(BattleResultTest, ALongHaulStaysOnTheShortScreenAboveTheButton) {
  const QSize window = view::Window::Get().size();
  view::Window::Get().resize(view::kCanvasWidth, view::kLeastCanvasHeight);
  flow::LevelResult haul{.shareStoryID = 101};
  // Growing by one fills the new place with the current ID. At nine entries the size no longer
  // changes, so later IDs are dropped.
  for (const auto& [id, row] : Tables()._ItemTable) haul.items.resize(std::min<size_t>(haul.items.size() + 1, 9), id);
  for (const auto& [id, row] : Tables()._EquipmentTable)
    haul.equipment.resize(std::min<size_t>(haul.equipment.size() + 1, 6), id);
  for (const auto& [id, row] : Tables()._PlayerActionCardTable)
    haul.runes.resize(std::min<size_t>(haul.runes.size() + 1, 6), id);
  Show(haul);
  ASSERT_TRUE(WaitFor("OnClickBack"));
  Wait(3);

  const auto onScreen = [](const QQuickItem* item) {
    // Cells and button have different parents, so both are brought into canvas coordinates before
    // they are compared.
    return item->mapRectToItem(view::Window::Get().Canvas(), item->boundingRect());
  };
  std::vector<QRectF> cells;
  QRectF button;
  for (const QQuickItem* control : drive::Controls()) {
    if (control->objectName() == "OpenInfo") cells.push_back(onScreen(control));
    if (control->objectName() == "OnClickBack") button = onScreen(control);
  }
  // 9 items, 6 pieces of equipment, 6 runes and 1 story make 22 cells.
  EXPECT_EQ(cells.size(), 22u);
  for (const QRectF& cell : cells) {
    EXPECT_LT(cell.bottom(), button.top());
    EXPECT_GE(cell.left(), 0);
    EXPECT_LE(cell.right(), view::kCanvasWidth);
  }
  // The window is shared, so its former size is put back.
  view::Window::Get().resize(window);
}

TEST_F(BattleResultTest, TheBackKeyLeadsToALevelUpsRuneAndNeverPastIt) {
  Show({.subscriber = 5, .finalSubscriber = Bound()});
  // Ten presses are more than the page has steps, so the surplus ones meet the rune choice and
  // must not skip it.
  for (int i = 0; i < 10; ++i) {
    Do("back");
    Wait(0.4);
  }
  EXPECT_EQ(closed, 0);
  Tap("OnSelectSkill");
  Tap("OnClickConfirm");
  EXPECT_EQ(closed, 1);
}

TEST_F(BattleResultTest, ALevelUpGivesACopyOfAnOwnedRuneOrANewOne) {
  core::Character& hero = Record().playerCharacter;
  tables::PlayerEXPData& next = Tables()._PlayerExpTable[2];
  // Row 2 belongs to the level being reached. With these lists the choice holds exactly rune 21,
  // already owned, and rune 35.
  next.AttackList = {};
  next.DefenceList = {21};
  next.ShowList = {35};
  const int copies = hero.GetCardFromPool(21)->Count;
  const size_t runes = hero.CardPool.size();

  ReachTheChoice();
  EXPECT_EQ(Page().Options.size(), 2);
  EXPECT_TRUE(Shows(hero.GetCardFromPool(21)->Name() + " LV : 1"));
  EXPECT_FALSE(CanTap("OnClickConfirm"));
  // The later tap replaces the earlier one, so confirming must give rune 21 and not 35.
  Tap("OnSelectSkill#1");
  Tap("OnSelectSkill#0");
  Tap("OnClickConfirm");
  EXPECT_EQ(hero.GetCardFromPool(21)->Count, copies + 1);
  EXPECT_EQ(hero.CardPool.size(), runes);

  // Show() starts from level 1 again, so the same two runes are offered a second time.
  ReachTheChoice();
  EXPECT_FALSE(CanTap("OnClickConfirm"));
  Tap("OnSelectSkill#1");
  Tap("OnClickConfirm");
  EXPECT_NE(hero.GetCardFromPool(35), nullptr);
  EXPECT_EQ(closed, 2);
}

}  // namespace
