#include "core/player/player_controller.h"
#include "drive/commands.h"
#include "drive/screen_reader.h"
#include "flow/game_controller.h"
#include "screens/home/spotlight.h"
#include "screens/home/ui_card_deck.h"
#include "screens/home/ui_hero_info.h"
#include "support/screen/screen_test.h"
#include "ui/ui_manager.h"

namespace {

using core::Record;
using screens::UIHeroInfo;
using ui::UITAG;

class TutorialTest : public test::ScreenTest {
 protected:
  // Taps through the open tutorial. A step that names a control must find it on screen.
  void Follow(const QString& page) {
    SCOPED_TRACE(page.toStdString());
    ASSERT_TRUE(WaitFor("NextStep"));
    ASSERT_TRUE(IsShown(page));
    Wait(0.5);
    for (int taps = 0; taps < 10 && IsShown(page); ++taps) {
      for (QQuickItem* item : drive::VisibleItems()) {
        const auto* step = qobject_cast<screens::Spotlight*>(item);
        if (!step) continue;
        EXPECT_EQ(step->Area.value().isEmpty(), step->target.value().isEmpty()) << step->target.value().toStdString();
      }
      Tap("NextStep");
    }
    EXPECT_FALSE(IsShown(page));
  }

  static UIHeroInfo::PanelState HeroPanel() { return ui::Page<UIHeroInfo>(UITAG::HeroInfo).Panel; }
};

TEST_F(TutorialTest, ANewPlayerIsShownTheRealControlsAndTheBattleWaits) {
  StartAtHome(/*withTutorials=*/true);
  Follow("Newbie_FirstTouch");
  Tap("OnClickLiveStream");
  Follow("Newbie_Map");
  Tap("OnClickRegion");
  Tap("OnClickGo");
  ASSERT_TRUE(WaitFor("NextStep"));

  const core::Character& hero = Record().playerCharacter;
  const auto mana = hero.Mana;
  for (int i = 0; i < 2; ++i) {  // into the pause page and out of it
    Do("back");
    Wait(3);
  }
  EXPECT_EQ(hero.Mana, mana);
  Follow("Newbie_FirstBattle");
  Wait(3);
  EXPECT_GT(hero.Mana, mana);

  for (const char* page : {"Newbie_SkillQueue", "Newbie_Audience"}) {
    Do(QString("open ") + page);
    Follow(page);
  }
  flow::Game().QuitBattle();
  ASSERT_TRUE(WaitFor("OnClickBack"));
  Tap("OnClickBack");
  Follow("Newbie_BattleEnd");
  EXPECT_EQ(TopPage(), "Newsfeed");
}

TEST_F(TutorialTest, TheLaterTutorialsFindTheirControls) {
  StartAtHome();
  Record().Newbie_Mission = Record().Newbie_Item = false;
  core::Player().InvokeSpecial(8);  // opens the weekly mission
  Record().BattleTags.front() = 10005;
  Tap("OnClickLiveStream");
  Follow("Newbie_WeeklyMission");
  Tap("OnClickRegion");
  Follow("Newbie_Item");
}

TEST_F(TutorialTest, TheDeckAndHeroGuidesWorkTheirPages) {
  StartAtHome();
  Record().Newbie_Rune = false;
  Tap("OnClickCardDeck");
  Follow("Newbie_Rune");
  EXPECT_EQ(ui::Page<screens::UICardDeck>(UITAG::CardDeck).SelectedFrame.value(), 405);
  EXPECT_TRUE(CanTap("OnPressDownRune"));

  Do("open Newbie");
  Tap("NextStep");
  EXPECT_EQ(TopPage(), "HeroInfo");
  Tap("NextStep");
  EXPECT_EQ(HeroPanel(), UIHeroInfo::Profile);
  Tap("NextStep");
  EXPECT_EQ(HeroPanel(), UIHeroInfo::Equipment);
  Follow("Newbie");
}

TEST_F(TutorialTest, AHintLeadsToItsRemedy) {
  StartAtHome();
  Do("open Hint_SkillLevelUp");
  Tap("OnClickGo");
  EXPECT_EQ(drive::StackedPages(), QStringList{"CardDeck"});
  Do("open Hint_Equipment");
  Tap("OnClickGo");
  EXPECT_EQ(drive::StackedPages(), QStringList{"HeroInfo"});
  EXPECT_EQ(HeroPanel(), UIHeroInfo::Equipment);
}

}  // namespace
