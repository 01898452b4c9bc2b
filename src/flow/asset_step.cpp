// The optional download of newer assets, and the loading of the tables that follows it.
#include <optional>

#include "core/record/save_system.h"
#include "engine/log.h"
#include "engine/loop.h"
#include "flow/game_controller.h"
#include "services/storage_connection.h"
#include "tables/ports.h"

namespace flow {
namespace {

constexpr float kAddressWaitSeconds = 60;
constexpr int kNoAnswerText = 215;

// What the load threw, or nothing when it went through.
std::optional<QString> FailureOf(const engine::Callback& load) {
  try {
    load();
    return std::nullopt;
  } catch (const std::exception& fault) {
    return QString::fromUtf8(fault.what());
  }
}

}  // namespace

void GameController::EnterLoadAsset() {
  if (IsHosted) ShowProgress("LO-AS");
  if (!core::SaveSystem::GetDownloadState()) {
    ShowProgress(IsHosted ? "LO-Skip" : "LO-CN-Skip");
    EndOfDownloadAsset();
  } else if (IsHosted) {
    ShowProgress("LO-GV");
    StartRetriveVersion = true;
    RetriveVersionTimer = 0;
    auto& store = services::StorageConnection::Get();
    store.RetrieveVersionEvent.Subscribe(*this, [this](const auto& e) { GetVersionURIFromServer(e); });
    store.RetrieveVersion();
  } else {
    ShowProgress("LO-CN");
    FetchManifest(services::SolidStorageConnection::Get().RetrieveManifestUri());
  }
}

void GameController::WaitForManifestAddress() {
  if (!StartRetriveVersion) return;
  RetriveVersionTimer += engine::DeltaTime();
  if (RetriveVersionTimer <= kAddressWaitSeconds) return;
  StartRetriveVersion = false;
  engine::Call(HandleDownloadFail, kNoAnswerText);
}

void GameController::GetVersionURIFromServer(const services::RetrieveUriEventArgs& e) {
  if (!std::exchange(StartRetriveVersion, false)) return;
  if (e.Uri.isEmpty()) return EndOfDownloadAsset();
  FetchManifest(e.Uri.toString(QUrl::FullyEncoded));
}

void GameController::FetchManifest(const QString& versionUrl) {
  StartRoutine(assetLoader.StartLoadAssetManifest(
      [this](const BundleList& bundles) { PrepareToDownloadAsset(bundles); }, versionUrl));
}

void GameController::PrepareToDownloadAsset(const BundleList& bundles) {
  ShowProgress("LO-Tip : ");
  if (bundles.empty()) return EndOfDownloadAsset();
  engine::Call(SetDownloadTip, bundles);
}

void GameController::StartToLoadAsset(const BundleList& bundles) {
  if (gamestate != GameState::LoadAsset) return;
  ShowProgress("LA-GO : ");
  StartRoutine(assetLoader.StartLoadAsset([this] { EndOfDownloadAsset(); },
                                          [this](float share) { assetLoadingProgress += share; }, bundles, IsHosted));
}

void GameController::EndOfDownloadAsset() {
  if (gamestate != GameState::LoadAsset) return;
  StartRetriveVersion = false;
  ShowProgress("LO-END");
  engine::LogInfo("End of Download and init csv");
  if (LoadTables()) SwitchState(GameState::LoadPlayerData);
}

// Without its built-in tables the game cannot run. It ends before any record is read, so the save stays as it is.
bool GameController::LoadOrQuit(const engine::Callback& load) {
  if (engine::Guarded(load)) return true;
  engine::Quit(1);
  return false;
}

// Downloaded tables that do not load give way to the built-in ones. A built-in table that broke the first load breaks
// the second the same way, and its line is told once.
bool GameController::LoadTables() {
  const std::optional<QString> downloaded = FailureOf([] { tables::Tables().InitBundleCSV(); });
  if (!downloaded) return true;
  engine::LogError(*downloaded);
  const std::optional<QString> builtIn = FailureOf([] { tables::Tables().LoadAll(tables::BuiltInCSV); });
  if (!builtIn) return true;
  if (builtIn != downloaded) engine::LogError(*builtIn);
  engine::Quit(1);
  return false;
}

}  // namespace flow
