/*
 * Builds the parts of the program in order of dependence, launches the first scene and runs the
 * window's loop, whose result becomes the exit code. The locals are destroyed in reverse, so the
 * runtime goes before the application, the window and the shell.
 */
#include <QDesktopServices>
#include <QGuiApplication>
#include <cstdio>

#include "app/application.h"
#include "engine/runtime.h"
#include "engine/view/window.h"
#include "platform/device.h"

namespace {

class DesktopShell : public platform::Shell {
 public:
  void OpenAddress(const QString& address) override { QDesktopServices::openUrl(QUrl(address)); }
};

}  // namespace

// The `try` around the whole body also catches what the constructors below throw; the program then
// prints it and returns 1.
int main(int argc, char** argv) try {
  const engine::Options options = engine::Options::Parse(QStringList(argv + 1, argv + argc));
  view::PrepareDisplay(/*allowNone=*/false);
  QGuiApplication qt(argc, argv);
  const engine::Wired<DesktopShell> shell;
  view::Window window;
  const app::Application application;
  const engine::Runtime runtime(options);
  app::Application::Launch();
  return window.Run();
} catch (const std::exception& fault) {
  std::fprintf(stderr, "glimmercast: %s\n", fault.what());
  return 1;
}
