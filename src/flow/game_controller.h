// The game's state machine: the road from start-up to the login page, the per-frame loop, the run of a level around
// its battles, and the restart. Its operations lie in this folder, one file to a topic.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "battle/audience_manager.h"
#include "core/enums.h"
#include "core/record/action_card.h"
#include "engine/scene.h"
#include "engine/singleton.h"
#include "flow/enums.h"
#include "flow/screens.h"
#include "services/asset_downloader.h"

namespace core {
class GameData;
}

namespace flow {

// What the harder game modes add to a level's coins.
int GameModeBonus(core::GameMode mode, int coins);

class GameController : public engine::Singleton<GameController> {
 public:
  using BundleList = services::AssetDownloader::BundleList;

  // The loading scene calls this once it has stored its callbacks.
  void Init() { SwitchState(GameState::Init); }
  // Runs the state's entry steps, which may switch on to another.
  void SwitchState(GameState nextState);

  // The login page's answers, and the services' ways out. Each does nothing once start-up has left its step behind.
  void StartToLoadAsset(const BundleList& bundles);
  void EndOfDownloadAsset();
  void UseSaveAfterSelect(const core::GameData& record);
  void LoadRecordFailProcedure();

  // The next frame writes the record to the device, or to the device and the cloud.
  void SetSaveFlag() { SaveFlag = true; }
  void SetCloudSaveFlag() { CloudSaveFlag = true; }
  // Whether a write of the record reached the device. The player hears of a failure once, until a write succeeds.
  void OnLocalSave(bool written);

  // A level.
  void StartLevel(int BattleTag, int ItemTag, int ThemeTag, bool DoubleCoin, bool DoubleSubsciber,
                  bool isSaveBattleState);
  void SetBattlePause(bool isPause);
  void QuitBattle();
  std::deque<battle::CommentComponent>& GetCommentQueue() { return audienceManager->commentQueue; }
  int GetViewerCount() const { return audienceManager->ViewerCount; }

  // Forgets every preference, the record among them, and restarts as on a new device.
  void ResetGame();

  // For developers: fills the current record with every rune, item, piece of equipment and game mode.
  static void SetDemoData();
  static int GetHighScore();

  GameState gamestate = GameState::None;
  std::shared_ptr<battle::BattleManager> battleManager;  // of the level's latest battle; none before the first
  std::unique_ptr<battle::AudienceManager> audienceManager = std::make_unique<battle::AudienceManager>();

  // The login page, as the loading scene binds it.
  std::function<void(int textID)> HandleDownloadFail;
  engine::Callback SetToLoading;
  engine::Callback SetToLogin;
  std::function<void(int current, int total)> SetDownloadText;
  std::function<void(int textID)> SetLoadingText;
  std::function<void(const core::GameData& local, const core::GameData& remote)> SetSaveSelect;
  std::function<void(const BundleList& bundles)> SetDownloadTip;
  engine::Callback ShowVersionTip;
  engine::Callback ShowUnreadableSaveTip;  // the record on the device cannot be read and has been kept aside
  std::function<void(engine::Callback accept, engine::Callback decline)> ShowAndroidPopup;
  std::function<void(const QString& progressCode)> SetDebugText;

 protected:
  void Update() override;
  // The system may end a paused game without another word, so the record goes to the device first.
  void OnApplicationPause(bool paused) override;

 private:
  // The frame step and the scenes (game_controller.cpp).
  void WriteRequestedSaves();
  void TellOfUnsavedRecord();
  engine::Routine LoadAsyncProccess(QString scene);

  // Sign-in and the version check (start_up.cpp).
  void EnterInit();
  void CheckServiceGate();
  void AnswerSignInQuestion(bool useGameServices);
  void SignIn(bool useGameServices);
  void OnCompletePlatformLogin(bool isHosted);
  void OnCompleteRetrieveVersion(const services::RetrieveVersionCodeEventArgs& e);
  void OnCompleteRetrieveVersionWeb(bool success, const QString& version);
  void StartGetVersion(const QString& latestVersion);
  static int GetVersionCode();
  void ShowProgress(const QString& code) { engine::Call(SetDebugText, code); }

  // Downloads and tables (asset_step.cpp).
  void EnterLoadAsset();
  void WaitForManifestAddress();
  void GetVersionURIFromServer(const services::RetrieveUriEventArgs& e);
  void FetchManifest(const QString& versionUrl);
  void PrepareToDownloadAsset(const BundleList& bundles);
  static bool LoadOrQuit(const engine::Callback& load);
  static bool LoadTables();

  // The choice of the record (record_step.cpp).
  void EnterLoadPlayerData();
  void OnRetrieveRecord(const services::RetrieveRecordEventArgs& e);
  std::unique_ptr<core::GameData> LocalCopy();
  void InstallLocalOrNewRecord(std::unique_ptr<core::GameData> local);
  void InstallNewRecord();
  void SwitchDownloadsOn();

  // The main scene and home (home.cpp).
  void EnterMainScene();
  static void SetInitData();
  void ShowOpeningPrompt();
  void EnterHome();
  void UpdateHome();
  void AdvanceStoryline();

  // From stage to stage (level_run.cpp).
  void CheckTagBeforeBattle(const tables::ItemTableData* item, const tables::ItemTableData* theme);
  void NextStage();
  void PrepareBattle(int BattleID, const core::LevelData& level);
  bool CarriesBattleState() const;
  void ReachWayPoint();
  void StartBattle();
  void EndBattle(bool isWin, const std::vector<core::CardPtr>& LastStageCard);
  engine::Routine DelayNextStage(float delay);
  engine::Routine DelayDie(float delay, bool IsDie);
  static const tables::ItemTableData* FindTagItem(int id);
  static const tables::LevelTableData& LevelRow();

  // Results and pay (level_end.cpp).
  void ShowWinResult();
  void ShowUnfinishedResult(bool dead);
  void ShowResult(LevelResult result, bool finish);
  static void CheckTagAfterBattle(int itemID, int themeID);
  void PayLevel();
  void CreditLevel();
  void EndLevel();
  void CreditFinishedLevel();

  // restart.cpp
  void RestartProcedure();
  void DestroyManagers();

  // Outlives the restart: the next start-up begins a new record without asking the cloud.
  static inline bool ResetGameData = false;

  std::shared_ptr<engine::SceneLoad> asyncLoad;
  services::AssetDownloader assetLoader{*this};
  bool ServiceGateFlag = false;
  bool IsHosted = false;
  bool StartRetriveVersion = false;  // the wait for the manifest's address is running
  float RetriveVersionTimer = 0;
  float assetLoadingProgress = 0;
  bool isNewRecord_ = false;
  bool isShowDownloadHint = false;

  bool SaveFlag = false;
  bool CloudSaveFlag = false;
  enum class SaveTrouble { None, Untold, Told } saveTrouble_ = SaveTrouble::None;
  float HomeSaveCounter = 0;
  float HomeCloudSaveCounter = 0;
  float BullyingTimer = 0;

  std::vector<core::CardPtr> cachedLastCardList;  // the hand carried into the next battle
  std::vector<int> DefeatedEnemy;
  bool IsSaveBattleState = false;
  bool isResultOpen_ = false;
  bool isLevelFinished_ = false;  // the result's level was won
  bool isLevelPaid_ = false;      // what the result shows is in the record
};

inline GameController& Game() { return GameController::Get(); }

}  // namespace flow
