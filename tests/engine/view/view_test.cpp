/*
 * Builds small QML scenes around a Probe and checks timing, taps, drags, text fitting, canvas size
 * and picture scaling. View::Build writes the scene to the data folder, instantiates it in the
 * test's layer and runs one frame. QML handlers report back through the probe's notes, while
 * pointer movement adds up in its map of drags. Input comes from the drive functions, and some
 * tests read the window's items or pixels directly.
 */
#include <QFile>

#include "drive/commands.h"
#include "drive/hand.h"
#include "drive/screen_reader.h"
#include "engine/view/hit_test.h"
#include "engine/view/pointer_area.h"
#include "engine/view/styled_text.h"
#include "engine/view/window.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

// Notes what its template and the pointer tell it.
class Probe : public view::PointerArea {
  Q_OBJECT

 public:
  Q_INVOKABLE void Note(const QString& what) { notes << what; }
  Q_INVOKABLE void Fail() { throw engine::Error("Item has no entry 7"); }

  QStringList notes;
  std::map<int, QPointF> dragged;

 private:
  // Adds up the deltas by pointer, so the map ends with the whole movement of each one, however
  // many events it took.
  void OnDrag(const view::PointerEvent& event) override { dragged[event.pointerId] += event.delta; }
};

TEMPLATE_TYPE(Probe);

