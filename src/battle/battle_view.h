// What the rules tell the battle screen and the live overlay at once, outside the presentation queue.
#pragma once

#include <QString>

#include "engine/port.h"

namespace battle {

class Enemy;

class BattleView : public engine::Port<BattleView> {
 public:
  // The battle screen.
  virtual void SetForceToUpdatePlayerHp() {}
  virtual void RemoveExtraCardEffect() {}
  virtual void RemoveEnemyStatusEffect() {}
  virtual void RemoveEnemyHpFromBattle(Enemy* /*enemy*/) {}

  // The live overlay.
  virtual void PlayDonatePrefab(const QString& /*account*/, int /*money*/) {}
  virtual void CreateSensationPointChange(int /*changeAmount*/) {}
};

}  // namespace battle
