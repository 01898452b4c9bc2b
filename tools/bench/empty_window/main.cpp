// glimmercast-empty-window [frames]: the yardstick of the benchmark, a Qt Quick window of the game's size with nothing
// in it. It stays open, or draws frames and reports them.
#include <QGuiApplication>

#include "bench/stopwatch.h"

int main(int argc, char** argv) {
  qputenv("QSG_RENDER_LOOP", "basic");
  QGuiApplication application(argc, argv);
  QQuickWindow window;
  window.resize(450, 975);
  window.show();
  if (argc == 1) return QGuiApplication::exec();
  bench::DrawFrame(window);
  bench::ReportFrames(window, [] {});
  bench::ReportPeakMemory();
}
