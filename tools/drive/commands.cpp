/*
 * Turns a line of text into an action on the running game and the outcome into JSON. Run splits
 * off the first word, looks it up in a table and hands the remainder to the handler as Arguments.
 * Handlers act through the gesture functions, the engine or the page manager, and report trouble
 * by throwing, which Run turns into an answer with the message. The query functions at the end
 * feed the state answer and can be called before the page manager or game controller exists.
 */
#include "drive/commands.h"

#include <QJsonArray>
#include <map>

#include "drive/hand.h"
#include "drive/screen_reader.h"
#include "engine/enum_names.h"
#include "engine/view/window.h"
#include "flow/game_controller.h"
#include "map/map_scene.h"
#include "ui/ui_manager.h"

namespace drive {
namespace {

using engine::Error;

constexpr double kTapSeconds = 1.0 / 60;

// The words after a command's name.
struct Arguments {
  // Kept unsplit for commands whose argument may contain spaces, such as type and shot. It must
  // stay declared before words, which is initialised from it.
  QString rest;
  QStringList words = rest.split(' ', Qt::SkipEmptyParts);

  QString Word(int index) const {
    if (index >= words.size()) throw Error("An argument is missing");
    return words[index];
  }
  double Number(int index) const {
    bool isNumber = false;
    const double number = Word(index).toDouble(&isNumber);
    if (!isNumber || !(std::abs(number) < 1e7)) throw Error(Word(index) + " is not a number");
    return number;
  }
  QPointF Point(int index) const { return {Number(index), Number(index + 1)}; }
};

void Open(const QString& name) {
  const auto tag = engine::ParseEnum<ui::UITAG>(name);
  if (!tag) throw Error("There is no page named " + name);
  // Checked before ui::Page is used, so that an early open gives a readable error.
  if (!ui::UIManager::Existing()) throw Error("Pages open only after the login");
  ui::Page(*tag).Show();
  engine::RunFrames(1);
}

void OpenMap(int id) {
  if (!map::MapScene::Open(id)) throw Error(QString("Map %1 cannot be read").arg(id));
  engine::RunFrames(2);
}

void SetClock(const QString& text) {
  const auto date = engine::ParseDate(text);
  if (!date) throw Error(text + " is not a date such as 2022-02-01T10:00:00");
  engine::SetNow(*date);
}

void SetPaused(bool paused) {
  engine::SetApplicationPaused(paused);
  engine::RunFrames(1);
}

void Shoot(const QString& file) {
  // The suffix of the file name decides the image format, and an unknown one makes save fail.
  if (!view::Window::Get().grabWindow().save(file)) throw Error("The screenshot cannot be written to " + file);
}

// The numbers are word positions: drag takes two points and then seconds, pinch a centre, two
// distances and degrees. With two or more words tap reads a point, as in "tap 100 200"; with one
// it looks for a control of that name.
const std::map<QString, void (*)(const Arguments&)> kCommands = {
    {"wait", [](const Arguments& a) { engine::RunSeconds(a.Number(0)); }},
    {"tap", [](const Arguments& a) { Hold(a.words.size() > 1 ? a.Point(0) : Locate(a.Word(0)), kTapSeconds); }},
    {"hold", [](const Arguments& a) { Hold(Locate(a.Word(0)), a.Number(1)); }},
    {"drag", [](const Arguments& a) { Drag(a.Point(0), a.Point(2), a.Number(4)); }},
    {"pinch", [](const Arguments& a) { Pinch(a.Point(0), a.Number(2), a.Number(3), a.Number(4)); }},
    {"type", [](const Arguments& a) { Type(a.rest); }},
    {"back", [](const Arguments&) { PressEscape(); }},
    {"pause", [](const Arguments&) { SetPaused(true); }},
    {"resume", [](const Arguments&) { SetPaused(false); }},
    {"clock", [](const Arguments& a) { SetClock(a.Word(0)); }},
    {"open", [](const Arguments& a) { Open(a.Word(0)); }},
    {"map", [](const Arguments& a) { OpenMap(static_cast<int>(a.Number(0))); }},
    {"shot", [](const Arguments& a) { Shoot(a.rest); }},
};

QStringList NamesOf(const std::vector<ui::UIControllerBasic*>& pages) {
  QStringList names;
  for (const ui::UIControllerBasic* page : pages) names << engine::EnumName(page->uiTag);
  return names;
}

QJsonObject State() {
  return {{"ok", true},
          {"state", GameStateName()},
          {"stack", QJsonArray::fromStringList(StackedPages())},
          {"shown", QJsonArray::fromStringList(ShownPages())},
          {"controls", QJsonArray::fromStringList(ControlNames())},
          {"texts", QJsonArray::fromStringList(Texts())},
          {"problems", engine::ErrorCount()}};
}

}  // namespace

QPointF Locate(const QString& target) {
  const QString name = target.section('#', 0, 0);
  // A name without "#" gives 0, the first match.
  int skipped = target.section('#', 1).toInt();
  for (QQuickItem* control : Controls()) {
    // The count goes down only on controls whose name matches. For "NAME#1" the first match lowers
    // it from 1 to 0 and is passed over, and the second is taken.
    if (control->objectName() != name || skipped-- > 0) continue;
    if (const auto point = Reach(control)) return *point;
    // If the chosen control cannot be reached, a later one of the same name does not stand in for
    // it.
    break;
  }
  throw Error("No control " + target + " can be tapped");
}

// Standard exceptions do not leave this function, so callers must look at "ok".
QJsonObject Run(const QString& line) try {
  const QString name = line.section(' ', 0, 0);
  // Handled outside the table, whose handlers return nothing.
  if (name == "state") return State();
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw Error("Unknown command " + name);
  command->second({line.section(' ', 1)});
  return {{"ok", true}};
} catch (const std::exception& fault) {
  return {{"ok", false}, {"error", fault.what()}};
}

QString GameStateName() {
  const auto* game = flow::GameController::Existing();
  return engine::EnumName(game ? game->gamestate : flow::GameState::None);
}

QStringList StackedPages() {
  return ui::UIManager::Existing() ? NamesOf(ui::UIManager::Existing()->Stack()) : QStringList();
}

QStringList ShownPages() {
  return ui::UIManager::Existing() ? NamesOf(ui::UIManager::Existing()->ShownPages()) : QStringList();
}

QStringList ControlNames() {
  QStringList names;
  for (const QQuickItem* control : Controls()) names << control->objectName();
  return names;
}

}  // namespace drive
