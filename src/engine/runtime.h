// One run of the game: its options, data folder, clock, seed and preferences. Everything else needs one to exist.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/callback.h"

namespace engine {

struct Options {
  QString dataDir;  // empty for the user's standard one
  std::optional<QDateTime> now;
  std::optional<uint64_t> seed;
  bool offline = false;
  bool stepped = false;  // the date moves with the frames, not with the system clock

  // `arguments` is the command line without the program's name. Throws a one-line error for a wrong one.
  static Options Parse(const QStringList& arguments);
};

class Runtime {
 public:
  // Throws when the data folder cannot be written.
  explicit Runtime(Options options);
  Runtime(const Runtime&) = delete;
  // Ends every scene and manager.
  ~Runtime();

  // Tells the runs of one process apart.
  static int Run() { return run_; }

 private:
  static inline int run_ = 0;
};

const Options& CurrentOptions();
QString DataDir();

// Runs `call` when the runtime ends, after its components; for state that must not reach the next run.
void AtRuntimeEnd(Callback call);

}  // namespace engine
