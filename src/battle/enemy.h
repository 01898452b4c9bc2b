// One opponent of a battle, and the planner that picks the action row whose cards it plays next.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "core/record/character.h"

namespace battle {

class Enemy;
using EnemyPtr = std::shared_ptr<Enemy>;
using Enemies = std::vector<EnemyPtr>;

class Enemy : public core::Character {
 public:
  using ActionRows = std::vector<const tables::EnemyActionData*>;

  Enemy(int id, int level);

  // Plans the next attack. Later rows win; a single row is a phase that plays once and outranks the others.
  void CheckActionCardList(const core::Character* player, const Enemies& enemies);
  ActionRows GetAvailableAction(const core::Character* player, const Enemies& enemies) const;
  bool CheckActionCondition(const tables::EnemyActionData& actionData, const core::Character* player,
                            const Enemies& enemies) const;
  // The cards played as the battle opens.
  std::vector<core::CardPtr> GetFirstAttackAction() const;
  void AddRound() { ++battleRound; }
  // Leaves the battle without a death to present.
  void Flee() override;

  int dataID = 0;
  QString modelName;
  bool IsPlayDead = false;  // its death has been queued for the screen, or it fled
  const tables::EnemyActionData* currentAction = nullptr;
  ActionRows ActionTableList;  // the rows still in play
  int battleRound = 1;

 private:
  void TakeOver(const tables::EnemyActionData* row);
  void RenewCardList(const tables::EnemyActionData& data);
  void RemovePreviousSingle(const ActionRows& availableList);
};

}  // namespace battle
