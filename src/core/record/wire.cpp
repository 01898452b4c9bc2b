/*
 * Converts time spans and dates to a count with a unit, and back. Values at or beyond the far ends
 * are written as a special unit. Reading throws `Malformed` before a bad unit can index the table
 * or a large count can overflow.
 */
#include "core/record/wire.h"

#include <iterator>

namespace core::wire {
namespace {

// Units 0 to 4: days, hours, minutes, seconds, milliseconds.
constexpr int64_t kMillisecondsPer[] = {86'400'000, 3'600'000, 60'000, 1'000, 1};
constexpr int kUnitOf100Nanoseconds = 5;
constexpr int kUnitOfExtremes = 15;  // A count of -1 is the smallest value, 1 the largest.
constexpr Span kLongestSpan{INT64_MAX / 10'000};

const QDateTime& Epoch() {
  static const QDateTime date = engine::MakeDate(1970, 1, 1);
  return date;
}

const QDateTime& MaxDate() {
  static const QDateTime date = engine::MakeDate(9999, 12, 31, 23, 59, 59).addMSecs(999);
  return date;
}

}  // namespace

Ticks Ticks::From(Span span) {
  if (span >= kLongestSpan) return {1, kUnitOfExtremes};
  if (span <= -kLongestSpan) return {-1, kUnitOfExtremes};
  // 5,400,000 ms is no whole number of days or hours, so it becomes 90 of unit 2. The last unit, 1
  // ms, divides everything and so ends the loop.
  int unit = 0;
  while (span.count() % kMillisecondsPer[unit] != 0) ++unit;
  return {span.count() / kMillisecondsPer[unit], unit};
}

Ticks Ticks::From(const QDateTime& date) {
  return date >= MaxDate() ? Ticks{1, kUnitOfExtremes} : From(Span(Epoch().msecsTo(date)));
}

Span Ticks::ToSpan() const {
  if (unit == kUnitOfExtremes && (count == 1 || count == -1)) return count * kLongestSpan;
  // `From` does not write this unit. A count of 25,000 gives 2 ms; the rest is cut off.
  if (unit == kUnitOf100Nanoseconds) return Span(count / 10'000);
  if (unit < 0 || unit >= std::ssize(kMillisecondsPer)) throw Malformed();
  const int64_t limit = kLongestSpan.count() / kMillisecondsPer[unit];
  if (count < -limit || count > limit) throw Malformed();
  return Span(count * kMillisecondsPer[unit]);
}

QDateTime Ticks::ToDate() const {
  const Span distance = ToSpan();
  // The extremes stand for the end dates themselves: their distance added to 1970 would land far
  // past the year 9999.
  if (unit == kUnitOfExtremes) return count < 0 ? MinDate() : MaxDate();
  QDateTime date = Epoch().addMSecs(distance.count());
  if (date < MinDate() || date > MaxDate()) throw Malformed();
  return date;
}

}  // namespace core::wire
