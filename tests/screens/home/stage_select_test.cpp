/*
 * Checks the stage map: the buttons that level tags produce, the filter, the glide, the pinch zoom
 * and the event entry. Each test passes tags to OpenWith, which stores them and shows the map
 * anew, and then reads the page through Map, Buttons or the controls on screen. Anything the map
 * decides on showing, such as the tags or the date, has to be set before that call.
 */
#include "core/player/player_controller.h"
#include "drive/screen_reader.h"
#include "engine/clock.h"
#include "screens/home/ui_stage_select.h"
#include "support/screen/screen_test.h"
#include "ui/map_resize.h"
#include "ui/ui_manager.h"

namespace {

using core::Record;
using ui::UITAG;

class StageSelectTest : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartAtHome();
  }

  static screens::UIStageSelect& Map() { return ui::Page<screens::UIStageSelect>(UITAG::StageSelect); }

  // Going by the news tab first makes the map be shown again even when it is already open. The
  // wait gives a glide time to finish before positions are read.
  void OpenWith(std::vector<int> tags) {
    Record().BattleTags = std::move(tags);
    Tap("OnClickNews");
    Tap("OnClickLiveStream");
    Wait(1);
  }

  // Writes each button as its kind and region number, in the page's own order. A locked one reads
  // LOCK whatever its kind.
  static QString Buttons() {
    QStringList names;
    for (const screens::RegionButton& button : Map().Buttons) {
      names << (button.locked ? "LOCK" : button.kind) + QString::number(button.region);
    }
    return names.join(' ');
  }
};

TEST_F(StageSelectTest, ARegionHasOneButtonForEachKindOfOpenLevel) {
  tables::Tables()._LevelTable[10002].Available = false;
  tables::Tables()._LevelTable[10003].Available = false;
  // Tags of one kind and region share a button, so four tags give three in the third case. The
  // order of tags counts too: the unavailable 10002 gives a lock before 10001, but nothing after
  // it.
  const std::pair<std::vector<int>, QString> cases[] = {
      {{}, ""},
      {{999, 33001}, ""},
      {{30001, 30002, 10004, 30011}, "STORY2 DAILYMISSION1 DAILYMISSION2"},
      {{10002, 10003}, "LOCK1"},
      {{10002, 10001}, "LOCK1 STORY1"},
      {{10001, 10002}, "STORY1"}};
  for (const auto& [tags, buttons] : cases) {
    OpenWith(tags);
    EXPECT_EQ(Buttons(), buttons);
  }
}

TEST_F(StageSelectTest, TheFilterTakesEffectWhenItIsClosedOrTheMapShownAgainButNotByTheBackKey) {
  OpenWith({10001, 22001, 32001, 30001});
  const QString all = Buttons();
  Tap("OnClickFilter");
  Tap("OnClickFilterNewyear");
  Do("back");
  EXPECT_EQ(TopPage(), "StageSelect");
  EXPECT_EQ(Buttons(), all);

  Tap("OnClickFilter");
  Tap("OnClickFilterStory");
  Tap("OnClickFilterClose#1");
  // The New Year choice made before the back key was kept though not applied, so closing the
  // filter now drops both the story and the New Year buttons.
  EXPECT_EQ(Buttons(), "DAILYMISSION1");

  Tap("OnClickFilter");
  Tap("OnClickFilterAll");
  Tap("OnClickFilterClose#1");
  EXPECT_EQ(Buttons(), all);

  // Leaving the map keeps the filter open, and the next showing follows it.
  Tap("OnClickFilter");
  Tap("OnClickFilterStory");
  Tap("OnClickNews");
  Tap("OnClickLiveStream");
  Wait(1);
  EXPECT_TRUE(CanTap("OnClickFilterAll"));
  EXPECT_EQ(Buttons(), "DAILYMISSION1 NEWYEARSTORY1 EVENTDAILYMISSION1");
}

TEST_F(StageSelectTest, TheMapGlidesToTheNewestStoryUnlessItIsNear) {
  const auto heightOf = [](tables::BattleRegionType region) {
    return Map().regionSpots.value()[int(region)].toPointF().y();
  };
  // A first showing with the old story alone gives the map a place to glide from when 10007 is
  // added.
  OpenWith({10001});
  OpenWith({10001, 10007});
  const qreal boulevard = heightOf(tables::BattleRegionType::OhfBlvd);
  EXPECT_NEAR(Map().viewCentre, boulevard, 1);
  // Guards the premise of the last check, that the map stays put because the next story's region
  // is near.
  ASSERT_LT(std::abs(heightOf(tables::BattleRegionType::Mountain) - boulevard), 500);
  OpenWith({10010});
  EXPECT_NEAR(Map().viewCentre, boulevard, 1);
}

