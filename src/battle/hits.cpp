// How a hit passes through battle states and the shield, and how a heal lands.
#include <algorithm>

#include "battle/battle_manager.h"
#include "core/player/player_controller.h"
#include "engine/format.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "tables/table_manager.h"

namespace battle {
namespace {

using engine::Truncate;
using tables::ActionType;
using State = tables::BattleStateEffectType;

constexpr int kBlockedText = 109;
constexpr int kDodgedText = 110;
constexpr int kHealedText = 190;
constexpr int kImmuneText = 282;

void UseCast(core::BattleStateData& state) {
  if (state.ExpiresByUses() && state.CastTimes > 0) --state.CastTimes;
}

bool IsCritical(float chance) { return chance > engine::RandomFloat(0, 0.99f); }

QString StoppedText(const core::Character& target, ActionType type) {
  const bool isImmune = type != ActionType::Firecracker && target.CheckBattleStateByType(State::Nian);
  const int id = target.CheckBattleStateByType(State::Dodge) ? kDodgedText : isImmune ? kImmuneText : kBlockedText;
  return tables::Tables().GetLocaliztionText(id);
}

// Pays for a knockout once: on the hit that took the target from standing to 0 HP.
void CheckTargetAfterHit(core::Character& user, const core::Character& target, bool wasStanding) {
  if (!wasStanding || target.HP > 0) return;
  for (const auto& state : user.battleState) {
    if (state->EffectType() == State::KillGetAp) user.Mana += Truncate(state->Effect);
  }
}

}  // namespace

// Returns what reached the last target's shield.
float BattleManager::NormalAttack(core::Character& user, const Targets& target, const Hit& hit, int times) {
  float damage = 0;
  for (int i = 0; i < times; ++i) {
    for (core::Character* victim : target) {
      damage = CheckTargetOnHit(hit, user, *victim);
      const bool wasStanding = victim->HP > 0;
      // A cut larger than the hit stops it, and leaves no shield behind.
      const float landed = std::max(damage, 0.f);
      const float through = landed - victim->block;
      int lost = 0;
      if (through <= 0) {
        victim->block -= Truncate(landed);
      } else {
        victim->block = 0;
        victim->DamageHp(through);
        lost = Truncate(through);
      }
      // A hit that takes no whole point was stopped, whatever the fraction that passed.
      SendBattleMessage(UpdateType::BattleMessage, &user, victim, lost,
                        lost > 0 ? QString() : StoppedText(*victim, hit.type));
      CheckTargetAfterHit(user, *victim, wasStanding);
      std::erase_if(victim->battleState,
                    [](const auto& state) { return state->ExpiresByUses() && state->CastTimes <= 0; });
    }
  }
  return damage;
}

void BattleManager::TrueAttack(core::Character& user, const Targets& target, float damage) {
  for (core::Character* victim : target) {
    const bool wasStanding = victim->HP > 0;
    victim->DamageHp(damage);
    CheckTargetAfterHit(user, *victim, wasStanding);
    SendBattleMessage(UpdateType::BattleMessage, &user, victim, damage);
  }
}

float BattleManager::CheckTargetOnHit(const Hit& hit, core::Character& user, core::Character& target) {
  // Lightning on the wet lands at twice what it brings, whatever the states before the wet one made of it. A state that
  // would only have changed the damage was of no use to that hit, and keeps its cast.
  const bool soaked = hit.type == ActionType::Lightning && target.CheckBattleStateByType(State::Humid);

  float damage = hit.damage;
  // Luck is for the holder's blows on others: its own burn is no blow.
  if (&target != &user) {
    for (const auto& state : user.battleState) {
      if (state->EffectType() != State::LuckyHand || !IsCritical(user.StateValue(*state))) continue;
      damage *= 3;
      if (!soaked) UseCast(*state);
    }
  }

  // A copy: when the target hit itself, striking back changes this very list.
  const auto states = target.battleState;
  for (const auto& state : states) {
    // `break` uses one of the state's casts, unless the wet overrules what it did; `continue` leaves it untouched.
    bool onlyDamage = true;
    switch (state->EffectType()) {
      case State::Dodge: damage = 0; break;
      case State::Humid:
        if (soaked) return hit.damage * 2;
        onlyDamage = false;
        break;
      case State::ReduceDamage: damage -= target.StateValue(*state); break;
      case State::RustyShield:
        target.block = Truncate(std::max(0.f, target.block - hit.damage));
        onlyDamage = false;
        break;
      case State::Reflect:
        // A burn or a blow to oneself has nobody to answer.
        if (hit.reflected || &target == &user) continue;
        NormalAttack(target, {&user}, {ActionType::Attack, target.StateValue(*state), true});
        SendEffect(user, {&user}, AnimationSetting(*state->BSTableDataCache));
        onlyDamage = false;
        break;
      case State::AddSensationOnHit:
        TranslateSensation(Truncate(target.StateValue(*state)), {});
        onlyDamage = false;
        break;
      case State::Nian:
        if (hit.type == ActionType::Firecracker) {
          core::Player().AddEventScore(engine::RoundToEven(damage), tables::EventRewardType::NewYear);
          continue;
        }
        damage = 0;
        break;
      case State::Fragile:
        if (!IsCritical(target.StateValue(*state))) continue;
        damage *= 3;
        break;
      case State::ReducePercetageDamage: damage *= 1 - target.StateValue(*state); break;
      default: continue;
    }
    if (!soaked || !onlyDamage) UseCast(*state);
  }
  return damage;
}

void BattleManager::Heal(core::Character& user, core::Character& target, int amount) {
  // A fallen enemy still plays the action it had queued. Healed by it, it would fight on unseen.
  const Enemy* enemy = GetCertainEnemyFromCharacter(&target);
  if (enemy && enemy->IsPlayDead) return;
  SendBattleMessage(UpdateType::BattleMessage, &user, &target, 0,
                    engine::Format(tables::Tables().GetLocaliztionText(kHealedText), amount));
  target.HealHp(amount);
}

}  // namespace battle
