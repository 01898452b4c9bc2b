// Laying buffs and debuffs, and running them out. Those that change a hit act in hits.cpp.
#include <algorithm>

#include "battle/battle_manager.h"
#include "battle/battle_view.h"
#include "battle/card_rows.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "tables/table_manager.h"

namespace battle {
namespace {

using tables::BattleStateExistType;
using tables::CharacterType;
using State = tables::BattleStateEffectType;
using States = std::vector<core::BattleStatePtr>;

// A holder's states of one effect type, which act as one.
struct Group {
  // GroupStates adds a state to a group as soon as it creates it, so a group always has a first
  // state for Look to read.
  State type;
  States states{};
  float value = 0;

  AnimationSetting Look() const { return AnimationSetting(*states.front()->BSTableDataCache); }
};

// takesPart picks the states by how they expire, and the groups keep the order in which their
// types first appear. Two Burning states worth 3 and 4 become one group worth 7, which then burns
// once for 7.
std::vector<Group> GroupStates(const core::Character& holder, bool (core::BattleStateData::*takesPart)() const) {
  std::vector<Group> groups;
  for (const auto& state : holder.battleState) {
    const auto existType = state->BSTableDataCache->ExistType;
    if (!(*state.*takesPart)() || existType == BattleStateExistType::None) continue;
    auto group = std::ranges::find(groups, state->EffectType(), &Group::type);
    if (group == groups.end()) {
      group = groups.insert(group, {state->EffectType()});
    } else if (existType == BattleStateExistType::Unique) {
      // The extra state stays with the holder but out of the group: it adds no value, and its
      // counter does not move in this pass.
      engine::LogWarning("Something wrong , there's mutiple unique buff");
      continue;
    }
    group->states.push_back(state);
    group->value += holder.StateValue(*state);
  }
  return groups;
}

// The state must not be a reference into holder.battleState, because its type is read again after
// the erase. ConsumeBuff passes entries of its own list.
void Expire(core::Character& holder, const core::BattleStatePtr& state) {
  std::erase(holder.battleState, state);
  switch (state->EffectType()) {
    case State::MAXHPBuff:
      // Runs after the erase, so that the parameter is reset from a list without this state.
      holder.ResetSpecificParam(core::BasicParameterType::MAXHP);
      BattleView::Get().SetForceToUpdatePlayerHp();
      break;
    case State::Chaos: BattleView::Get().RemoveExtraCardEffect(); break;
    case State::Blurry: BattleView::Get().RemoveEnemyStatusEffect(); break;
    default: break;
  }
}

}  // namespace

void BattleManager::AddBuffDebuff(const BattleQueueData& action) {
  for (int id : action.SkillData->BattleState) {
    // An id of 0 is an empty slot in the row. The skill's states are laid before those of the
    // runes.
    if (id != 0) LaySkillState(action, id);
  }
  for (const auto& support : action.SupportData) {
    for (int id : SupportRow(*support).BattleState) {
      if (id != 0) LaySupportState(action, id);
    }
  }
}

// Finds the holders from the row's side. Any side but Enemy is read from the player's point of
// view, whoever acts. For Enemy, an enemy user lays the state on the one that the row's condition
// picks, while the player lays it on the targets of the action.
void BattleManager::LaySkillState(const BattleQueueData& action, int stateID) {
  const auto& row = tables::Tables()._BattleStateTable.at(stateID);
  Targets holders;
  if (row.Target != CharacterType::Enemy) {
    holders = PlayerTargets(row.Target);
  } else if (Enemy* user = GetCertainEnemyFromCharacter(action.User)) {
    holders = {ConditionTargetSelect(row.TargetCondtion, user)};
  } else {
    holders = action.Target;
    // Only this copy loses the dead; action.Target stays whole for the events queued below.
    std::erase_if(holders, [](const core::Character* target) { return target->IsDead(); });
  }
  for (auto* holder : holders) holder->AddBattleState(stateID, action.Level);

  // Queued once for each state laid, not once for each holder.
  const auto show = [&](UpdateType type, const char* effect, const char* trigger) {
    updateQueue.push_back(
        {.User = action.User, .Target = action.Target, .Type = type, .StringParam = effect, .StringParam2 = trigger});
  };
  if (row.EffectType == State::MAXHPBuff) BattleView::Get().SetForceToUpdatePlayerHp();
  if (row.EffectType == State::Chaos) show(UpdateType::CreateCardEffect, "CardUIEffect", "Chaos");
  if (row.EffectType == State::Blurry) show(UpdateType::EnemyStatusUIEffect, "EnemyStatusUIEffect", "Blurry");
}

// Here Player means the side of the user: the player himself, or for an enemy the one that the
// row's condition picks. Any other side but None means the targets of the action.
void BattleManager::LaySupportState(const BattleQueueData& action, int stateID) {
  const auto& row = tables::Tables()._BattleStateTable.at(stateID);
  if (row.Target == CharacterType::Player) {
    Enemy* enemy = GetCertainEnemyFromCharacter(action.User);
    (enemy ? ConditionTargetSelect(row.TargetCondtion, enemy) : action.User)->AddBattleState(stateID, action.Level);
  } else if (row.Target != CharacterType::None) {
    for (auto* holder : action.Target) holder->AddBattleState(stateID, action.Level);
  }
}

// Runs a holder's states for the ticks of a frame, or for one of its actions. Most frames bring neither.
void BattleManager::ConsumeBuff(core::Character& user, int ticks, int Times) {
  // Both passes only collect the states that ran out. They are removed at the end, so the passes
  // and the check of plusTicks still work on the full list.
  States spent;
  if (Times > 0) RunStatesAfterAction(user, spent);
  if (ticks > 0) RunStateTimers(user, ticks, spent);
  // Checked on every call, even with no ticks and no action. An Accelerate state that runs out in
  // this call is still held here, so its bonus goes in a later call.
  if (user.plusTicks != 0 && !user.CheckBattleStateByType(State::Accelerate)) user.plusTicks = 0;
  for (const auto& state : spent) Expire(user, state);
}

// Each group acts once with its summed value, then each of its states loses one use. A state with
// CastTimes 1 therefore still acts before it is spent.
void BattleManager::RunStatesAfterAction(core::Character& holder, States& spent) {
  for (const Group& group : GroupStates(holder, &core::BattleStateData::ExpiresByUses)) {
    switch (group.type) {
      case State::Damage:
      // The holder is both attacker and target.
      case State::Burning: NormalAttack(holder, {&holder}, {tables::ActionType::Attack, group.value}); break;
      case State::TrueDamage: TrueAttack(holder, {&holder}, group.value); break;
      case State::HealOverTerm: Heal(holder, holder, engine::Truncate(group.value)); break;
      case State::SensationBuff: TranslateSensation(engine::Truncate(group.value), {}); break;
      // Has no effect of its own here, but is still shown and counted down.
      case State::Threaten: break;
      // Skips the rest of the loop body, so other types are neither shown nor counted down here.
      default: continue;
    }
    SendEffect(holder, {&holder}, group.Look());
    for (const auto& state : group.states) {
      if (--state->CastTimes < 1) spent.push_back(state);
    }
  }
}

void BattleManager::RunStateTimers(core::Character& holder, int ticks, States& spent) {
  for (const Group& group : GroupStates(holder, &core::BattleStateData::ExpiresByTicks)) {
    for (const auto& state : group.states) {
      // The timers are lowered before the group acts. With 3 ticks left and 5 to run, the state
      // ends at -2 and is spent.
      state->TickTime -= ticks;
      if (state->TickTime < 1) spent.push_back(state);
    }
    switch (group.type) {
      case State::Frozen:
      // Takes these ticks off the counter that EnemyAttack sets back to 0 when the enemy acts.
      case State::Slow: holder.AccumulateTicks -= ticks; break;
      // Assigned, not added, so that the bonus does not grow from call to call.
      case State::Accelerate: holder.plusTicks = group.value; break;
      case State::DamageWhenEnding:
        // Since the timers were already lowered, 0 or less means that the first state has run out
        // and the damage is due.
        if (group.states.front()->TickTime > 0) break;
        NormalAttack(holder, {&holder}, {tables::ActionType::Attack, group.value});
        SendEffect(holder, {&holder}, group.Look());
        break;
      default: break;
    }
  }
}

}  // namespace battle
