// glimmercast-bot [RUNS [MODE [FOCUS]]]: plays new records through the story and prints how
// hard each level was. The default is 100 runs in the mode Default, with the focus going round ATK, INT, LUK, CHR, DEF.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "bot/bot.h"
#include "core/player/player_controller.h"
#include "engine/clock.h"
#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace {

using Attribute = core::BasicParameterType;
using Results = std::map<int, std::vector<bot::Effort>>;

constexpr Attribute kFocuses[] = {Attribute::ATK, Attribute::INT, Attribute::LUK, Attribute::CHR, Attribute::DEF};

// Plays one seed from a fresh start. The temporary directory is new for each run, so no saved
// record carries over, and it is declared before the runtime so that it is removed only after the
// runtime has gone.
void Run(int seed, core::GameMode mode, Attribute focus, Results& results) {
  const QTemporaryDir dataDir;
  const engine::Runtime runtime({.dataDir = dataDir.path(),
                                 .now = engine::MakeDate(2023, 5, 10, 10),
                                 .seed = seed,
                                 .offline = true,
                                 .stepped = true});
  bot::Bot player(mode, focus);
  // Efforts from all runs gather under their level number, and the length of that list is what
  // Print shows as reached.
  for (const auto& [level, effort] : player.PlayThrough(tables::LevelType::STORY)) results[level].push_back(effort);
}

void Print(const Results& results) {
  std::puts("level  reached  first try %  stuck  most practice  hero level  fight s");
  int tried = 0, wonAtOnce = 0;
  // A level enters the map together with its first effort, so count is at least 1 and can be
  // divided by. With 40 efforts, 30 of them won on the first try, the line shows 75.0.
  for (const auto& [level, efforts] : results) {
    const int count = static_cast<int>(efforts.size());
    int first = 0, stuck = 0, practice = 0;
    double heroLevel = 0, seconds = 0;
    for (const bot::Effort& effort : efforts) {
      first += effort.won && effort.tries == 1;
      stuck += !effort.won;
      // Practice keeps the worst case over the runs, while hero level and seconds are summed here
      // and averaged when printed.
      practice = std::max(practice, effort.otherLevels);
      heroLevel += effort.heroLevel;
      seconds += effort.seconds;
    }
    std::printf("%5d  %7d  %11.1f  %5d  %13d  %10.1f  %7.0f\n", level, count, 100.0 * first / count, stuck, practice,
                heroLevel / count, seconds / count);
    tried += count;
    wonAtOnce += first;
  }
  std::printf("  all  %7d  %11.1f\n", tried, 100.0 * wonAtOnce / std::max(1, tried));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("SDL_AUDIODRIVER", "dummy");
  QCoreApplication application(argc, argv);
  bool failed = false;
  // Lines below Error are dropped. An error does not stop the runs, but it turns the exit code
  // into 1.
  engine::SetLogSink([&](engine::LogLevel level, const QString& line) {
    if (level != engine::LogLevel::Error) return;
    failed = true;
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
  });

  const QStringList arguments = application.arguments();
  // Text that is no number becomes 0 and so ends in the usage message, like a count below 1.
  const int runs = arguments.value(1, "100").toInt();
  const auto mode = engine::ParseEnum<core::GameMode>(arguments.value(2, "Default"));
  const auto focus = engine::ParseEnum<Attribute>(arguments.value(3, "None"));
  if (runs <= 0 || !mode || !focus) {
    std::fputs("Usage: glimmercast-bot [RUNS [Default|Easy|Hard|Nightmare [ATK|INT|LUK|CHR|DEF]]]\n", stderr);
    return 2;
  }

  Results results;
  for (int seed = 1; seed <= runs; ++seed) {
    // Without a focus the seed picks one: seed 1 gives INT, seed 4 DEF and seed 5 ATK again.
    const Attribute chosen = *focus != Attribute::None ? *focus : kFocuses[seed % std::size(kFocuses)];
    engine::Guarded([&] { Run(seed, *mode, chosen, results); });
  }
  Print(results);
  return failed ? 1 : 0;
}
