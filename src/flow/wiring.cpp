/*
 * Connects the ports of the lower floors to the game controller, the resource loader and the
 * database connection. Calls meant for the game pass through `TellGame`, which looks the
 * controller up anew and drops the call when there is none. `Ports` holds one wired instance of
 * each adapter, and a `Wiring` owns them together.
 */
#include "flow/wiring.h"

#include "core/player/player_controller.h"
#include "core/save_port.h"
#include "flow/game_controller.h"
#include "services/resource_loader.h"
#include "services/rtdb_connection.h"
#include "services/start_up.h"
#include "tables/ports.h"

namespace flow {
namespace {

class DownloadedTables : public tables::TableSource {
  std::optional<QString> LoadCSV(const QString& name) override { return services::ResourceLoader::LoadCSV(name); }
};

// There is no controller between the two halves of a restart, and nothing that it would have to hear.
void TellGame(const std::function<void(GameController&)>& call) {
  // Looked up for each call and not kept, because a restart destroys the controller and a stored
  // pointer would dangle.
  if (GameController* game = GameController::Existing()) call(*game);
}

class Saves : public core::SavePort {
  void SetSaveFlag() override { TellGame(&GameController::SetSaveFlag); }
  // Goes straight to the connection, so it does not depend on a controller being there.
  void StoreRecord(const QString& record) override { services::RTDBConnection::Get().StoreRecord(record); }
  void ReportLocalSave(bool written) override {
    TellGame([written](GameController& game) { game.OnLocalSave(written); });
  }
};

class StartUpSteps : public services::StartUp {
  void LoadRecordFailProcedure() override { TellGame(&GameController::LoadRecordFailProcedure); }
  void EndOfDownloadAsset() override { TellGame(&GameController::EndOfDownloadAsset); }

  void SetDebugText(const QString& progressCode) override {
    // Capturing by reference is enough, since `TellGame` runs the lambda before it returns.
    TellGame([&](GameController& game) { engine::Call(game.SetDebugText, progressCode); });
  }
  void HandleDownloadFail(int textId) override {
    TellGame([&](GameController& game) { engine::Call(game.HandleDownloadFail, textId); });
  }
  void SetDownloadText(int current, int total) override {
    TellGame([&](GameController& game) { engine::Call(game.SetDownloadText, current, total); });
  }
};

}  // namespace

struct Wiring::Ports {
  engine::Wired<DownloadedTables> tables;
  engine::Wired<Saves> saves;
  engine::Wired<StartUpSteps> startUp;
};

Wiring::Wiring() : ports_(std::make_unique<Ports>()) {}
// Defined here, where `Ports` is complete, because the `unique_ptr` must be able to delete it.
Wiring::~Wiring() = default;

}  // namespace flow
