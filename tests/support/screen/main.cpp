#include <gmock/gmock.h>

#include <QGuiApplication>
#include <algorithm>
#include <optional>
#include <string_view>

#include "drive/virtual_display.h"
#include "engine/view/window.h"

// With --in-a-window, the tests play in a real window on a display of their own, as the player sees the game: there
// the scenery is a 3-D view. Otherwise the window is drawn in memory.
int main(int argc, char** argv) {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("SDL_AUDIODRIVER", "dummy");
  testing::InitGoogleMock(&argc, argv);
  std::optional<drive::VirtualDisplay> display;
  if (std::find(argv + 1, argv + argc, std::string_view("--in-a-window")) != argv + argc) {
    display.emplace().Enter();
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  view::PrepareDisplay(/*allowNone=*/true);
  QGuiApplication application(argc, argv);
  view::Window window;
  return RUN_ALL_TESTS();
}
