/*
 * Builds Qt mouse, key and touch events and delivers them directly to the window or an item. The
 * gestures alternate events with engine frames, so the game sees time pass between them, and they
 * run one more frame at the end to let the last event take effect. Press, MovePointer and Release
 * run no frames themselves, so a caller using them must step the clock.
 */
#include "drive/hand.h"

#include <QtTest/qtesttouch.h>

#include <QGuiApplication>
#include <QLineF>
#include <QPointingDevice>
#include <algorithm>

#include "drive/screen_reader.h"
#include "engine/log.h"
#include "engine/view/window.h"

namespace drive {
namespace {

constexpr int kPinchFrames = 20;

// Qt expects window positions, so points given in canvas units are mapped through the canvas
// first.
QPointF InWindow(QPointF point) { return view::Window::Get().Canvas()->mapToScene(point); }

// Scroll views take their speed from the times of the events.
void SendMouse(QEvent::Type type, QPointF point, Qt::MouseButton button, Qt::MouseButtons held) {
  view::Window& window = view::Window::Get();
  const QPointF local = InWindow(point);
  QMouseEvent event(type, local, local, window.mapToGlobal(local), button, held, Qt::NoModifier);
  // Uses the engine's clock rather than real time, so speeds follow the stepped frames. The added
  // 1 keeps the stamp above 0 at midnight.
  event.setTimestamp(engine::Now().time().msecsSinceStartOfDay() + 1);
  QCoreApplication::sendEvent(&window, &event);
}

void SendKey(int key) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&view::Window::Get(), &event);
  }
}

// Counts 60 frames a second and at least one: 0.25 s is 15 frames, and 0 s is still 1.
int FramesOf(double seconds) { return std::max(1, qRound(seconds * 60)); }

}  // namespace

void Press(QPointF point) { SendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton); }
void MovePointer(QPointF point) { SendMouse(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton); }
void Release(QPointF point) { SendMouse(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton); }

void Hold(QPointF point, double seconds) {
  Press(point);
  engine::RunFrames(FramesOf(seconds));
  Release(point);
  engine::RunFrames(1);
}

void Drag(QPointF from, QPointF to, double seconds) {
  const int frames = FramesOf(seconds);
  Press(from);
  for (int i = 1; i <= frames; ++i) {
    engine::RunFrames(1);
    // The last step, with i equal to frames, lands exactly on the end point. Half a second over
    // 300 units makes 30 moves of 10 units.
    MovePointer(from + (to - from) * i / frames);
  }
  Release(to);
  engine::RunFrames(1);
}

void Pinch(QPointF centre, double from, double to, double degrees) {
  static QPointingDevice* const screen = QTest::createTouchDevice();
  view::Window& window = view::Window::Get();
  const auto finger = [&](int id, int frame) {
    const double part = static_cast<double>(frame) / kPinchFrames;
    // Each finger is half the distance from the centre, on opposite sides. Qt's polar angles run
    // anticlockwise, hence the minus sign. Going from 100 to 300 with 90 degrees, frame 10 puts
    // the fingers 200 apart, turned by 45.
    const QPointF reach = QLineF::fromPolar((from + (to - from) * part) / 2, -degrees * part).p2();
    return InWindow(id == 0 ? centre - reach : centre + reach).toPoint();
  };
  // Nothing is sent until commit, whose false keeps the test library from processing events
  // itself; the frames do that.
  const auto touch = [&] { return QTest::touchEvent(&window, screen, false); };
  touch().press(0, finger(0, 0)).commit(false);
  touch().move(0, finger(0, 0)).press(1, finger(1, 0)).commit(false);
  for (int frame = 1; frame <= kPinchFrames; ++frame) {
    engine::RunFrames(1);
    touch().move(0, finger(0, frame)).move(1, finger(1, frame)).commit(false);
  }
  touch().release(0, finger(0, kPinchFrames)).release(1, finger(1, kPinchFrames)).commit(false);
  engine::RunFrames(1);
}

void Type(const QString& text) {
  const std::vector<QQuickItem*> items = VisibleItems();
  // Matched by class name, since the class is private to Qt Quick.
  const auto field = std::ranges::find_if(items, [](QQuickItem* item) { return item->inherits("QQuickTextInput"); });
  if (field == items.end()) throw engine::Error("There is no input field on screen");
  // The whole text travels in one key press, sent straight to the field, whether or not it has the
  // focus.
  QKeyEvent keys(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QCoreApplication::sendEvent(*field, &keys);
  engine::RunFrames(1);
}

void PressEscape() {
  SendKey(Qt::Key_Escape);
  engine::RunFrames(1);
}

}  // namespace drive
