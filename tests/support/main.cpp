#include <gmock/gmock.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("SDL_AUDIODRIVER", "dummy");
  testing::InitGoogleMock(&argc, argv);
  QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
