// What is measured inside a trial's process. The game and the empty window use the very same code, which needs nothing
// but Qt Quick.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>
#include <cstdio>
#include <functional>

namespace bench {

// The benchmark reads a trial's results from its standard output.
inline void Report(const char* name, double value) { std::printf("%s %f\n", name, value); }

// Asks for a frame as any animation does, and returns once it is on the display.
inline void DrawFrame(QQuickWindow& window) {
  QEventLoop loop;
  QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
  window.update();
  loop.exec();
}

inline void ReportFrames(QQuickWindow& window, const std::function<void()>& step) {
  constexpr int kFrames = 600;
  QElapsedTimer timer;
  double total = 0, longest = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    timer.start();
    step();
    DrawFrame(window);
    const double ms = timer.nsecsElapsed() / 1e6;
    total += ms;
    longest = std::max(longest, ms);
  }
  Report("frame_ms", total / kFrames);
  Report("longest_frame_ms", longest);
}

inline void ReportPeakMemory() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return;
  Report("peak_mb", QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024);
}

}  // namespace bench
