// An X display in memory, for trying the real window where there is no screen.
#pragma once

#include <QProcess>

namespace drive {

class VirtualDisplay {
 public:
  // Throws when Xvfb does not start.
  VirtualDisplay();
  ~VirtualDisplay();

  // For a program that is to open its window there.
  QProcessEnvironment Environment() const;
  // For this program, before its window opens.
  void Enter() const;

 private:
  QProcess server_;
  QString name_;
};

}  // namespace drive
