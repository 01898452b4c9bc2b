// The calls that reach the battle screen.
#include "app/level_wiring.h"
#include "screens/battle/battle_scene_manager.h"
#include "screens/battle/battle_ui.h"

namespace app {

using screens::BattleScreen;

// Binds the battle and its page in both directions: the page gets the battle and its place on the
// stage, and the battle gets a callback that asks about the page's effects.
void LevelScreens::InitBattleUI(const std::shared_ptr<battle::BattleManager>& battle, int stageIndex) {
  screens::BattleSceneManager& scene = screens::BattleSceneManager::Get();
  screens::BattleUI& page = BattleScreen();
  // The count goes to the scene along with the stage index, so `enemyCharacter` must be filled
  // before this call.
  const int enemies = static_cast<int>(battle->enemyCharacter.size());
  page.Init(battle, scene.GetStageObjectRoot(stageIndex, enemies), scene.GetStageCanvas(stageIndex));
  page.SetUsableColor();
  // `BattleUpdate` does nothing while this returns false. The controller handle is captured by
  // copy, since `page` is a local reference.
  battle->AnimationState = [effects = page.battleEffectController] { return effects->CheckPlaying(); };
}

void LevelScreens::ShowBattleUI() { BattleScreen().Show(); }
void LevelScreens::ClearContinousAnimation() { BattleScreen().ClearContinousAnimation(); }
void LevelScreens::PlayPlayerDie() { BattleScreen().PlayPlayerDie(); }
void LevelScreens::CloseBattleUI() { BattleScreen().Close(); }
void LevelScreens::ResetBattleUI() { BattleScreen().Reset(); }

void BattleView::SetForceToUpdatePlayerHp() { BattleScreen().SetForceToUpdatePlayerHp(); }
void BattleView::RemoveExtraCardEffect() { BattleScreen().RemoveExtraCardEffect(); }
void BattleView::RemoveEnemyStatusEffect() { BattleScreen().RemoveEnemyStatusEffect(); }
void BattleView::RemoveEnemyHpFromBattle(battle::Enemy* enemy) { BattleScreen().RemoveEnemyHpFromBattle(enemy); }

}  // namespace app
