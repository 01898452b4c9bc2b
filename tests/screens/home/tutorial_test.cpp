#include <set>

#include "core/player/player_controller.h"
#include "drive/commands.h"
#include "drive/screen_reader.h"
#include "engine/clock.h"
#include "flow/game_controller.h"
#include "screens/home/spotlight.h"
#include "screens/home/ui_card_deck.h"
#include "screens/home/ui_hero_info.h"
#include "screens/home/ui_newbie.h"
#include "screens/social/ui_message.h"
#include "support/screen/screen_test.h"
#include "ui/ui_manager.h"

namespace {

using core::Record;
using screens::UIHeroInfo;
using ui::UITAG;

class TutorialTest : public test::ScreenTest {
 protected:
  // Taps through the open tutorial. The ring of a step goes round every control that the step names.
  void Follow(const QString& page) {
    SCOPED_TRACE(page.toStdString());
    ASSERT_TRUE(WaitFor("NextStep"));
    ASSERT_TRUE(IsShown(page));
    for (int taps = 0; taps < 10 && IsShown(page); ++taps) {
      ASSERT_TRUE(AwaitStep());
      ExpectRinged();
      Tap("NextStep");
    }
    EXPECT_FALSE(IsShown(page));
  }

  // Runs until the words and the ring of the step on screen have come in, as the player waits for them.
  static bool AwaitStep() {
    const auto hasComeIn = [] {
      return std::ranges::any_of(drive::VisibleItems(), [](const QQuickItem* item) {
        const auto* step = qobject_cast<const screens::Spotlight*>(item);
        return step && step->Shown.value();
      });
    };
    for (int frame = 0; frame < 120 && !hasComeIn(); ++frame) engine::RunFrames(1);
    return hasComeIn();
  }

  static void ExpectRinged() {
    for (QQuickItem* item : drive::VisibleItems()) {
      const auto* step = qobject_cast<screens::Spotlight*>(item);
      if (!step) continue;
      EXPECT_EQ(step->Area.value().isEmpty(), step->target.value().isEmpty()) << step->target.value().toStdString();
      for (const QString& name : step->target.value().split(',')) EXPECT_TRUE(Rings(*step, name)) << name.toStdString();
    }
  }

  // Whether the ring of `step` goes round the middle of something named `name`.
  static bool Rings(const screens::Spotlight& step, const QString& name) {
    if (name.isEmpty()) return true;
    return std::ranges::any_of(drive::VisibleItems(), [&](const QQuickItem* item) {
      return item->objectName() == name &&
             step.Area.value().contains(step.mapRectFromItem(item, item->boundingRect()).center());
    });
  }

  // Into the first level, up to the frame that opens the first battle's guide.
  void OpenFirstBattleGuide() {
    StartAtHome();
    Record().Newbie_FirstBattle = false;
    Tap("OnClickLiveStream");
    Tap("OnClickRegion");
    Tap("OnClickGo");
    for (int frame = 0; frame < 600 && !IsShown("Newbie_FirstBattle"); ++frame) engine::RunFrames(1);
    ASSERT_TRUE(IsShown("Newbie_FirstBattle"));
  }

  static UIHeroInfo::PanelState HeroPanel() { return ui::Page<UIHeroInfo>(UITAG::HeroInfo).Panel; }

  // The step on screen that points at `name`.
  static const screens::Spotlight* StepOn(const QString& name) {
    for (QQuickItem* item : drive::VisibleItems()) {
      const auto* step = qobject_cast<screens::Spotlight*>(item);
      if (step && step->target.value() == name) return step;
    }
    return nullptr;
  }

  static void ExpectLit(const QString& name, bool lit) {
    const screens::Spotlight* step = StepOn(name);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->Area.value().isEmpty(), !lit);
  }

  // The ring goes round the first `name`, and all of it lies inside the view that scrolls it.
  static void ExpectRingOn(const QString& name) {
    const screens::Spotlight* step = StepOn(name);
    const std::vector<QQuickItem*> items = drive::VisibleItems();
    const auto target = std::ranges::find(items, name, &QObject::objectName);
    ASSERT_TRUE(step);
    ASSERT_NE(target, items.end());
    QQuickItem* view = (*target)->parentItem();
    while (view && !view->inherits("QQuickFlickable")) view = view->parentItem();
    ASSERT_TRUE(view);
    const QRectF box = step->mapRectFromItem(*target, (*target)->boundingRect());
    const QRectF seen = step->mapRectFromItem(view, view->boundingRect());
    EXPECT_TRUE(seen.contains(box)) << "the view shows " << seen.y() << " to " << seen.bottom() << ", the target is at "
                                    << box.y() << " to " << box.bottom();
    EXPECT_LT(Apart(step->Area, box), 1);
  }

