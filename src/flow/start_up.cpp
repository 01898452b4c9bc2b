// Start-up as far as the version check: the managers, the network, the hosted services and the sign-in.
#include "core/equipment_manager.h"
#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "engine/format.h"
#include "engine/preferences.h"
#include "flow/game_controller.h"
#include "flow/hosted_services_init.h"
#include "platform/device.h"
#include "services/ad_manager.h"
#include "services/audio_manager.h"
#include "services/platform_login.h"
#include "services/rtdb_connection.h"
#include "services/storage_connection.h"
#include "services/web_downloader.h"

namespace flow {
namespace {

using engine::Format;

// A restart has destroyed the previous one.
template <class Manager>
Manager& Renew() {
  // The reset comes before `Get()`, so the manager handed back belongs to this start-up and not to
  // the one before a restart.
  Manager::ResetStatus();
  return Manager::Get();
}

}  // namespace

// Sets up the managers in a fixed order and then leaves the rest to others. With a network, the
// raised `ServiceGateFlag` lets `CheckServiceGate` carry on later; without one,
// `LoadRecordFailProcedure` runs at once, and sign-in and version check are left out.
void GameController::EnterInit() {
  ShowProgress("IN-");
  platform::Shell::Get().KeepScreenAwake();
  Renew<core::GlobalDefine>();
  // A false result ends the start-up here, before a player or equipment manager is created without
  // its tables.
  if (!LoadOrQuit([] { Renew<tables::TableManager>().InitFixContent(); })) return;
  Renew<core::PlayerController>();
  Renew<core::EquipmentManager>();
  services::AudioManager::ResetStatus();
  Renew<services::ADManager>().Init();
  services::RTDBConnection::ResetStatus();

  // Besides the state of the network, the flag says that the gate is still waiting. Offline it
  // stays false, so `CheckServiceGate` does nothing.
  ServiceGateFlag = platform::IsNetworkReachable();
  engine::LogInfo(ServiceGateFlag ? "internet : Reachable" : "internet : NotReachable");
  if (!ServiceGateFlag) ShowProgress("NI-NoNet");
  engine::Call(SetToLoading);
  if (!ServiceGateFlag) LoadRecordFailProcedure();
}

// Can be called again and again: it returns until the hosted services have reported success or
// failure, and passes once for each time `EnterInit` raises the flag.
void GameController::CheckServiceGate() {
  using Status = HostedServicesInit::Status;
  if (gamestate != GameState::Init || !ServiceGateFlag || HostedServicesInit::InitStatus == Status::Unknown) return;
  // Lowered before branching, so that a further call during the question or the sign-in does not
  // start a second one.
  ServiceGateFlag = false;
  if (HostedServicesInit::InitStatus == Status::Failed) {
    ShowProgress("FI-FA");
    return OnCompletePlatformLogin(false);
  }
  ShowProgress("FI-SU");
  if (engine::Prefs().HasKey(core::GlobalDefine::AndroidLoginName)) {
    // Only "True" counts as a yes, whatever its case and the spaces around it. Any other stored
    // text signs in anonymously.
    const QString answer = engine::Prefs().GetString(core::GlobalDefine::AndroidLoginName);
    return SignIn(answer.trimmed().compare("True", Qt::CaseInsensitive) == 0);
  }
  // Asked only while no answer is stored. `ResetGame` deletes the preferences, so the question
  // returns after it.
  engine::Call(ShowAndroidPopup, Guard([this] { AnswerSignInQuestion(true); }),
               Guard([this] { AnswerSignInQuestion(false); }));
}

void GameController::AnswerSignInQuestion(bool useGameServices) {
  SignIn(useGameServices);
  engine::Prefs().SetString(core::GlobalDefine::AndroidLoginName, engine::ToText(useGameServices));
}

void GameController::SignIn(bool useGameServices) {
  std::make_shared<services::PlatformLogin>()->RunPlatformLogin(
      Guard([this](bool isHosted) { OnCompletePlatformLogin(isHosted); }), /*isOnlyAnonymous=*/!useGameServices);
}

// Both ways into the version check meet here: a finished sign-in, and hosted services that failed
// to start. An answer that arrives after `Init` was left changes nothing, not even `IsHosted`.
void GameController::OnCompletePlatformLogin(bool isHosted) {
  if (gamestate != GameState::Init) return;
  IsHosted = isHosted;
  ShowProgress(Format("PL-END : {0}", isHosted));
  engine::LogInfo(Format("On Complete Platform Login : {0}", isHosted));
  if (isHosted) {
    auto& database = services::RTDBConnection::Get();
    // Subscribed before the request goes out, so that even an immediate answer is heard.
    database.RetrieveVersionCodeEvent.Subscribe(*this, [this](const auto& e) { OnCompleteRetrieveVersion(e); });
    database.RetrieveVersionCode();
  } else {
    StartRoutine(services::WebDownloader::RetrieveVersion(
        services::SolidStorageConnection::Get().RetrieveLatestVersionUri(),
        [this](bool success, const QString& version) { OnCompleteRetrieveVersionWeb(success, version); }));
  }
}

void GameController::OnCompleteRetrieveVersion(const services::RetrieveVersionCodeEventArgs& e) {
  if (gamestate != GameState::Init) return;
  ShowProgress(Format("RV-FI : {0}", e.Code));
  engine::LogInfo(Format("On Complete Retrieve version : {0} , {1}", e.Code, e.VersionCode));
  // Only code 1 with a version text is compared. Any other answer skips the check and loads the
  // assets, so a failed lookup does not stop the game.
  if (e.Code != 1 || e.VersionCode.isEmpty()) return SwitchState(GameState::LoadAsset);
  StartGetVersion(e.VersionCode);
}

void GameController::OnCompleteRetrieveVersionWeb(bool success, const QString& version) {
  if (gamestate != GameState::Init) return;
  ShowProgress(Format("RV-CN : {0}", success));
  engine::LogInfo(Format("Web downloader get app version : {0} , {1}", success, version));
  if (!success) return SwitchState(GameState::LoadAsset);
  StartGetVersion(version);
}

// An answer that is no number reads as 0, which holds nobody back.
void GameController::StartGetVersion(const QString& latestVersion) {
  const int installed = GetVersionCode();
  engine::LogInfo(Format("Start Get Version : 1{0} , {1}", latestVersion, installed));
  // With 120 installed, an answer of "121" shows the tip and the state stays `Init`, so start-up
  // goes no further. "120" goes on to the assets.
  if (installed < latestVersion.toInt()) return engine::Call(ShowVersionTip);
  SwitchState(GameState::LoadAsset);
}

int GameController::GetVersionCode() {
  engine::LogInfo(Format("Current Version : {0}", platform::kVersionCode));
  return platform::kVersionCode;
}

}  // namespace flow
