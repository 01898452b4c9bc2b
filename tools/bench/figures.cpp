#include "figures.h"

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

namespace bench {

std::map<QString, Figure::Measure>& Figure::All() {
  static std::map<QString, Measure> figures;
  return figures;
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
  std::ranges::sort(times);
  return times[runs / 2];
}

}  // namespace bench
