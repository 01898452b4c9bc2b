// glimmercast-drive: the real game on the stepped clock. It reads a command a line and answers each in JSON.
#include <QGuiApplication>
#include <QJsonDocument>
#include <iostream>

#include "app/application.h"
#include "drive/commands.h"
#include "engine/runtime.h"
#include "engine/view/window.h"

// Reads commands until input ends or the game quits, then returns the engine's exit code. An
// exception from start-up is printed and gives 1.
int main(int argc, char** argv) try {
  engine::Options options = engine::Options::Parse(QStringList(argv + 1, argv + argc));
  // Set after parsing, so no option can turn it off.
  options.stepped = true;
  // A driver already chosen in the environment is kept.
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  view::PrepareDisplay(/*allowNone=*/true);
  QGuiApplication qt(argc, argv);
  view::Window window;
  const app::Application application;
  const engine::Runtime runtime(options);
  app::Application::Launch();
  engine::RunFrames(1);

  for (std::string line; !engine::IsQuitting() && std::getline(std::cin, line);) {
    if (line.empty()) continue;
    const QJsonDocument answer(drive::Run(QString::fromStdString(line)));
    // std::endl flushes, so a program waiting on a pipe gets the answer before it sends its next
    // line.
    std::cout << answer.toJson(QJsonDocument::Compact).constData() << std::endl;
  }
  engine::Quit();
  return engine::ExitCode();
} catch (const std::exception& fault) {
  std::cerr << "glimmercast-drive: " << fault.what() << '\n';
  return 1;
}
