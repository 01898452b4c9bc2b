#include <gmock/gmock.h>

#include <QGuiApplication>

#include "engine/view/window.h"

int main(int argc, char** argv) {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("SDL_AUDIODRIVER", "dummy");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleMock(&argc, argv);
  view::PrepareDisplay(/*allowNone=*/true);
  QGuiApplication application(argc, argv);
  view::Window window;
  return RUN_ALL_TESTS();
}
