/*
 * Builds an opponent from its table rows and keeps it supplied with cards to play. Planning runs
 * in three steps: the rows whose condition holds are gathered, one of them is picked by rank and
 * position, and CardList is refilled from it. currentAction remembers the picked row between
 * plans, and together with what is left in CardList it decides whether the next plan may switch.
 * Planning only takes rows out of ActionTableList, so a phase once removed does not come back.
 */
#include "battle/enemy.h"

#include <algorithm>

#include "engine/log.h"
#include "tables/table_manager.h"

namespace battle {
namespace {

using tables::EnemyActionCondition;
using tables::EnemyActionData;

// Multiplied first: in single precision, 30 / 100 * 100 is a little more than 30.
float HpPercent(const core::Character& character) { return character.HP * 100 / character.FinalMAXHP(); }

// An enemy of Level 0 plays level 1 cards.
core::CardPtr MakeCard(const Enemy& enemy, const tables::ActionCardTableData& row) {
  return std::make_shared<core::ActionCard>(row, enemy.Level + 1, tables::CharacterType::Enemy);
}

}  // namespace

// The action rows are held as pointers into the tables, in the order the enemy's data row lists
// them. That order is their rank when several are available.
Enemy::Enemy(int id, int level) : dataID(id) {
  const auto& row = tables::Tables()._EnemyDataTable.at(id);
  InitEnemy(row, level);
  for (int actionID : row.ActionList) ActionTableList.push_back(&tables::Tables()._EnemyActionTable.at(actionID));
  characterType = tables::CharacterType::Enemy;
  modelName = row.Prefab;
}

// With no row available, the current row and the cards left from it stay as they are.
void Enemy::CheckActionCardList(const core::Character* player, const Enemies& enemies) {
  const ActionRows available = GetAvailableAction(player, enemies);
  if (available.empty()) return;
  const EnemyActionData* const previous = currentAction;
  // Searches from the back, which is how the later row wins; null when nothing fits.
  const auto lastThat = [&](auto wanted) -> const EnemyActionData* {
    const auto found = std::find_if(available.rbegin(), available.rend(), wanted);
    return found == available.rend() ? nullptr : *found;
  };
  const auto* otherSingle = lastThat([&](const auto* row) { return row->IsSingle && row != previous; });
  const auto* otherRow = lastThat([&](const auto* row) { return row != previous; });

  if (!previous) {
    TakeOver(otherSingle ? otherSingle : otherRow);
  } else if (otherSingle) {
    // Phases that were due together are skipped, unless the new one cuts a running phase short.
    const bool interruptsPhase = previous->IsSingle && !CardList.empty();
    // TakeOver refills CardList, so whether a phase was cut short has to be read before it. For
    // example, with single rows due at 70% and 40% HP and an ordinary row running, a drop to 30%
    // takes the 40% row and drops the 70% one.
    TakeOver(otherSingle);
    if (!interruptsPhase) RemovePreviousSingle(available);
  } else if (previous->IsSingle) {
    // A phase with cards left plays on, even if its own condition no longer holds. Once it is out
    // of cards it hands over to the last other row, or stays current with an empty list if there
    // is none.
    if (CardList.empty() && otherRow) TakeOver(otherRow);
  } else if (available.back() != previous || CardList.empty()) {
    // A top row that ran dry yields to the one below it for an attack, and is refilled when it stands alone.
    TakeOver(otherRow ? otherRow : previous);
  }
}

Enemy::ActionRows Enemy::GetAvailableAction(const core::Character* player, const Enemies& enemies) const {
  ActionRows available;
  for (const auto* row : ActionTableList) {
    if (CheckActionCondition(*row, player, enemies)) available.push_back(row);
  }
  // Keeps the order of ActionTableList, which the planner relies on.
  return available;
}

// The HP bounds are inclusive: at exactly 30%, both HpOver 30 and HpLower 30 hold. Without a
// player, neither player condition does.
bool Enemy::CheckActionCondition(const EnemyActionData& actionData, const core::Character* player,
                                 const Enemies& enemies) const {
  const int value = actionData.ConditionValue;
  switch (actionData.Condition) {
    case EnemyActionCondition::Default: return true;
    case EnemyActionCondition::HpOver: return HpPercent(*this) >= value;
    case EnemyActionCondition::HpLower: return HpPercent(*this) <= value;
    case EnemyActionCondition::AllyHpLower:
      return std::ranges::any_of(enemies,
                                 [&](const EnemyPtr& ally) { return ally.get() != this && HpPercent(*ally) <= value; });
    // The test for a positive value also prevents a division by zero. A value of 3 holds in rounds
    // 3, 6 and 9.
    case EnemyActionCondition::BattleRound: return value > 0 && battleRound % value == 0;
    case EnemyActionCondition::PlayerHpOver: return player && HpPercent(*player) >= value;
    case EnemyActionCondition::PlayerHpLower: return player && HpPercent(*player) <= value;
    // Never available to the planner; GetFirstAttackAction reads these rows directly.
    case EnemyActionCondition::FirstAttack: break;
  }
  return false;
}

// Leaves CardList and currentAction alone, so the opening cards do not count as a planned row.
std::vector<core::CardPtr> Enemy::GetFirstAttackAction() const {
  std::vector<core::CardPtr> cards;
  for (const auto* row : ActionTableList) {
    if (row->Condition != EnemyActionCondition::FirstAttack) continue;
    for (int id : row->ActionList) cards.push_back(MakeCard(*this, tables::Tables()._EnemyActionCardTable.at(id)));
  }
  return cards;
}

void Enemy::Flee() {
  // Heal passes over an enemy with this flag, so one that fled is not brought back by a late heal.
  IsPlayDead = true;
  Character::Flee();
}

// The outgoing row is erased while currentAction still points to it, which is what makes a phase
// play only once. An ordinary row stays, and may be passed in again just to refill the cards.
void Enemy::TakeOver(const EnemyActionData* row) {
  if (currentAction && currentAction->IsSingle) std::erase(ActionTableList, currentAction);
  RenewCardList(*row);
  currentAction = row;
}

void Enemy::RenewCardList(const EnemyActionData& data) {
  CardList.clear();
  for (int id : data.ActionList) {
    // An unknown card ID is logged and skipped, so the list can come out shorter than the row, or
    // empty.
    if (const auto* row = tables::Tables()._EnemyActionCardTable.find(id)) {
      CardList.push_back(MakeCard(*this, *row));
    } else {
      engine::LogError("EnemyActionCardTable is Empty ,ID:" + QString::number(id));
    }
  }
}

// Must run after TakeOver: it spares only currentAction, and would otherwise erase the newly
// chosen phase as well. Phases not yet due are not in the list and stay in play.
void Enemy::RemovePreviousSingle(const ActionRows& availableList) {
  for (const auto* row : availableList) {
    if (row->IsSingle && row != currentAction) std::erase(ActionTableList, row);
  }
}

}  // namespace battle
