// The widget over an enemy's head: its HP, the countdown to its next action and its battle states.
#pragma once

#include "screens/battle/battle_pieces.h"

namespace core {
class Character;
}

namespace screens {

class UIBattle_EnemyInfo : public view::Element {
  Q_OBJECT
  // A bar is a share of its background.
  PAGE_STATE(float, EnemyHp)
  PAGE_STATE(QString, EnemyHpText)
  PAGE_STATE(bool, RevealsHp)
  PAGE_STATE(float, EnemyCountDownBar)
  PAGE_STATE(QString, EnemyCountDown)
  // The enemy died or fled. Only its last message still floats away.
  PAGE_STATE(bool, Hidden)
  PAGE_STATE(QQuickItem*, enemyBattleStateArea)
  PAGE_STATE(QQuickItem*, enemyStatusEffectArea)

 public:
  void UpdateEnemyHp(float currentHp, float MaxHP, float block);
  void UpdateEnemyCountDown(int currentTick, int TotalTick);
  void UpdateBattleState(const core::Character& enemy, const StateCallback& onPress, const engine::Callback& onRelease);
  void SetUIViewBySkill(bool isRevealHp) { RevealsHp = isRevealHp; }
  void CreateEnemyStatusEffect(const QString& name, const QString& trigger);
  void RemoveEnemyStatusEffect() { DiscardChildren(enemyStatusEffectArea); }

 private:
  StateIcons EnemyBattleStateObject;
};

}  // namespace screens
