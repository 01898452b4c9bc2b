#include "lab.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "engine/log.h"

namespace bench {
namespace {

constexpr int kPatienceMs = 600'000;

QString PathOf(const QString& program) { return QCoreApplication::applicationDirPath() + '/' + program; }

}  // namespace

Lab::Lab() {
  if (environment.value("DISPLAY").isEmpty() && environment.value("WAYLAND_DISPLAY").isEmpty()) {
    environment = display_.emplace().Environment();
  }
  // A frame that waits for the monitor takes the same time whatever is in it.
  environment.insert("QSG_NO_VSYNC", "1");
  EmptyTemplateCache();
}

void Lab::EmptyTemplateCache() { environment.insert("QML_DISK_CACHE_PATH", templateCache_.emplace().path()); }

Results Lab::Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(PathOf(program), arguments);
  if (!process.waitForFinished(kPatienceMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode()) {
    throw engine::Error(program + ' ' + arguments.join(' ') + " failed: " + process.readAllStandardError());
  }
  Results results;
  while (process.canReadLine()) {
    const QString line = process.readLine();
    results[line.section(' ', 0, 0)] = line.section(' ', 1).toDouble();
  }
  return results;
}

// Qt can log each frame once it is on the display, so the program is timed from outside, just as it is shipped.
double Lab::MsToFrame(const QString& program, const QStringList& arguments, const QString& cue) {
  QProcessEnvironment logging = environment;
  logging.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
  logging.insert("QT_FORCE_STDERR_LOGGING", "1");
  QProcess process;
  process.setProcessEnvironment(logging);
  process.setReadChannel(QProcess::StandardError);
  QElapsedTimer timer;
  timer.start();
  process.start(PathOf(program), arguments);
  QString log;
  const auto isDrawn = [&] { return log.contains(cue) && log.indexOf("frame rendered", log.indexOf(cue)) >= 0; };
  while (!isDrawn()) {
    if (!process.waitForReadyRead(kPatienceMs)) throw engine::Error(program + " drew no frame: " + log);
    log += process.readAll();
  }
  const double ms = timer.nsecsElapsed() / 1e6;
  process.kill();
  process.waitForFinished();
  return ms;
}

}  // namespace bench
