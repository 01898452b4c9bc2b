// glimmercast-bench [NAME…]: prints one "name value" line for each figure, or for those named.
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "figures.h"
#include "trials/trials.h"

namespace {

void Measure(const QString& name) {
  if (!bench::Figure::All().contains(name)) throw engine::Error("There is no figure named " + name);
  const QTemporaryDir dataDir;
  const engine::Runtime runtime(
      {.dataDir = dataDir.path(), .now = engine::MakeDate(2023, 5, 10, 10), .seed = 1, .stepped = true});
  std::printf("%s %.2f\n", qUtf8Printable(name), bench::Figure::All()[name]());
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("SDL_AUDIODRIVER", "dummy");
  engine::SetLogSink([](engine::LogLevel level, const QString& line) {
    if (level == engine::LogLevel::Error) std::fprintf(stderr, "%s\n", qUtf8Printable(line));
  });
  if (argc > 1 && qstrcmp(argv[1], bench::kTrialOption) == 0) return bench::RunTrial(argc, argv);

  QCoreApplication application(argc, argv);
  QStringList names = application.arguments().mid(1);
  if (names.isEmpty()) {
    for (const auto& [name, measure] : bench::Figure::All()) names << name;
  }
  if (names.size() == 1) return engine::Guarded([&] { Measure(names.front()); }) ? 0 : 1;
  // Each in a process of its own: the heap that one figure leaves behind would favour or hamper the next.
  for (const QString& name : names) {
    if (QProcess::execute(application.applicationFilePath(), {name}) != 0) return 1;
  }
}
