// Carries the calls of the level flow and the battle rules to the scenery and the pages of a level.
#pragma once

#include "battle/battle_view.h"
#include "flow/screens.h"

namespace app {

// Holds no state: each call looks up the scene manager or page it needs and passes the arguments
// on.
class LevelScreens : public flow::LevelScreens {
 public:
  void CreateBattleScene(const core::LevelData& level) override;
  // `onArrival` goes into the scene manager's single `ReachWaypoint`, so a later move replaces the
  // callback of an earlier one.
  void MoveToWaypoint(int stageIndex, engine::Callback onArrival) override;
  void CleanBattleScene() override;
  void InitEventView(int eventID, int stageIndex) override;
  void ShowBattleEvent(int eventID, engine::Callback onClose) override;

  void ShowLiveStreaming() override;
  void SetLiveStreamingState(bool isBattle) override;
  void SetLiveStreamingPause(bool isPause) override;
  void CloseLiveStreaming() override;

  // Also sets the battle's `AnimationState`; without it the battle would not wait for the page's
  // effects.
  void InitBattleUI(const std::shared_ptr<battle::BattleManager>& battle, int stageIndex) override;
  void ShowBattleUI() override;
  void ClearContinousAnimation() override;
  void PlayPlayerDie() override;
  void CloseBattleUI() override;
  void ResetBattleUI() override;

  void ShowResult(const flow::LevelResult& result, engine::Callback onClose) override;
};

// The battle rules call this through `BattleView::Get()`, as `AudienceManager` does for donations
// and point changes. Two screens answer: the battle page and the live overlay.
class BattleView : public battle::BattleView {
 public:
  void SetForceToUpdatePlayerHp() override;
  void RemoveExtraCardEffect() override;
  void RemoveEnemyStatusEffect() override;
  void RemoveEnemyHpFromBattle(battle::Enemy* enemy) override;

  void PlayDonatePrefab(const QString& account, int money) override;
  void CreateSensationPointChange(int changeAmount) override;
};

}  // namespace app
