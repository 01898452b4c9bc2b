/*
 * Picks one weighted random input at a time, performs it through the driver's hand and lets a
 * random number of frames pass. Choosing a control reads the visible items, ranks them by how
 * often they were tried and where they led, and leaves the choice in `tried_`, from which Act
 * learns the page that a tap opened. Random choices come from one seeded generator, so adding or
 * moving a roll changes everything after it. An input that ends the program leads to the restart
 * callback.
 */
#include "restless_player.h"

#include <algorithm>
#include <cmath>

#include "drive/commands.h"
#include "drive/hand.h"
#include "drive/screen_reader.h"
#include "engine/loop.h"
#include "engine/view/window.h"

namespace test {
namespace {

constexpr int kTrailLength = 25;

void TapAt(QPointF point) { drive::Hold(point, engine::kFrameSeconds); }

// An empty stack gives an empty name, which then serves as a page of its own in the counts.
QString TopPage() { return drive::StackedPages().join(' ').section(' ', -1); }

}  // namespace

void RestlessPlayer::Act() {
  using Self = RestlessPlayer;
  // The weights have to add up to 1000, for the loop below has no other guard against running off
  // the end. A roll of 700 passes "tap" with 60 left, and 60 is below 100, so it is a double tap.
  static constexpr struct {
    int perThousand;
    const char* name;
    void (Self::*perform)();
  } kInputs[] = {{640, "tap", &Self::Tap},
                 {100, "double tap", &Self::DoubleTap},
                 {50, "tap", &Self::TapAnywhere},
                 {20, "hold", &Self::Hold},
                 {15, "back while holding", &Self::BackWhileHolding},
                 {70, "drag", &Self::Drag},
                 {15, "pinch", &Self::Pinch},
                 {65, "back", &Self::Back},
                 {12, "pause", &Self::Pause},
                 {1, "close", &Self::Close},
                 {2, "kill", &Self::Kill},
                 {10, "clock", &Self::ChangeDate}};
  auto input = std::begin(kInputs);
  for (int roll = Roll(1000); roll >= input->perThousand; ++input) roll -= input->perThousand;

  if (trail_.size() == kTrailLength) trail_.removeFirst();
  // Entered before the input is performed, because Note appends to the latest entry.
  trail_ << drive::GameStateName() + " [" + drive::StackedPages().join(' ') + "] " + input->name;
  const QString page = TopPage();
  ++inputsOn_[page];
  (this->*input->perform)();
  // Cleared for the next input, which may not choose a control. The pointer stays good meanwhile,
  // since a std::map does not move its entries when others are added.
  Control* tried = std::exchange(tried_, nullptr);
  // Learnt from single taps on controls only. The latest tap wins: a control that now stays on the
  // page loses its earlier target.
  if (tried && input->perform == &Self::Tap) tried->leadsTo = TopPage() == page ? QString() : TopPage();
  const int frames = Roll(50) == 0 ? 200 : OneOf({0, 0, 0, 2, 5, 10, 25, 25});
  Note("+" + QString::number(frames));
  engine::RunFrames(frames);
  // Asked after the frames, so the program gets a chance to run on for a moment after a request to
  // quit.
  if (engine::IsQuitting()) startAgain_();
}

QPointF RestlessPlayer::AnyPoint() {
  // Both sides must be at least 1, as Roll divides by them.
  const QSize canvas = view::Window::Get().Canvas()->size().toSize();
  const QPoint point{Roll(canvas.width()), Roll(canvas.height())};
  Note(QString("%1,%2").arg(point.x()).arg(point.y()));
  return point;
}

// The lower, the likelier: a control that has been tried little, or that leads to a page where little has been done.
double RestlessPlayer::Rank(const QString& page, const QString& control) {
  const Control& known = controls_[page + '.' + control];
  // The 20 keeps the quotient defined and tames the first few counts. From a page with 180 inputs
  // to an untouched one it is 20 / 200, so the factor becomes 0.3. Between equally known pages the
  // factor is 3, which puts such a control behind one that leads nowhere. Three earlier tries
  // double a rank.
  const double familiarity = (inputsOn_[known.leadsTo] + 20.0) / (inputsOn_[page] + 20.0);
  return (1.0 + Roll(1000)) * std::sqrt(1.0 + known.tries) * (known.leadsTo.isEmpty() ? 1 : 3 * familiarity);
}

QPointF RestlessPlayer::AnyControl() {
  const QString page = TopPage();
  std::vector<QQuickItem*> items = drive::VisibleItems();
  std::erase_if(items, [&](const QQuickItem* item) {
    return item->objectName().isEmpty() || avoided.contains(item->objectName());
  });
  // Items of one name share a rank, and a multimap keeps equal keys in the order they came. The
  // shuffle therefore decides which of them goes first.
  std::ranges::shuffle(items, chance_);
  std::map<QString, double> ranks;
  std::multimap<double, QQuickItem*> ranked;
  for (QQuickItem* item : items) {
    const QString name = item->objectName();
    // Drawn once for each name, so a long list of equal buttons does not get a draw for every row.
    ranked.emplace(ranks.contains(name) ? ranks[name] : ranks[name] = Rank(page, name), item);
  }
  for (const auto& [rank, item] : ranked) {
    if (!drive::IsControl(item)) continue;
    Note(item->objectName());
    tried_ = &controls_[page + '.' + item->objectName()];
    // Counted before it is known whether the control can be reached, so one that cannot still
    // becomes less likely.
    ++tried_->tries;
    if (const auto point = drive::Reach(item)) return *point;
    break;
  }
  return AnyPoint();
}

void RestlessPlayer::Tap() {
  // Where there is no input field, the driver only says so.
  if (drive::GameStateName() == "SceneLogin")
    drive::Run("type " + OneOf<QString>({"Robin", " ", "<b>{0}", "小明😀", "\"%1\\"}));
  TapAt(AnyControl());
}

void RestlessPlayer::DoubleTap() {
  // Chosen once, so the second tap hits the same spot even if the first has changed the page.
  const QPointF point = AnyControl();
  TapAt(point);
  engine::RunFrames(OneOf({0, 0, 3, 8}));
  TapAt(point);
}

void RestlessPlayer::TapAnywhere() { TapAt(AnyPoint()); }

void RestlessPlayer::Hold() {
  const QPointF point = AnyControl();
  drive::Hold(point, OneOf({0.2, 0.7, 1.5}));
}

void RestlessPlayer::BackWhileHolding() {
  const QPointF point = AnyControl();
  drive::Press(point);
  Back();
  engine::RunFrames(OneOf({0, 5, 25}));
  drive::Release(point);
}

void RestlessPlayer::Drag() {
  const QPointF from = Roll(2) ? AnyControl() : AnyPoint();
  const QPointF to = AnyPoint();
  drive::Drag(from, to, OneOf({0.05, 0.15, 0.4}));
}

void RestlessPlayer::Pinch() {
  const QPointF centre = AnyPoint();
  // Starts between 20 and 619 apart and ends between 0 and 899, so the starting distance is never
  // zero.
  const int from = 20 + Roll(600), to = Roll(900), degrees = Roll(360) - 180;
  drive::Pinch(centre, from, to, degrees);
}

// On the feed and the login page the key ends the program, which is worth doing only now and then.
void RestlessPlayer::Back() {
  const bool quits = drive::StackedPages() == QStringList{"Newsfeed"} || drive::GameStateName() == "SceneLogin";
  if (!quits || Roll(8) == 0) drive::PressEscape();
}

void RestlessPlayer::Pause() {
  engine::SetApplicationPaused(true);
  engine::RunFrames(OneOf({0, 1, 30}));
  engine::SetApplicationPaused(false);
}

void RestlessPlayer::Close() { engine::Quit(); }
// Restarts at once, without the quit that Close asks for.
void RestlessPlayer::Kill() {
  ++kills;
  startAgain_();
}

void RestlessPlayer::ChangeDate() {
  using engine::MakeDate;
  const QDateTime now = engine::Now();
  // Inside an event, or in its last seconds.
  const QDateTime end =
      OneOf({MakeDate(2021, 4, 1), MakeDate(2021, 7, 1), MakeDate(2021, 9, 1), MakeDate(2022, 2, 21)});
  const QDateTime event = Roll(3) == 0 ? end.addSecs(-15) : end.addDays(-10);
  // At 10:00 on the first of March this is 23:59:58 of the same day, so midnight passes during
  // play.
  const QDateTime beforeMidnight = QDateTime(now.date().addDays(1), QTime(0, 0), Qt::UTC).addSecs(-2);
  // `event` is listed five times among eleven, which gives it 5 chances in 11. The clock can also
  // go back by a day.
  engine::SetNow(OneOf({event, event, event, event, event, beforeMidnight, now.addSecs(3600), now.addDays(1),
                        now.addDays(8), now.addDays(-1), now.addYears(1)}));
  Note(engine::Now().toString(Qt::ISODate));
}

}  // namespace test
