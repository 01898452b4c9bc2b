// The windowless game on the few rows that a new player needs, and on whatever a test adds to them.
#pragma once

#include <sys/resource.h>

#include <csignal>

#include "core/record/save_system.h"
#include "engine/preferences.h"
#include "support/engine_test.h"
#include "support/inline_tables.h"
#include "support/windowless_game.h"
#include "tables/ports.h"

namespace flow {

using core::Record;
using core::SaveSystem;

// Files above that size cannot be written, as on a full disk.
class FullDisk {
 public:
  // By default SIGXFSZ ends the process; once ignored, a write past the limit fails with an error
  // instead. Only the soft limit is lowered, because an ordinary process could not raise the hard
  // one again.
  explicit FullDisk(rlim_t room) {
    getrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{room, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_;
};

struct InlineSource : tables::TableSource {
  std::optional<QString> LoadCSV(const QString& name) override { return test::TableText(rows, name); }

  test::InlineTables rows;
};

class FlowTest : public test::EngineTest {
 protected:
  // Launch copies the rows into the source, so rows added while the game runs count from the next
  // launch.
  void AddRows(const test::InlineTables& more) { rows.insert(rows.end(), more.begin(), more.end()); }

  // Ends the program, if it runs. The data folder stays.
  void Exit() {
    source.reset();
    game.reset();
    RestartRuntime();
  }

  void Launch() {
    if (game) Exit();
    game.emplace();
    // The source is made after the game and, in Exit, goes before it.
    source.emplace().rows = rows;
  }

  bool Reaches(GameState state, int seconds = 10) { return game->Reaches(state, seconds); }

  // A failed ASSERT leaves only this method, and the calling test goes on.
  void LogIn() {
    ASSERT_TRUE(Reaches(GameState::SceneLogin));
    Game().SwitchState(GameState::LoadMainScene);
    ASSERT_TRUE(Reaches(GameState::Home));
    engine::RunFrames(1);
  }

  // Exit is called even when no game runs: Launch alone would then skip the runtime restart that
  // follows the changed option.
  void PlayOffline() {
    options.offline = true;
    Exit();
    Launch();
    LogIn();
  }

  // The rows behind the starter kit and a plain start. Tests add to them and do not replace them.
  test::InlineTables rows = {
      {"PlayerRune", {"Id=1, SkillID=1", "Id=21, SkillID=21", "Id=7, SkillID=7", "Id=9001, SkillID=9001"}},
      {"PlayerSkill",
       {"Id=1, Type=Attack, Power=9|9|9|9, Cost=1, Target=Enemy",
        "Id=21, Type=Attack, Power=9|9|9|9, Cost=1, Target=Enemy",
        "Id=7, Type=Attack, Power=9|9|9|9, Cost=1, Target=Enemy", "Id=9001, Type=NotUse"}},
      {"PhoneEquipment", {"1,4,5,0,0,5,6,0,0,6,4,0,0,6,5,0,0"}},
      {"Item", {"Id=6", "Id=50002", "Id=50003"}},
      {"Commodity", {"Id=10"}},
      {"PlayerEXP", {"1,1000000,,,,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}},
      {"WeeklyMission", {"Id=1"}},
  };
  std::optional<test::WindowlessGame> game;
  // Declared after the game, so it is destroyed before it.
  std::optional<engine::Wired<InlineSource>> source;
};

}  // namespace flow
