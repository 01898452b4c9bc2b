// The run of a level: its start, the walk from stage to stage, and the beginning and end of each battle.
#include "battle/battle_manager.h"
#include "core/global_define.h"
#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "engine/format.h"
#include "engine/random.h"
#include "flow/game_controller.h"
#include "platform/analytics.h"
#include "services/audio_manager.h"

namespace flow {
namespace {

using core::GameMode;
using core::Player;
using core::Record;
using tables::LevelType;

constexpr int kHostileLevel = 10009;
constexpr float kHostileSeconds = 100;
constexpr float kVictorySeconds = 1;
constexpr float kDefeatSeconds = 1.2f;
constexpr float kFallSeconds = 0.5f;

LevelScreens& Screens() { return LevelScreens::Get(); }

// The phone's own runes take part in the deck without staying on the board.
void ReadyHero(core::Character& hero) {
  hero.HP = hero.FinalMAXHP();
  hero.EquipPhoneFixRune();
  hero.ApplyRuneEffect();
  // Has to stand between equipping and removing the phone's runes, or the deck would be built
  // without them.
  hero.UpdateCardList();
  hero.RemovePhoneFixRune();
}

int ModeLevel(const tables::LevelTableData& row, GameMode mode) {
  switch (mode) {
    case GameMode::Default: return row.BasicLevel;
    case GameMode::Easy: return row.EasyLevel;
    case GameMode::Hard: return row.HardLevel;
    case GameMode::Nightmare: return row.NightmareLevel;
    // Modes without a column of their own, Story and Automatic among them, add nothing; enemies
    // then take their level from the battle row and the tags.
    default: return 0;
  }
}

// A tag without a row counts as 0 and, unlike in FindTagItem, is not logged.
int AdditionalLevel(int tag) {
  const tables::ItemTableData* item = tables::Tables()._ItemTable.find(tag);
  return item ? item->AdditionalLevel : 0;
}

}  // namespace

// Null means either that no tag was chosen (0, not logged) or that the id has no row (logged), so
// callers test the result.
const tables::ItemTableData* GameController::FindTagItem(int id) {
  if (id == 0) return nullptr;
  const tables::ItemTableData* item = tables::Tables()._ItemTable.find(id);
  if (!item) engine::LogError(engine::Format("Table not contains such item : {0}", id));
  return item;
}

// Goes by the level in the current record, so it follows whatever StartLevel stored last. An id
// without a row fails in `at`.
const tables::LevelTableData& GameController::LevelRow() {
  return tables::Tables()._LevelTable.at(Record().levelData.ID);
}

void GameController::StartLevel(int BattleTag, int ItemTag, int ThemeTag, bool DoubleCoin, bool DoubleSubsciber,
                                bool isSaveBattleState) {
  // A second start during a running level would replace its record data and its audience, so it is
  // ignored.
  if (gamestate == GameState::Level || gamestate == GameState::Battle) return;
  core::GameData& record = Record();
  // Must come before LevelRow, which looks up the id stored here.
  record.levelData = core::LevelData::CreateLevel(BattleTag, ItemTag, ThemeTag, DoubleCoin, DoubleSubsciber);
  const tables::LevelTableData& row = LevelRow();
  platform::LogEvent(platform::kEventLevelStart, {{"level_name", QString::number(BattleTag)}});
  services::AudioManager::Get().ChangeToBattleMusic(row.RegionType);
  ReadyHero(record.playerCharacter);

  battleManager.reset();  // it is bound to the previous audience
  audienceManager = std::make_unique<battle::AudienceManager>();
  audienceManager->Init();
  Screens().ShowLiveStreaming();
  Screens().CreateBattleScene(record.levelData);
  HomeScreens::Get().CloseHomePage();
  // Set directly rather than through SwitchState, so no entry steps run.
  gamestate = GameState::Level;
  Player().ResetBattleEarnRecord();

  const tables::ItemTableData* item = FindTagItem(ItemTag);
  CheckTagBeforeBattle(item, FindTagItem(ThemeTag));
  // The hostile level takes precedence over the storyline's milder case, so only one of the two
  // states is set.
  if (BattleTag == kHostileLevel) {
    audienceManager->ChangeAudienceState({battle::AudienceState::Bullying_2, true, kHostileSeconds});
  } else if (record.bullyingStep != core::BullyingStep::None) {
    audienceManager->ChangeAudienceState({battle::AudienceState::Bullying_1, true, kHostileSeconds});
  }
  // Counted at the start, so a lost or abandoned run uses up an attempt as well.
  if (row.Type == LevelType::DAILYMISSION || row.Type == LevelType::EVENTDAILYMISSION) --record.DailyMissionCounter;
  // This and the next line precede NextStage, which may prepare the first battle at once: that
  // adds to the list and reads the flag.
  DefeatedEnemy.clear();
  IsSaveBattleState = isSaveBattleState;
  NextStage();
}

void GameController::CheckTagBeforeBattle(const tables::ItemTableData* item, const tables::ItemTableData* theme) {
  const auto bring = [this](const tables::ItemTableData& row, bool isUsedUp) {
    audienceManager->AddNewViewer(row.Viewer);
    Record().playerCharacter.AddStageTempParam(row);
    if (isUsedUp) core::ItemBagManager::Get().AddItem(row.Id, -1);
  };
  // A quest item is brought along without being used up; a theme costs one piece each time.
  if (item) bring(*item, item->FunctionType != tables::ItemFunctionType::Quest);
  if (theme) bring(*theme, true);
}

// The hub of the level: it picks the next stage and sends the player walking, ReachWayPoint opens
// the battle or the encounter, and the end of either leads back here until the stages run out or
// the level is cut short.
void GameController::NextStage() {
  core::LevelData& level = Record().levelData;
  const int subscribers = Record().GetSubscriberCountByType(tables::SubscriberType::Total);
  // The bound grows with the total in whole steps: 0 subscribers give 10, 600 give 600 / 30 + 10 =
  // 30.
  audienceManager->AddNewViewer(engine::RandomInt(0, subscribers / 30 + 10));
  gamestate = GameState::Level;
  // Tested before the forced end, so a level whose last stage is done counts as won even if an
  // encounter asked to stop.
  if (level.StageIndex == level.TotalStageCount) return ShowWinResult();
  if (std::exchange(level.ForceEndBattle, false)) return ShowUnfinishedResult(/*dead=*/false);

  const core::StageData stage = level.GenerateNextStageData();
  if (stage.stageType == core::StageType::BattleEvent) Screens().InitEventView(stage.BattleEventID, level.StageIndex);
  // The battle is built before the walk, so it stands ready when ReachWayPoint starts it.
  if (stage.stageType == core::StageType::Battle) PrepareBattle(stage.BattleID, level);
  Screens().MoveToWaypoint(level.StageIndex, Guard([this] { ReachWayPoint(); }));
}

void GameController::PrepareBattle(int BattleID, const core::LevelData& level) {
  core::GameData& record = Record();
  const tables::BattleTableData& row = tables::Tables()._BattleTable.at(BattleID);
  const int modeLevel = ModeLevel(LevelRow(), record.currentMode);
  // A mode level of 12, an item worth 2, a theme worth 0 and a battle row of 3 make enemies of
  // level 17.
  const int enemyLevel = modeLevel + AdditionalLevel(level.ItemTag) + AdditionalLevel(level.ThemeTag) + row.BasicLevel;
  battle::Enemies enemies;
  for (int id : row.EnemyByPosition) {
    // Positions with 0 or less are empty and leave no gap in the list: 4, 0, 7 gives two enemies.
    if (id <= 0) continue;
    enemies.push_back(std::make_shared<battle::Enemy>(id, enemyLevel));
    DefeatedEnemy.push_back(id);
  }

  battleManager = std::make_shared<battle::BattleManager>();
  battle::BattleManager& battle = *battleManager;
  audienceManager->Watch(battle);
  battle.AddCoin = [](int amount) { Player().CoinEarnRecord(amount); };
  battle.SetAutoCallback = [](bool isAuto) { Player().OnSetAuto(isAuto); };
  battle.EndBattle = Guard([this](bool isWin, const battle::Cards& hand) { EndBattle(isWin, hand); });
  // Receives the plain mode level, not the sum used for the enemies, and the hand that the last
  // won battle left.
  battle.Init(record.playerCharacter, std::move(enemies), record, cachedLastCardList, modeLevel,
              record.currentMode == GameMode::Automatic || level.IsAutoAttack);

  battle.ApplyHashtagEffect(level.ItemTag);
  battle.ApplyHashtagEffect(level.ThemeTag);
  battle.ApplyExtraDeck(level.BattleEventRune);
  battle.ApplyBattleEventActionEffect(level.BattleEventActions);
  // Skills from earlier floors come on top of this level's own. CreditFinishedLevel moves the new
  // ones over only after a win.
  if (CarriesBattleState() && core::Constants().IsDuringDungeonEvent()) {
    battle.ApplyBattleEventActionEffect(record.DungeonEventData.CurrentBattleState);
  }
  if (CarriesBattleState() && core::Constants().IsDuringTreasureHuntEvent()) {
    battle.ApplyBattleEventActionEffect(record.TreasureHuntData.CurrentBattleState);
  }
  if (record.currentMode == GameMode::Story && LevelRow().Type == LevelType::STORY) battle.ApplyExtremeEasyDeck();
  Screens().InitBattleUI(battleManager, level.StageIndex);
}

// On an event's ladder, what the encounters gave stays with the player from floor to floor.
bool GameController::CarriesBattleState() const { return IsSaveBattleState || LevelRow().Type == LevelType::DUNGEON; }

// Expects the stage that NextStage generated before the walk.
void GameController::ReachWayPoint() {
  core::LevelData& level = Record().levelData;
  const core::StageData stage = level.CurrentStages.value();
  // Counted on arrival. With three stages, reaching the one at index 2 makes it 3, and the
  // NextStage that follows shows the win.
  ++level.StageIndex;
  if (stage.stageType == core::StageType::Battle) StartBattle();
  if (stage.stageType == core::StageType::BattleEvent) {
    Screens().ShowBattleEvent(stage.BattleEventID, Guard([this] { NextStage(); }));
  }
}

void GameController::StartBattle() {
  Screens().ShowBattleUI();
  Screens().SetLiveStreamingState(true);
  // From here on EndBattle and QuitBattle take effect; before this, during the walk, they do not
  // end anything.
  gamestate = GameState::Battle;
}

void GameController::SetBattlePause(bool isPause) {
  // There is no battle yet on the way to a level's first one, but the stream can be paused all the
  // same.
  if (battleManager) battleManager->SetPause(isPause);
  Screens().SetLiveStreamingPause(isPause);
}

void GameController::EndBattle(bool isWin, const std::vector<core::CardPtr>& LastStageCard) {
  if (gamestate != GameState::Battle) return;
  // Leaving the Battle state at once lets the first ending stand: a second report or a quit during
  // the delay changes nothing.
  gamestate = GameState::Level;
  // Only a win carries the hand on, since a defeat ends the level.
  if (isWin) cachedLastCardList = LastStageCard;
  StartRoutine(isWin ? DelayNextStage(kVictorySeconds) : DelayDie(kDefeatSeconds, /*IsDie=*/true));
}

void GameController::QuitBattle() {
  // A battle that is already decided takes its own course.
  if (gamestate != GameState::Battle) return SetBattlePause(false);
  gamestate = GameState::Level;
  StartRoutine(DelayDie(kFallSeconds, /*IsDie=*/false));
}

engine::Routine GameController::DelayNextStage(float delay) {
  co_await engine::Seconds{delay};
  Record().playerCharacter.ResetParam(true);
  Screens().ClearContinousAnimation();
  Screens().CloseBattleUI();
  Screens().SetLiveStreamingState(false);
  NextStage();
}

// `delay` covers the whole time up to the result, the fall included: a defeat waits 1.2 - 0.5 =
// 0.7 seconds and then falls for 0.5, a quit falls at once. It must not be shorter than the fall.
engine::Routine GameController::DelayDie(float delay, bool IsDie) {
  co_await engine::Seconds{delay - kFallSeconds};
  Screens().ClearContinousAnimation();
  Screens().PlayPlayerDie();
  Screens().CloseBattleUI();
  Screens().SetLiveStreamingState(false);
  co_await engine::Seconds{kFallSeconds};
  // A quit shares the fall and the result of a defeat, but not the audience's verdict or the dying
  // message.
  if (IsDie) {
    audienceManager->CheckLevelEnd(false);
    Player().SendDyingMessage();
  }
  ShowUnfinishedResult(/*dead=*/true);
}

}  // namespace flow
