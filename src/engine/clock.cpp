/*
 * Keeps the frame loop's times and derives the date from a source plus an offset. The source is
 * the device's clock or, when stepped, the real time summed over the frames. Setting the date
 * changes only the offset, so the date runs on from there.
 */
#include "engine/clock.h"

namespace engine {
namespace {

struct {
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  double gameTime = 0;
  double realTime = 0;
  bool stepped = false;
  qint64 offsetMs = 0;
} state;

qint64 SystemMs() {
  const QDateTime local = QDateTime::currentDateTime();
  // At 10:00 local time, two hours ahead of UTC, the epoch value means 08:00. Adding 7,200,000 ms
  // makes it read 10:00 as UTC.
  return local.toMSecsSinceEpoch() + local.offsetFromUtc() * qint64{1000};
}

qint64 SourceMs() { return state.stepped ? static_cast<qint64>(state.realTime * 1000) : SystemMs(); }

}  // namespace

float DeltaTime() { return state.delta; }
float UnscaledDeltaTime() { return state.unscaledDelta; }
double GameTime() { return state.gameTime; }
float TimeScale() { return state.scale; }
void SetTimeScale(float scale) { state.scale = scale; }

QDateTime Now() { return QDateTime::fromMSecsSinceEpoch(SourceMs() + state.offsetMs, Qt::UTC); }

void SetNow(const QDateTime& now) {
  state.offsetMs = QDateTime(now.date(), now.time(), Qt::UTC).toMSecsSinceEpoch() - SourceMs();
}

QDateTime MakeDate(int year, int month, int day, int hour, int minute, int second) {
  return {QDate(year, month, day), QTime(hour, minute, second), Qt::UTC};
}

std::optional<QDateTime> ParseDate(const QString& text) {
  const QDateTime date(QDate::fromString(text.section('T', 0, 0), "yyyy-MM-dd"),
                       QTime::fromString(text.section('T', 1), "HH:mm:ss"), Qt::UTC);
  // Writing the date back rejects any other spelling. An invalid date is written as empty text,
  // which would match empty input, hence the second test.
  if (date.toString("yyyy-MM-ddTHH:mm:ss") != text || !date.isValid()) return std::nullopt;
  return date;
}

void ResetClock(bool stepped, const std::optional<QDateTime>& now) {
  state = {};
  state.stepped = stepped;
  // Real time is 0 after the reset, so the offset alone holds the starting date.
  if (stepped) state.offsetMs = SystemMs();
  if (now) SetNow(*now);
}

void AdvanceClock(float realSeconds) {
  state.unscaledDelta = realSeconds;
  // A scale of 0 stops game time while real time runs on.
  state.delta = realSeconds * state.scale;
  state.realTime += realSeconds;
  state.gameTime += state.delta;
}

}  // namespace engine
