// The benchmark's figures. A file adds one with:
//
//   const bench::Figure kSave("save_ms", [] { return bench::MedianMs(21, EncodeAndDecode); });
//
// Each is measured inside a fresh runtime on the stepped clock, with a temporary data folder.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace bench {

struct Figure {
  using Measure = std::function<double()>;

  Figure(const QString& name, Measure measure) { All()[name] = std::move(measure); }
  static std::map<QString, Measure>& All();
};

// What lies behind a figure goes to standard error.
void Remark(const QString& text);

double Median(std::vector<double> values);

// Wall time of one call of `work`, and the median of `runs` calls, in milliseconds.
double ElapsedMs(const std::function<void()>& work);
double MedianMs(int runs, const std::function<void()>& work);

}  // namespace bench