  // How far apart the corners of two boxes lie.
  static qreal Apart(const QRectF& a, const QRectF& b) {
    return (a.topLeft() - b.topLeft()).manhattanLength() + (a.bottomRight() - b.bottomRight()).manhattanLength();
  }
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

// The runes slide up as the battle opens, and the guide opens with them.
TEST_F(TutorialTest, TheFirstRingWaitsUntilTheRunesHaveArrived) {
  OpenFirstBattleGuide();
  std::vector<QRectF> rings;
  for (int frame = 0; frame < 60; ++frame) {
    ASSERT_TRUE(StepOn("OnClickCard"));
    rings.push_back(StepOn("OnClickCard")->Area);
    engine::RunFrames(1);
  }
  const QRectF rest = rings.back();
  ASSERT_FALSE(rest.isEmpty());
  for (const QRectF& ring : rings) {
    if (ring.isEmpty()) continue;
    EXPECT_LT((ring.topLeft() - rest.topLeft()).manhattanLength(), 2) << &ring - rings.data();
  }
}

// The veil is up at once; the words and the ring come in after the runes.
TEST_F(TutorialTest, ATapBeforeAStepHasComeInDoesNotGoOn) {
  OpenFirstBattleGuide();
  const auto& guide = ui::Page<screens::UINewbieBattle>(UITAG::Newbie_FirstBattle);
  for (int tap = 0; tap < 3; ++tap) Do("tap 560 1000");
  EXPECT_EQ(guide.StepIndex.value(), 1);

  for (const int step : {1, 2}) {
    SCOPED_TRACE(step);
    const auto* shown = qobject_cast<const screens::Spotlight*>(guide.steps.value()->childItems().at(step - 1));
    ASSERT_TRUE(shown);
    for (int frame = 0; frame < 120 && !shown->Ready.value(); ++frame) engine::RunFrames(1);
    ASSERT_TRUE(shown->Ready.value());
    Do("tap NextStep");  // as the bubble grows
    EXPECT_EQ(guide.StepIndex.value(), step);
    for (int frame = 0; frame < 60 && !shown->Shown.value(); ++frame) engine::RunFrames(1);
    ASSERT_TRUE(shown->Shown.value());
    Do("tap NextStep");
    EXPECT_EQ(guide.StepIndex.value(), step + 1);
  }
}

// The step after the runes explains what they cost, and points at the bar that pays for them.
TEST_F(TutorialTest, TheManaStepRingsTheBarApartFromTheRunes) {
  OpenFirstBattleGuide();
  ASSERT_TRUE(AwaitStep());
  Tap("NextStep");
  ASSERT_TRUE(AwaitStep());
  const auto& guide = ui::Page<screens::UINewbieBattle>(UITAG::Newbie_FirstBattle);
  const auto* step = qobject_cast<const screens::Spotlight*>(guide.steps.value()->childItems().at(1));
  ASSERT_TRUE(step && step->isVisible());
  const std::vector<QQuickItem*> items = drive::VisibleItems();
  const auto bar = std::ranges::find(items, QString("ManaBar"), &QObject::objectName);
  ASSERT_NE(bar, items.end());
  EXPECT_LT(Apart(step->Area, step->mapRectFromItem(*bar, (*bar)->boundingRect())), 1);
  int runes = 0;
  for (const QQuickItem* item : items) {
    if (item->objectName() != "OnClickCard") continue;
    ++runes;
    EXPECT_FALSE(step->Area.value().contains(step->mapRectFromItem(item, item->boundingRect()).center()));
  }
  EXPECT_EQ(runes, 3);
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

// The map stays where the newest story left it, and the weekly pin moves round the map from week to week.
TEST_F(TutorialTest, TheWeeklyRingLiesOnItsPinInEveryWeekWithTheMapLeftAtTheForest) {
  StartAtHome();
  std::set<tables::BattleRegionType> regions;
  for (const char* day : {"2022-02-01", "2022-02-08", "2022-02-15", "2022-02-22", "2022-03-01"}) {
    SCOPED_TRACE(day);
    engine::SetNow(QDateTime::fromString(QString(day) + "T10:00:00", Qt::ISODate));
    Record().BattleTags = {10003};
    Tap("OnClickLiveStream");
    Wait(1);
    Tap("OnClickNews");
    Record().Newbie_Mission = false;
    core::Player().InvokeSpecial(8);  // opens this week's weekly mission
    regions.insert(tables::Tables()._LevelTable[Record().BattleTags.back()].RegionType);
    Tap("OnClickLiveStream");
    ASSERT_TRUE(WaitFor("NextStep"));
    Wait(1);
    ExpectRingOn("WeeklyPin");
    Tap("Close");
    Tap("OnClickNews");
  }
  EXPECT_EQ(regions.size(), 5);
}

// A pinch keeps the map's middle, and a pan takes it to an edge, where a pin of the other side is out of sight.
TEST_F(TutorialTest, TheWeeklyRingFindsItsPinOnAZoomedMapPannedToEitherSide) {
  StartAtHome();
  Tap("OnClickLiveStream");
  Do("pinch 560 1200 200 900 0");
  for (const char* pan : {"drag 200 1200 1000 1200 0.5", "drag 1000 1200 200 1200 0.5"}) {
    for (const char* day : {"2022-02-01", "2022-02-08", "2022-02-15", "2022-02-22", "2022-03-01"}) {
      SCOPED_TRACE(std::string(pan) + " in the week of " + day);
      Do(pan);
      Wait(1);
      Tap("OnClickNews");
      engine::SetNow(QDateTime::fromString(QString(day) + "T10:00:00", Qt::ISODate));
      Record().BattleTags = {10003};
      Record().Newbie_Mission = false;
      core::Player().InvokeSpecial(8);  // opens this week's weekly mission
      Tap("OnClickLiveStream");
      ASSERT_TRUE(WaitFor("NextStep"));
      Wait(1);
      ExpectRingOn("WeeklyPin");
      Tap("Close");
    }
  }
}

// The map would glide to the newest story, far from the first pin.
TEST_F(TutorialTest, TheMapRingLiesOnThePinItNames) {
  StartAtHome();
  Record().Newbie_Map = false;
  Record().BattleTags = {10001, 10007};
  Tap("OnClickLiveStream");
  ASSERT_TRUE(WaitFor("NextStep"));
  Wait(1);
  ExpectRingOn("OnClickRegion");
}

TEST_F(TutorialTest, TheWeeklyGuideWaitsUntilTheFilterLetsItsPinOntoTheMap) {
  StartAtHome();
  Tap("OnClickLiveStream");
  Tap("OnClickFilter");
  Tap("OnClickFilterWeekly");
  Tap("OnClickFilterClose#1");
  Tap("OnClickNews");
  core::Player().InvokeSpecial(8);
  Record().Newbie_Mission = false;
  Tap("OnClickLiveStream");
  Wait(1);
  EXPECT_FALSE(IsShown("Newbie_WeeklyMission"));
  EXPECT_FALSE(Record().Newbie_Mission);

  Tap("OnClickFilter");
  Tap("OnClickFilterAll");
  Tap("OnClickFilterClose#1");
  Tap("OnClickNews");
  Tap("OnClickLiveStream");
  ASSERT_TRUE(WaitFor("NextStep"));
  ExpectRingOn("WeeklyPin");
}

// The guide lights the tab bar, which a story or a chat covers.
TEST_F(TutorialTest, TheFirstTouchGuideWaitsForAPageOverTheFeedToClose) {
  const std::function<void()> openers[] = {[this] { Tap("OnClickItem"); },
                                           [] {
                                             auto& chat = ui::Page<screens::UIMessage>(UITAG::Message);
                                             chat.Show();
                                             chat.SetTalk(core::Player().GetMessageByAccount(10002));
                                           }};
  StartAtHome();
  for (const auto& open : openers) {
    SCOPED_TRACE(&open - openers);
    Record().Newbie_FirstTouch = false;
    Tap("OnClickNews");
    open();
    Wait(4);
    EXPECT_FALSE(IsShown("Newbie_FirstTouch"));
    Do("back");
    Follow("Newbie_FirstTouch");
  }
}

// A banner can be tapped over a guide, and its chat covers the tab bar.
TEST_F(TutorialTest, ARingLeavesATargetThatAPageCoversUntilThePageCloses) {
  StartAtHome();
  Record().Newbie_FirstTouch = false;
  Tap("OnClickNews");
  ASSERT_TRUE(WaitFor("NextStep"));
  ASSERT_TRUE(AwaitStep());
  Tap("NextStep");
  ExpectLit("OnClickMessage", true);
  auto& chat = ui::Page<screens::UIMessage>(UITAG::Message);
  chat.Show();
  chat.SetTalk(core::Player().GetMessageByAccount(10002));
  Wait(1);
  ExpectLit("OnClickMessage", false);
  chat.Close();
  Wait(1);
  ExpectLit("OnClickMessage", true);
}

TEST_F(TutorialTest, TheDeckAndHeroGuidesWorkTheirPages) {
  StartAtHome();
  Record().Newbie_Rune = false;
  Tap("OnClickCardDeck");
  Follow("Newbie_Rune");
  EXPECT_EQ(ui::Page<screens::UICardDeck>(UITAG::CardDeck).SelectedFrame.value(), 405);
  EXPECT_TRUE(CanTap("OnPressDownRune"));

  Do("back");
  Do("open Newbie_Rune_Support");
  Follow("Newbie_Rune_Support");

  Record().playerCharacter.UnallocatedPoint = 3;  // for the step that spends them
  Do("open Newbie");
  const std::function<void()> expectations[] = {[] {}, [] { EXPECT_EQ(TopPage(), "HeroInfo"); },
                                                [] { EXPECT_EQ(HeroPanel(), UIHeroInfo::Profile); },
                                                [] { EXPECT_EQ(HeroPanel(), UIHeroInfo::Equipment); }};
  for (const auto& expect : expectations) {
    ASSERT_TRUE(AwaitStep());
    expect();
    ExpectRinged();
    Tap("NextStep");
  }
  EXPECT_FALSE(IsShown("Newbie"));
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
  Do("open Hint_BlackSmith");
  Tap("OnClickGo");
  EXPECT_EQ(TopPage(), "Blacksmith");
}

}  // namespace
