// The fixture that plays the whole game, with its shipped tables, through the driver's commands.
#pragma once

#include <QStringList>

#include "app/application.h"
#include "support/engine_test.h"

namespace test {

// The application is a base so that it outlives the runtime.
class ScreenTest : private app::Application, public EngineTest {
 protected:
  // Starts the program, without network unless `options` is changed first, and runs until it waits for the player.
  void Launch();
  // `Launch`, a name or the welcome button, and home. Unless `withTutorials`, the record has seen them all,
  // and the welcoming banners have passed.
  void StartAtHome(bool withTutorials = false);
  // Closes the window, starts the program again on the same data folder, and goes home.
  void QuitAndStartAgain();

  // A command of the driver; the test fails when it does.
  void Do(const QString& line);
  // Taps NAME or NAME#K once no banner covers it, and lets the short animations end.
  void Tap(const QString& control);
  void Wait(double seconds) { engine::RunSeconds(seconds); }
  // Runs until the control can be tapped; false when it cannot within `seconds`.
  bool WaitFor(const QString& control, double seconds = 30);

  static bool CanTap(const QString& control);
  static bool IsShown(const QString& page);
  // Whether a visible text contains `text`.
  static bool Shows(const QString& text);
  static QString TopPage();

  ScreenTest();
};

}  // namespace test
