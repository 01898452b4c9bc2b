// Who acts on whom: the player's selection, taunts, and the enemies' attacks.
#include <algorithm>

#include "battle/battle_manager.h"
#include "battle/card_rows.h"
#include "engine/random.h"
#include "tables/table_manager.h"

namespace battle {
namespace {

using tables::CharacterType;
using tables::EnemyTargetCondition;

// The key of the text shown when a taunt overrules the player's choice.
constexpr int kTauntedText = 111;

bool CheckTargetOnSelect(const core::Character& target) {
  return target.CheckBattleStateByType(tables::BattleStateEffectType::Taunt);
}

// Gives the first match in list order, or null. The pointer is borrowed: the list keeps the enemy.
Enemy* FirstOf(const Enemies& enemies, auto wanted) {
  const auto found = std::ranges::find_if(enemies, [&](const EnemyPtr& enemy) { return wanted(*enemy); });
  return found == enemies.end() ? nullptr : found->get();
}

}  // namespace

// Compares addresses, so it also tells the sides apart: it gives null for the player.
Enemy* BattleManager::GetCertainEnemyFromCharacter(const core::Character* character) const {
  return FirstOf(enemyCharacter, [character](const Enemy& enemy) { return &enemy == character; });
}

// Searches from the back, so of several living enemies the last one is found. Gives null when all
// are dead.
Enemy* BattleManager::SearchAvailableTarget() const {
  const auto last = std::find_if(enemyCharacter.rbegin(), enemyCharacter.rend(),
                                 [](const EnemyPtr& enemy) { return !enemy->IsDead(); });
  return last == enemyCharacter.rend() ? nullptr : last->get();
}

// True only when the enemy asked for is now selected. Under a taunt, choosing someone else moves
// the selection to the first taunter, tells the player and still returns false.
bool BattleManager::OnPlayerSelectEnemy(Enemy* enemy) {
  const auto select = [this](const Enemy* chosen) {
    EnemySelectedIndex =
        static_cast<int>(std::ranges::find(enemyCharacter, chosen, &EnemyPtr::get) - enemyCharacter.begin());
  };
  const Enemy* taunter = FirstOf(enemyCharacter, CheckTargetOnSelect);
  if (taunter && !CheckTargetOnSelect(*enemy)) {
    select(taunter);
    SendBattleMessage(UpdateType::InstantBattleMessage, playerCharacter, enemy, 0,
                      tables::Tables().GetLocaliztionText(kTauntedText));
    return false;
  }
  // The enemy must be in the list before select runs, because a search that finds nothing would
  // store an index past the end.
  if (!GetCertainEnemyFromCharacter(enemy) || enemy->IsDead()) return false;
  select(enemy);
  return true;
}

// A taunter comes first, then the selected enemy if alive, then the first living one. That last
// fallback leaves the index alone: with 2 selected and dead and 1 alive, it returns enemy 1 and
// the index stays 2.
Enemy* BattleManager::SelectEnemy() {
  if (EnemySelectedIndex < 0 || EnemySelectedIndex >= std::ssize(enemyCharacter)) EnemySelectedIndex = 0;
  if (enemyCharacter.empty()) return nullptr;
  if (Enemy* taunter = FirstOf(enemyCharacter, CheckTargetOnSelect)) return taunter;
  if (Enemy* selected = enemyCharacter[EnemySelectedIndex].get(); !selected->IsDead()) return selected;
  return FirstOf(enemyCharacter, [](const Enemy& enemy) { return !enemy.IsDead(); });
}

// AllEnemy includes the dead, Enemy gives one target at most, and None gives an empty list.
Targets BattleManager::PlayerTargets(CharacterType side) {
  Targets targets;
  if (side == CharacterType::Player) {
    targets.push_back(playerCharacter);
  } else if (side == CharacterType::AllEnemy) {
    for (const auto& enemy : enemyCharacter) targets.push_back(enemy.get());
  } else if (side == CharacterType::Enemy) {
    if (Enemy* enemy = SelectEnemy()) targets.push_back(enemy);
  }
  return targets;
}

// Falls back to the user when nobody else fits, so the result is null only if the user is.
Enemy* BattleManager::ConditionTargetSelect(EnemyTargetCondition condition, Enemy* user) const {
  std::vector<Enemy*> living;
  for (const auto& enemy : enemyCharacter) {
    if (enemy->HP > 0) living.push_back(enemy.get());
  }
  switch (condition) {
    // Goes on into the shared draw below with the user taken out. An enemy that stands alone
    // empties the list and gets itself.
    case EnemyTargetCondition::RandomWithoutSelf: std::erase(living, user); [[fallthrough]];
    case EnemyTargetCondition::RandomWithSelf:
      // Used as an index, so the upper bound of RandomInt has to be exclusive.
      return living.empty() ? user : living[engine::RandomInt(0, static_cast<int>(living.size()))];
    case EnemyTargetCondition::LowestHp:
      // Keeps the list from being empty and settles ties: min_element returns the first of equals,
      // so a user with 10 HP wins over another with 10.
      living.insert(living.begin(), user);
      return *std::ranges::min_element(living, {}, &Enemy::HP);
    case EnemyTargetCondition::Default: break;
  }
  return user;
}

// Targets may have died since the action was queued.
void BattleManager::RepairTargets(BattleQueueData& action) const {
  // Null for a skill on all enemies, whose dead targets are then dropped, since the living ones
  // are already listed. For other skills each dead target becomes the last living enemy, or is
  // dropped if there is none.
  Enemy* substitute = action.SkillData->Target == CharacterType::AllEnemy ? nullptr : SearchAvailableTarget();
  for (auto*& target : action.Target) {
    if (target->IsDead()) target = substitute;
  }
  std::erase(action.Target, nullptr);
}

// Queues the opening cards without touching the enemy's ticks, rounds or card list, unlike
// EnemyAttack.
void BattleManager::EnemyFirstAttack() {
  for (const auto& enemy : enemyCharacter) {
    for (const auto& card : enemy->GetFirstAttackAction()) QueueEnemyCard(*enemy, *card);
  }
}

void BattleManager::EnemyAttack(Enemy& enemy) {
  enemy.AccumulateTicks = 0;
  enemy.CheckActionCardList(playerCharacter, enemyCharacter);
  // The round counts even when there is no card to play.
  enemy.AddRound();
  if (enemy.CardList.empty()) return;
  // Copied out first, because the erase would leave a reference to the front entry invalid.
  const core::CardPtr card = enemy.CardList.front();
  enemy.CardList.erase(enemy.CardList.begin());
  QueueEnemyCard(enemy, *card);
}

void BattleManager::QueueEnemyCard(Enemy& enemy, const core::ActionCard& card) {
  const auto& skill = SkillRow(card);
  core::Character* target =
      skill.Target == CharacterType::Player ? playerCharacter : ConditionTargetSelect(skill.TargetCondtion, &enemy);
  // Holds the addresses of the enemy and of the skill row, so both must outlive the queue entry.
  skillQueue.push_back({&enemy, {target}, &skill, card.Level, card.SupportList});
}

}  // namespace battle
