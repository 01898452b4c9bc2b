/*
 * Sets up and takes down one run, whose options, preferences and end callbacks sit in file-level
 * state that the free functions read. The constructor proves the data folder writable before it
 * touches any of that state, then resets loop and clock, seeds chance and opens the preferences.
 * The destructor goes the other way and drops the preferences last, so components and callbacks
 * can still save while they end.
 */
#include "engine/runtime.h"

#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/loop.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/scene.h"

namespace engine {
namespace {

Options current;
std::optional<Preferences> preferences;
std::vector<Callback> atEnd;

}  // namespace

Options Options::Parse(const QStringList& arguments) {
  Options options;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& name = arguments[i];
    const auto value = [&] {
      // Moves the loop's own index on to the value, so the loop then skips it and the messages
      // below can quote it as `arguments[i]`.
      if (++i == arguments.size()) throw Error(name + " needs a value");
      return arguments[i];
    };
    if (name == "--data-dir") {
      options.dataDir = value();
    } else if (name == "--now") {
      options.now = ParseDate(value());
      if (!options.now) throw Error("--now takes a date such as 2022-02-01T10:00:00, not " + arguments[i]);
    } else if (name == "--seed") {
      bool isNumber = false;
      options.seed = value().toULongLong(&isNumber);
      if (!isNumber) throw Error("--seed takes a whole number, not " + arguments[i]);
    } else if (name == "--offline") {
      options.offline = true;
    } else {
      throw Error("Unknown option " + name + "; the options are --data-dir DIR, --now DATE, --seed N and --offline");
    }
  }
  return options;
}

Runtime::Runtime(Options options) {
  if (options.dataDir.isEmpty()) {
    options.dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Glimmercast";
  }
  options.dataDir = QDir(options.dataDir).absolutePath();
  // `mkpath` also succeeds for an existing folder that is read-only, so a temporary file is opened
  // as proof; it is removed at once.
  if (!QDir().mkpath(options.dataDir) || !QTemporaryFile(options.dataDir + "/probe").open()) {
    throw Error("The data folder cannot be written: " + options.dataDir);
  }
  // A new number makes the singletons' note of a destruction in an earlier run stop matching, so
  // they can be created again.
  ++run_;
  current = options;
  ResetErrorCount();
  ResetLoop();
  ResetClock(options.stepped, options.now);
  SeedRandom(options.seed ? *options.seed : QRandomGenerator::system()->generate64());
  preferences.emplace(options.dataDir + "/preferences.ini");
}

Runtime::~Runtime() {
  ResetLoop();
  ResetScenes();
  while (!atEnd.empty()) {
    // Taken off the list before it runs, last added first, so a callback may itself add another,
    // which then runs too.
    const Callback call = std::move(atEnd.back());
    atEnd.pop_back();
    call();
  }
  preferences.reset();
}

const Options& CurrentOptions() { return current; }
QString DataDir() { return current.dataDir; }
Preferences& Prefs() { return preferences.value(); }
void AtRuntimeEnd(Callback call) { atEnd.push_back(std::move(call)); }

}  // namespace engine
