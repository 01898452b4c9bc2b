// The figures of the game in its window. Game and empty window run in turns, so that both meet the same machine, and
// their medians are compared. Every figure is for a warm template cache, as at each start but the very first; the
// remarks give the cold ones.
#include <QSettings>
#include <algorithm>

#include "core/global_define.h"
#include "figures.h"
#include "lab.h"
#include "trials/trials.h"

namespace {

using bench::Lab;
using bench::Remark;

const QString kEmptyWindow = "glimmercast-empty-window";

bench::Results Trial(Lab& lab, const QStringList& words) {
  return lab.Run("glimmercast-bench", QStringList{bench::kTrialOption} + words);
}

// The first turn only warms the caches.
double Ratio(const QString& what, int turns, const std::function<double()>& game,
             const std::function<double()>& empty) {
  std::vector<double> games, empties;
  for (int turn = 0; turn <= turns; ++turn) {
    games.push_back(game());
    empties.push_back(empty());
  }
  const double ofGame = bench::Median({games.begin() + 1, games.end()});
  const double ofEmpty = bench::Median({empties.begin() + 1, empties.end()});
  Remark(QString::asprintf("%s: %.1f against %.1f", qPrintable(what), ofGame, ofEmpty));
  return ofGame / ofEmpty;
}

const bench::Figure kStart("start_x", [] {
  Lab lab;
  const auto game = [&] {
    const QTemporaryDir dataDir;
    // Otherwise the start would wait for the player to answer the sign-in question.
    QSettings(dataDir.filePath("preferences.ini"), QSettings::IniFormat)
        .setValue(core::GlobalDefine::AndroidLoginName, "True");
    return lab.MsToFrame("glimmercast", {"--data-dir", dataDir.path()}, "Switch To Login Scene");
  };
  const auto coldGame = [&] {
    lab.EmptyTemplateCache();
    return game();
  };
  const auto empty = [&] { return lab.MsToFrame(kEmptyWindow, {}); };
  Ratio("ms to start, templates cold", 5, coldGame, empty);
  return Ratio("ms to start", 11, game, empty);
});

// A frame lasts from one picture on the display to the next. On X11 Qt idles for 5 ms before it draws, in both windows;
// the remark shows what is left without that.
const bench::Figure kFrame("frame_x", [] {
  Lab lab;
  const auto game = [&] { return Trial(lab, {"battle"}).at("frame_ms"); };
  const auto empty = [&] { return lab.Run(kEmptyWindow, {"frames"}).at("frame_ms"); };
  const double figure = Ratio("ms a frame", 3, game, empty);
  lab.environment.insert("QT_QPA_UPDATE_IDLE_TIME", "0");
  Ratio("ms a frame, without Qt's idle time", 1, game, empty);
  return figure;
});

const bench::Figure kMemory("memory_x", [] {
  Lab lab;
  return Ratio(
      "MB at the peak", 1, [&] { return Trial(lab, {"tour"}).at("peak_mb"); },
      [&] { return lab.Run(kEmptyWindow, {"frames"}).at("peak_mb"); });
});

// Each page is opened in a new process, where no other page has done part of its work.
const bench::Figure kPageOpen("page_open_ms", [] {
  struct Opening {
    QString page;
    double cold, warm, drawn;
    bool isMedian = false;
  };
  Lab lab;
  std::vector<Opening> openings;
  for (const QString& page : bench::PageNames()) {
    lab.EmptyTemplateCache();
    const bench::Results cold = Trial(lab, {"open", page}), warm = Trial(lab, {"open", page});
    openings.push_back({page, cold.at("laid_out_ms"), warm.at("laid_out_ms"), warm.at("drawn_ms")});
  }
  // The slowest of many single runs is mostly the unluckiest, so whichever leads is run again.
  for (;;) {
    Opening& slowest = *std::ranges::max_element(openings, {}, &Opening::warm);
    if (std::exchange(slowest.isMedian, true)) break;
    Trial(lab, {"open", slowest.page});
    std::vector<double> runs(5);
    for (double& ms : runs) ms = Trial(lab, {"open", slowest.page}).at("laid_out_ms");
    slowest.warm = bench::Median(runs);
  }
  const auto remarkOnSlowest = [&](QString text, double Opening::*ms) {
    std::ranges::sort(openings, std::greater(), ms);
    for (int i = 0; i < 5; ++i) text += QString(" %1 %2").arg(openings[i].page).arg(qRound(openings[i].*ms));
    Remark(text);
  };
  remarkOnSlowest("ms until laid out, templates cold (single runs):", &Opening::cold);
  remarkOnSlowest("ms until drawn (single runs):", &Opening::drawn);
  remarkOnSlowest("ms until laid out:", &Opening::warm);
  return openings.front().warm;
});

}  // namespace
