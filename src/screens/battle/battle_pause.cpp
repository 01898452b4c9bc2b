/*
 * Either choice tells the game first and then closes the dialog, so the battle's state is settled
 * before the page goes.
 */
#include "screens/battle/battle_pause.h"

#include "flow/game_controller.h"

namespace screens {

TEMPLATE_TYPE(BattlePause);

void BattlePause::Resume() {
  flow::Game().SetBattlePause(false);
  Close();
}

void BattlePause::QuitBattle() {
  flow::Game().QuitBattle();
  Close();
}

}  // namespace screens

#include "moc_battle_pause.cpp"
