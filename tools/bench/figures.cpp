/*
 * Keeps the registry of figures and the timing helpers that they share.
 */
#include "figures.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace bench {

std::map<QString, Figure::Measure>& Figure::All() {
  // Built on first use, so figures defined in other files can register during static
  // initialization in any order.
  static std::map<QString, Measure> figures;
  return figures;
}

void Remark(const QString& text) { std::fprintf(stderr, "  %s\n", qUtf8Printable(text)); }

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  // An even count gives the upper middle value: 1, 2, 3, 4 gives 3. The list must not be empty.
  return values[values.size() / 2];
}

double ElapsedMs(const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return timer.nsecsElapsed() / 1e6;
}

double MedianMs(int runs, const std::function<void()>& work) {
  std::vector<double> times(runs);
  for (double& time : times) time = ElapsedMs(work);
  return Median(times);
}

}  // namespace bench
