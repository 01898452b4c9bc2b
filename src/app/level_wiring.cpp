/*
 * Passes calls of the level flow and the battle rules on to the live overlay and the result page.
 * `LevelScreens` and `BattleView` reach the overlay through the same `LiveOverlay()`, so both act
 * on one page.
 */
#include "app/level_wiring.h"

#include "screens/battle/ui_battle_result.h"
#include "screens/battle/ui_live_streaming.h"
#include "ui/ui_manager.h"

namespace app {

using screens::LiveOverlay;

void LevelScreens::ShowLiveStreaming() {
  LiveOverlay().Reset();
  LiveOverlay().Show();
}

void LevelScreens::SetLiveStreamingState(bool isBattle) { LiveOverlay().SetLiveStreamingState(isBattle); }
void LevelScreens::SetLiveStreamingPause(bool isPause) { LiveOverlay().SetPause(isPause); }
void LevelScreens::CloseLiveStreaming() { LiveOverlay().Close(); }

void LevelScreens::ShowResult(const flow::LevelResult& result, engine::Callback onClose) {
  auto& page = ui::Page<screens::UIBattleResult>(ui::UITAG::BattleResult);
  // Set before `Show`, so the callback is in place by the time the page can be closed.
  page.CloseCallback = std::move(onClose);
  page.Show(result);
}

void BattleView::PlayDonatePrefab(const QString& account, int money) { LiveOverlay().PlayDonatePrefab(account, money); }
void BattleView::CreateSensationPointChange(int changeAmount) {
  LiveOverlay().CreateSensationPointChange(changeAmount);
}

}  // namespace app
