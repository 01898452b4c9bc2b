/*
 * Turns an enemy's numbers into the texts and bar lengths of the widget over its head. HP and
 * countdown arrive as plain values, while states and effects are passed on to shared helpers.
 */
#include "screens/battle/ui_battle_enemy_info.h"

#include <algorithm>
#include <cmath>

#include "core/global_define.h"
#include "core/record/character.h"
#include "engine/format.h"

namespace screens {
namespace {

constexpr float kLongestBar = 100;

}  // namespace

TEMPLATE_TYPE(UIBattle_EnemyInfo);

void UIBattle_EnemyInfo::UpdateEnemyHp(float currentHp, float MaxHP, float block) {
  // Without block the maximum loses its fraction before formatting, 120.7 becoming 120; with block
  // it is passed on unchanged.
  EnemyHpText = HpText(currentHp, block > 0 ? MaxHP : std::trunc(MaxHP), block);
  EnemyHp = std::min(currentHp / MaxHP, kLongestBar);
}

void UIBattle_EnemyInfo::UpdateEnemyCountDown(int currentTick, int TotalTick) {
  // A tick is 0.15 s, so two decimals hold every countdown.
  if (currentTick >= 0)
    EnemyCountDown = engine::FormatNumber(core::GlobalDefine::SecondPerTick * currentTick, engine::kAtMostHundredths);
  // The bar fills as time runs out: 5 ticks left of 20 give 0.75. A total of 0 counts as 1 to
  // avoid a division by zero.
  EnemyCountDownBar = std::min(1 - static_cast<float>(currentTick) / std::max(TotalTick, 1), kLongestBar);
}

void UIBattle_EnemyInfo::UpdateBattleState(const core::Character& enemy, const StateCallback& onPress,
                                           const engine::Callback& onRelease) {
  EnemyBattleStateObject.Show(enemyBattleStateArea, enemy.block > 0, enemy.battleState, onPress, onRelease);
}

void UIBattle_EnemyInfo::CreateEnemyStatusEffect(const QString& name, const QString& trigger) {
  LayEffectOver(enemyStatusEffectArea, name, trigger);
}

}  // namespace screens

#include "moc_ui_battle_enemy_info.cpp"
