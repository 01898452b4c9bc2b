/*
 * Keeps an Xvfb process running for as long as the object lives. The constructor waits for the
 * display number, so the name is set before anything can use it.
 */
#include "drive/virtual_display.h"

#include "engine/log.h"

namespace drive {

VirtualDisplay::VirtualDisplay() {
  server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1100x24", "-nolisten", "tcp", "-noreset"});
  while (!server_.canReadLine()) {
    if (!server_.waitForReadyRead(60000)) throw engine::Error("Xvfb did not start");
  }
  // The server picks the number and writes it to standard output; a line of 99 becomes :99.
  name_ = ':' + server_.readLine().trimmed();
}

VirtualDisplay::~VirtualDisplay() {
  server_.terminate();
  server_.waitForFinished();
}

QProcessEnvironment VirtualDisplay::Environment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", name_);
  environment.insert("QT_QPA_PLATFORM", "xcb");
  return environment;
}

void VirtualDisplay::Enter() const {
  qputenv("DISPLAY", name_.toUtf8());
  qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace drive