TEST_F(StageSelectTest, APinchZoomsTheMapUpToItsLimits) {
  OpenWith({});
  const auto& pinch = *Map().findChild<ui::MapResize*>();
  const qreal centre = Map().viewCentre;
  Do("pinch 560 1200 400 500 0");
  // The fingers go from 400 to 500 apart, and 500 / 400 = 1.25. The next two pinches ask for 4.5
  // times and a ninth, far enough to hit both limits.
  EXPECT_NEAR(pinch.Zoom.value().width(), 1.25, 0.03);
  EXPECT_NEAR(Map().viewCentre, centre, 10);
  Do("pinch 560 1200 200 900 0");
  EXPECT_EQ(pinch.Zoom.value(), pinch.maxSize.value());
  Do("pinch 560 1200 900 100 0");
  EXPECT_EQ(pinch.Zoom.value(), pinch.minSize.value());
}

TEST_F(StageSelectTest, APinchMayStartOnAButtonAndDoesNotTapIt) {
  OpenWith({10001});
  const auto& pinch = *Map().findChild<ui::MapResize*>();
  const std::vector<QQuickItem*> controls = drive::Controls();
  QQuickItem* pin = *std::ranges::find(controls, "OnClickRegion", &QObject::objectName);
  for (const int side : {1, -1}) {  // the first finger, then the second
    const qreal before = pinch.Zoom.value().width();
    // Fingers 200 apart start 100 to either side of the centre, so this shift puts one of them
    // right on the pin.
    const QPointF centre = drive::Reach(pin).value() + QPointF(side * 100, 0);
    Do(QString("pinch %1 %2 200 230 0").arg(centre.x()).arg(centre.y()));
    // Compared with the zoom before this pinch, since the second round starts on a map already
    // enlarged: 230 / 200 = 1.15 each time.
    EXPECT_NEAR(pinch.Zoom.value().width() / before, 1.15, 0.04) << side;
    ASSERT_EQ(TopPage(), "StageSelect");
  }
}

TEST_F(StageSelectTest, TheEventEntryLeadsToTheRunningEvent) {
  Record().isDownloadAsset = true;
  OpenWith({});
  const std::pair<QString, QString> cases[] = {
      {"2022-02-01", "EventReward"}, {"2021-03-10", "EventReward"}, {"2021-08-01", "DungeonEvent"}, {"2022-05-01", ""}};
  for (const auto& [day, page] : cases) {
    engine::SetNow(QDateTime::fromString(day + "T10:00:00", Qt::ISODate));
    OpenWith({});
    // An empty page name stands for a day without an event, when the entry must be missing.
    ASSERT_EQ(CanTap("OnClickEventReward"), !page.isEmpty()) << day.toStdString();
    if (page.isEmpty()) continue;
    Tap("OnClickEventReward");
    EXPECT_TRUE(IsShown(page)) << day.toStdString();
    while (TopPage() != "StageSelect" && TopPage() != "Newsfeed") Do("back");
  }
}

// The entry of the New Year leaves at its end, whether the map or the event's own page is open at midnight.
TEST_F(StageSelectTest, TheEventEntryLeavesWhenItsEventEnds) {
  Record().isDownloadAsset = true;
  // With the event already opened no welcome hint lies over its page, so a single back key returns
  // to the map.
  Record().newYearEventData.IsNewYearOpened = true;
  for (const bool onItsPage : {false, true}) {
    SCOPED_TRACE(onItsPage);
    // Set anew in each round, as the round before ran past midnight. Ten seconds are left here,
    // and the waits below add up to more than that.
    Do("clock 2022-02-20T23:59:50");
    OpenWith({});
    ASSERT_TRUE(CanTap("OnClickEventReward"));
    if (onItsPage) Tap("OnClickEventReward");
    Wait(10);
    if (onItsPage) Do("back");
    Wait(0.5);
    EXPECT_EQ(TopPage(), "StageSelect");
    EXPECT_FALSE(CanTap("OnClickEventReward"));
  }
}

}  // namespace