class View : public test::EngineTest {
 protected:
  // The body is placed inside a Probe with the id "probe", so its handlers can call probe.Note and
  // the body must leave the outer brace to this method. A second call overwrites Scene.qml.
  Probe& Build(const QString& body) {
    QFile file(dataDir.filePath("Scene.qml"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        ("import QtQuick\nimport Glimmercast\nimport Kit\nProbe { id: probe; anchors.fill: parent\n" + body + "}")
            .toUtf8());
    file.close();
    Probe& probe = *view::Instantiate<Probe>(QUrl::fromLocalFile(file.fileName()), layer.get());
    engine::RunFrames(1);
    return probe;
  }

  std::unique_ptr<QQuickItem> layer = view::Window::Get().NewLayer(0);
};

TEST_F(View, ClipsTimersAndRoutinesLandOnTheSameFramesAtEveryRunAndFollowTheTimeScale) {
  Probe& probe = Build(R"(
    Clip { of: probe; trigger: "Hit"
      NumberAnimation { target: probe; property: "rotation"; from: 0; to: 9; duration: 490 }
      ScriptAction { script: probe.Note("event") }
      PauseAnimation { duration: 500 }
      ScriptAction { script: probe.Note("end") } }
    Timer { id: timer; interval: 1490; onTriggered: probe.Note("timer") }
    onTriggered: timer.start())");
  // Repeating both scales on one probe shows that a finished run leaves nothing behind that shifts
  // the next.
  for (const int scale : {1, 2, 1, 2}) {
    engine::SetTimeScale(scale);
    probe.SetTrigger("Hit");
    probe.After(1.25f, [&] { probe.Note("routine"); });
    std::map<QString, int> frames;
    for (int frame = 1; frame <= 100; ++frame) {
      engine::RunFrames(1);
      // Emptying the notes after each frame ties a note to the frame that brought it.
      for (const QString& note : std::exchange(probe.notes, {})) frames[note] = frame;
    }
    using Frames = decltype(frames);
    // The numbers follow from 60 frames a second, rounded up to a whole frame. The event at 490 ms
    // falls at 29.4, so on frame 30, and the timer at 1490 ms on frame 90. At double speed the
    // routine's 1.25 s take 37.5 frames, so it lands on 38.
    EXPECT_EQ(frames, scale == 1 ? Frames({{"event", 30}, {"end", 60}, {"routine", 75}, {"timer", 90}})
                                 : Frames({{"event", 15}, {"end", 30}, {"routine", 38}, {"timer", 45}}));
  }
}

TEST_F(View, AFlagPlaysItsClipForAsLongAsItIsSet) {
  Probe& probe = Build(R"(
    Clip { of: probe; flag: "Walk"; loops: Animation.Infinite
      PauseAnimation { duration: 300 }
      ScriptAction { script: probe.Note("step") } })");
  probe.SetBool("Walk", true);
  engine::RunSeconds(1);
  probe.SetBool("Walk", false);
  engine::RunSeconds(1);
  // Steps come at 0.3, 0.6 and 0.9 s. The one due at 1.2 s must not come, as the flag was cleared
  // after a second.
  EXPECT_EQ(probe.notes.size(), 3);
}

TEST_F(View, AFaultInATapEndsOnlyThatCall) {
  Probe& probe = Build(R"(Button { objectName: "Go"; onTapped: { probe.Fail(); probe.Note("alive") } })");
  // The tap itself counts as done although its handler meets an error. The handler then goes on to
  // its next statement, which leaves "alive".
  EXPECT_TRUE(drive::Run("tap Go")["ok"].toBool());
  ExpectError("Item has no entry 7");
  EXPECT_THAT(probe.notes, ElementsAre("alive"));
}

TEST_F(View, OnlyFreeAndEnabledControlsCanBeTappedAndFarOnesAreScrolledIntoView) {
  Probe& probe = Build(R"(
    Button { objectName: "Covered" }
    MouseArea { width: 1125; height: 200 }
    Button { objectName: "Disabled"; y: 200; enabled: false }
    Scroll { y: 400; width: 1125; height: 600
      Repeater { model: 12; Button { objectName: "Row"; onTapped: probe.Note(index) } } })");
  // The mouse area is declared after the first button and so lies over it, and the second is
  // disabled. That leaves the twelve rows, those outside the visible part of the scroll included.
  EXPECT_EQ(drive::ControlNames(), QStringList(12, "Row"));
  EXPECT_FALSE(drive::Run("tap Covered")["ok"].toBool());
  // The number after # counts from zero, as the noted index shows. Going to 11 and then back to 1
  // needs scrolling in both directions.
  drive::Run("tap Row#11");
  drive::Run("tap Row#1");
  EXPECT_THAT(probe.notes, ElementsAre("11", "1"));
}

// A tutorial's ring asks what covers its target. A bar takes no taps, and a press on it would go to the button under
// it.
TEST_F(View, WhatLiesUnderAnItemNeverCoversIt) {
  Probe& probe = Build(R"(
    Button { objectName: "Under" }
    Item { objectName: "Bar"; width: 400; height: 120 })");
  QQuickItem& bar = *probe.findChild<QQuickItem*>("Bar");
  QQuickItem& canvas = *view::Window::Get().Canvas();
  const QPointF middle = bar.mapToScene(bar.boundingRect().center());
  // The bar is the later sibling and so lies on top, but it takes no taps and the search goes
  // through to the button.
  EXPECT_EQ(view::ItemAt(canvas, middle)->objectName(), "Under");
  // Named as the last argument, the bar is found itself, so the button beneath it does not pass
  // for a cover.
  EXPECT_EQ(view::ItemAt(canvas, middle, nullptr, &bar), &bar);
}

TEST_F(View, TheMouseAndEachFingerReportTheirOwnMovementInCanvasUnits) {
  Probe& probe = Build("");
  drive::Drag({100, 500}, {400, 900}, 0.2);
  drive::Pinch({560, 1000}, 200, 600, 0);
  // The mouse has the id -1 and the fingers 0 and 1. The pinch widens from 200 to 600, so each
  // finger travels half of the 400, in opposite directions.
  const std::map<int, QPointF> expected = {{-1, {300, 400}}, {0, {-200, 0}}, {1, {200, 0}}};
  for (const auto& [id, movement] : expected) EXPECT_LT((probe.dragged[id] - movement).manhattanLength(), 5) << id;
}

TEST_F(View, TextWrapsShrinksToFitAndIsCutOnlyAsALastResort) {
  // The three texts differ in their last character, so the list of clipped texts at the end tells
  // which one was cut.
  Probe& probe = Build(R"(
    Label { width: 400; text: "A little to the <b>left</b>, please." }
    Line { width: 480; text: "A little to the left, please!" }
    Line { width: 200; text: "A little to the left, please?" })");
  const auto texts = probe.findChildren<view::StyledText*>();
  EXPECT_EQ(texts[0]->LineCount(), 2);
  EXPECT_GT(texts[0]->height(), 100);
  EXPECT_EQ(texts[0]->PlainText(), "A little to the left, please.");
  EXPECT_LE(texts[1]->ContentWidth(), 480);
  // One unit of tolerance is left for the text that had to be cut.
  EXPECT_LE(texts[2]->ContentWidth(), 201);
  EXPECT_THAT(drive::ClippedTexts(), ElementsAre("A little to the left, please?"));
}

TEST_F(View, TheCanvasKeepsItsWidthAndStaysWithinItsHeights) {
  view::Window& window = view::Window::Get();
  const QSize usual = window.size();
  // The width is 1125 throughout and the height follows the window's shape within 2000 to 2436. A
  // window of 450 × 880 scales by 2.5 to 2200; 1400 would give 3500 and is held at 2436, and 1600
  // × 800 would give 562.5 and is raised to 2000.
  for (const auto& [size, height] :
       {std::pair(QSize(1600, 800), 2000), {QSize(450, 880), 2200}, {QSize(450, 1400), 2436}}) {
    window.resize(size);
    QCoreApplication::processEvents();
    EXPECT_EQ(layer->size().toSize(), QSize(1125, height));
    const QPointF centre = layer->mapToScene(layer->boundingRect().center());
    // Where the shapes differ, the canvas must still sit in the middle of the window.
    EXPECT_LT((centre - QPointF(size.width(), size.height()) / 2).manhattanLength(), 1.5);
  }
  // The window is shared with other tests, so its size has to be put back.
  window.resize(usual);
  QCoreApplication::processEvents();
}

TEST_F(View, ALargePictureIsCroppedOrFittedAroundItsCentre) {
  QFile flag(dataDir.filePath("Flag.svg"));
  ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
  flag.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
    <rect width="200" height="100" fill="#0f0"/>
    <rect x="50" width="100" height="50" fill="#f00"/><rect x="50" y="50" width="100" height="50" fill="#00f"/></svg>)");
  flag.close();
  Build(R"(
    Picture { width: 1000; height: 1000; source: Qt.resolvedUrl("Flag.svg"); fill: Picture.Crop; radius: 200 }
    Picture { y: 1000; width: 1000; height: 1000; source: Qt.resolvedUrl("Flag.svg") })");
  const QImage shot = view::Window::Get().grabWindow();
  // Cropping scales the 200 × 100 flag by 10 and keeps its middle half, so no green is left, and
  // the rounding of 200 blackens the corner at 20, 20. Fitting scales by 5 to 1000 × 500, centred
  // in the lower square from y 1250 to 1750, with black above and below. The points lie 20 to 30
  // units from an edge.
  const std::pair<QPointF, QColor> expected[] = {
      {{20, 20}, Qt::black},    {{20, 480}, Qt::red},    {{980, 520}, Qt::blue},  {{500, 980}, Qt::blue},
      {{500, 1230}, Qt::black}, {{20, 1270}, Qt::green}, {{500, 1730}, Qt::blue}, {{500, 1770}, Qt::black}};
  for (const auto& [point, color] : expected) {
    EXPECT_EQ(shot.pixel(layer->mapToScene(point).toPoint()), color.rgb()) << point.x() << ", " << point.y();
  }
}

}  // namespace

#include "view_test.moc"
