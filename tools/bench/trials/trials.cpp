/*
 * Runs one trial in this process and gives its exit code. RunTrial builds the window, the
 * application and an offline runtime with a fixed date and seed, has LaunchLongGame lead to the
 * login page, and then plays what the command line names. Battle measures frames, Tour the peak of
 * memory, and ReportOpening a single page.
 */
#include "trials.h"

#include <QGuiApplication>
#include <QMetaEnum>
#include <QTemporaryDir>

#include "app/application.h"
#include "battle/battle_manager.h"
#include "bench/stopwatch.h"
#include "drive/commands.h"
#include "engine/enum_names.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "engine/view/window.h"
#include "flow/game_controller.h"
#include "long_game.h"
#include "openings.h"

namespace bench {
namespace {

bool IsInBattle() { return flow::Game().gamestate == flow::GameState::Battle; }

void Tap(const QString& control) {
  // A banner may be in the way.
  for (int seconds = 0; !drive::Run("tap " + control)["ok"].toBool(); ++seconds) {
    // The control is tried 31 times, a second of game time apart.
    if (seconds == 30) throw engine::Error(control + " cannot be tapped on " + drive::ShownPages().join(", "));
    Play(1);
  }
}

void SetEnemyHp(float hp) {
  for (const auto& enemy : flow::Game().battleManager->enemyCharacter) enemy->HP = enemy->MaxHp = hp;
}

// Automatic play, and nobody falls.
void BeginFight() {
  PlayUntil(IsInBattle);
  SetEnemyHp(9000);
  Play(0.5);
  // BeginFight runs again at each stage, and automatic play may still be on from the one before.
  if (!flow::Game().battleManager->isAutoAttack) Tap("OnClickSwitchAuto");
}

void Battle() {
  LogIn();
  StartCrowdedLevel();
  BeginFight();
  Play(5);
  ReportFrames(view::Window::Get(), [] { engine::RunFrames(1); });
  // Without this check, frames from after the battle would pass for battle frames.
  if (!IsInBattle()) throw engine::Error("The battle ended too soon");
}

void Tour() {
  LogIn();
  for (const char* tab : {"OnClickMessage", "OnClickCardDeck", "OnClickHeroInfo", "OnClickStore",
                          "OnClickNotificationPage", "OnClickMenu", "OnClickNews", "OnClickLiveStream"}) {
    Tap(tab);
    Play(1);
  }
  OpenLevelSetup();
  Play(1);
  StartCrowdedLevel();
  const auto hasEnded = [] { return drive::ShownPages().contains("BattleResult"); };
  while (!hasEnded()) {
    BeginFight();
    Play(5);
    SetEnemyHp(0);
    // The battle just won has to be left first, or the next wait would take it for the following
    // one and end at once.
    PlayUntil([] { return !IsInBattle(); });
    PlayUntil([&] { return IsInBattle() || hasEnded(); });
  }
  Play(3);
  ReportPeakMemory();
}

}  // namespace

int RunTrial(int argc, char** argv) {
  // The option itself is argv[1], so argc must be at least 2.
  const QStringList words(argv + 2, argv + argc);
  view::PrepareDisplay(/*allowNone=*/true);
  QGuiApplication qt(argc, argv);
  view::Window window;
  const app::Application application;
  // Declared before the runtime, so that the directory is removed only after the runtime is gone.
  const QTemporaryDir dataDir;
  const engine::Runtime runtime({.dataDir = dataDir.path(),
                                 .now = engine::MakeDate(2023, 5, 10, 10),
                                 .seed = 1,
                                 .offline = true,
                                 .stepped = true});
  window.show();
  engine::Guarded([&] {
    LaunchLongGame();
    if (words.value(0) == "battle") return Battle();
    if (words.value(0) == "tour") return Tour();
    // A missing second word gives an empty string here, not a failure.
    const auto tag = engine::ParseEnum<core::UITAG>(words.value(1));
    if (words.value(0) != "open" || !tag) throw engine::Error("There is no trial " + words.join(' '));
    ReportOpening(*tag);
  });
  return engine::ErrorCount() > 0;
}

QStringList PageNames() {
  QStringList names;
  const QMetaEnum tags = QMetaEnum::fromType<core::UITAG>();
  for (int i = 0; i < tags.keyCount(); ++i) {
    // The name of the tag is also the file name of its template.
    if (!engine::FindResource(QString("UIComponent/") + tags.key(i), {".qml"}).isEmpty()) names << tags.key(i);
  }
  return names;
}

}  // namespace bench
