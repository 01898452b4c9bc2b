/*
 * Plays the game by sending command lines to the driver and reading back the controls, pages and
 * texts that it reports. The checks see the current moment, so game time has to run between an
 * action and its result; `Tap` and `WaitFor` see to that.
 */
#include "support/screen/screen_test.h"

#include "core/player/player_controller.h"
#include "drive/commands.h"
#include "drive/screen_reader.h"

namespace test {
namespace {

void MarkTutorialsAsSeen(core::GameData& record) {
  for (bool* seen :
       {&record.Newbie_Audience, &record.Newbie_BattleEnd, &record.Newbie_FirstBattle, &record.Newbie_FirstTouch,
        &record.Newbie_Item, &record.Newbie_Map, &record.Newbie_Mission, &record.Newbie_Rating, &record.Newbie_Rune,
        &record.Newbie_Rune_Support, &record.Newbie_SkillQueue})
    *seen = true;
}

}  // namespace

ScreenTest::ScreenTest() { options.offline = true; }

void ScreenTest::Launch() {
  RestartRuntime();
  app::Application::Launch();
  Wait(1);
}

void ScreenTest::StartAtHome(bool withTutorials) {
  Launch();
  if (!withTutorials) MarkTutorialsAsSeen(core::Record());
  if (CanTap("OnClickRegist")) {
    Do("type Robin");
    Tap("OnClickRegist");
  } else {
    Tap("Login");
  }
  // A failed ASSERT returns from this function alone; the test that called it goes on.
  ASSERT_EQ(drive::GameStateName(), "Home");
  while (!withTutorials && IsShown("PushNotification")) Wait(0.5);
}

void ScreenTest::QuitAndStartAgain() {
  engine::Quit();
  // With true, the tutorial flags stay as the saved record has them.
  StartAtHome(/*withTutorials=*/true);
}

void ScreenTest::Do(const QString& line) {
  const QJsonObject answer = drive::Run(line);
  EXPECT_TRUE(answer["ok"].toBool()) << line.toStdString() << ": " << answer["error"].toString().toStdString()
                                     << "; the controls are " << drive::ControlNames().join(' ').toStdString();
}

// While a banner is up, `Buy#2` is looked up as `Buy`. A control already on offer is tapped at
// once, and a name with a space skips the wait.
void ScreenTest::Tap(const QString& control) {
  while (CanTap("OnClickBanner") && !control.contains(' ') && !CanTap(control.section('#', 0, 0))) Wait(0.25);
  Do("tap " + control);
  Wait(0.4);
}

bool ScreenTest::WaitFor(const QString& control, double seconds) {
  // The default 30 seconds are at most 120 steps; the check after the loop still counts a control
  // that appears during the last one.
  for (double waited = 0; waited < seconds && !CanTap(control); waited += 0.25) Wait(0.25);
  return CanTap(control);
}

bool ScreenTest::CanTap(const QString& control) { return drive::ControlNames().contains(control); }
bool ScreenTest::IsShown(const QString& page) { return drive::ShownPages().contains(page); }
bool ScreenTest::Shows(const QString& text) { return !drive::Texts().filter(text).isEmpty(); }

QString ScreenTest::TopPage() {
  const QStringList stack = drive::StackedPages();
  return stack.isEmpty() ? QString() : stack.last();
}

}  // namespace test
