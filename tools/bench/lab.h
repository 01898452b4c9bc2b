// Runs the programs that the window's figures compare, each as a process of its own on a display.
#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <optional>

#include "drive/virtual_display.h"

namespace bench {

using Results = std::map<QString, double>;

class Lab {
 public:
  // Uses the user's display, or a virtual one when there is none.
  Lab();

  // Qt keeps the templates it has compiled on disk. Here that cache starts cold, and every run warms it.
  void EmptyTemplateCache();

  // Runs a program of this build to its end and gives what it reported. Throws when it fails.
  Results Run(const QString& program, const QStringList& arguments);
  // From starting a program to the first frame that it draws after it has logged `cue`.
  double MsToFrame(const QString& program, const QStringList& arguments, const QString& cue = {});

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

 private:
  std::optional<drive::VirtualDisplay> display_;
  std::optional<QTemporaryDir> templateCache_;
};

}  // namespace bench
