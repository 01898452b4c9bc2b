/*
 * Decides what the bot does in a fight and in an encounter, from the cards in hand, the living
 * enemies and the hero's health. TakeTurn aims at an enemy, asks ChooseCard for a slot and plays
 * it. ChooseCard rates the hand several times, once per purpose, and takes the first purpose that
 * found a card: heal, shield, attack, then the cheapest card. Nothing is kept between calls, so
 * each decision rests on the battle as it stands.
 */
#include "bot/tactics.h"

#include <algorithm>

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "engine/random.h"

namespace bot {
namespace {

using flow::EncounterOption;
using tables::ActionType;
using tables::EncounterEffectType;

// An enemy counts as about to hit when this many ticks or fewer remain: with BattleTicks at 60,
// from 53 accumulated ticks on.
constexpr float kTicksOfWarning = 7;

float Strength(const core::ActionCard& card, const core::Character& hero) {
  const tables::SkillTableData& skill = *card.SkillTableDataCache();
  return skill.GetSkillPower(card.Level) + core::GlobalDefine::CalcAtrributeAdittion(skill, hero);
}

// The factor by which a card type multiplies its strength. Types not listed give 0, which keeps
// them from being chosen as attacks. With a final LUK of 10, luck is 1.5 and MultipleLuckyStrike
// counts 4.5.
float TimesStrength(ActionType type, const core::Character& hero) {
  const float luck = 1.3f + 0.02f * hero.FinalLUK();
  switch (type) {
    using enum ActionType;
    case Attack:
    case ShieldBreak:
    case DrainWhenDie:
    case FixDamage:
    case TrueDamage:
    case Firecracker: return 1;
    case Drain:
    case ShieldAttack: return 1.3f;
    case DoubleAttack: return 2;
    case MultiAttack: return 3;
    case Lightning: return 0.5f;
    case SensationalAttack: return 0.8f;
    case LuckyStrike: return luck;
    case MultipleLuckyStrike: return 3 * luck;
    default: return 0;
  }
}

// The slot of the card with the highest worth above 0, or -1.
int BestInHand(const battle::BattleManager& battle, const auto& worth) {
  // Among equals the first slot wins.
  const auto best =
      std::ranges::max_element(battle.currentActionCard, {}, [&](const auto& card) { return worth(*card); });
  return worth(**best) > 0 ? static_cast<int>(best - battle.currentActionCard.begin()) : -1;
}

battle::Enemies Living(const battle::BattleManager& battle) {
  battle::Enemies living;
  std::ranges::remove_copy_if(battle.enemyCharacter, std::back_inserter(living), &battle::Enemy::IsDead);
  return living;
}

}  // namespace

float ExpectedDamage(const core::ActionCard& card, const core::Character& hero, float enemies) {
  const tables::SkillTableData& skill = *card.SkillTableDataCache();
  const float targets = skill.Target == tables::CharacterType::AllEnemy ? enemies : 1;
  return Strength(card, hero) * TimesStrength(skill.Type, hero) * targets;
}

std::optional<int> ChooseCard(battle::BattleManager& battle) {
  const core::Character& hero = *battle.playerCharacter;
  const battle::Enemies living = Living(battle);
  // One card at a time: nothing new is chosen while the queue still holds one.
  if (living.empty() || !battle.skillQueue.empty()) return std::nullopt;

  const bool isHitComing = std::ranges::any_of(living, [](const battle::EnemyPtr& enemy) {
    return enemy->AccumulateTicks + kTicksOfWarning >= static_cast<float>(enemy->BattleTicks);
  });
  // Any card would drop the shield.
  if (isHitComing && hero.block > 0) return std::nullopt;

  const auto ofKind = [&](ActionType type) {
    return BestInHand(battle, [&](const core::ActionCard& card) {
      return card.SkillTableDataCache()->Type == type ? Strength(card, hero) : 0;
    });
  };
  // Attacks are compared by damage per point of cost, and a free card counts as costing 1. Against
  // three enemies, an Attack on all of them with strength 10 and cost 2 rates 15, ahead of a
  // DoubleAttack on one with strength 12 and cost 2, which rates 12.
  const int attack = BestInHand(battle, [&](const core::ActionCard& card) {
    return ExpectedDamage(card, hero, static_cast<float>(living.size())) / static_cast<float>(std::max(1, card.Cost()));
  });
  // Cards that are no use now are played only to draw others.
  const int cheapest = BestInHand(battle, [](const core::ActionCard& card) { return 100 - card.Cost(); });
  const bool isHurt = hero.HP < hero.FinalMAXHP() / 2;
  const int heal = isHurt ? ofKind(ActionType::Heal) : -1;
  // Once hurt it turns careful, and meets a hit with a cheap shield. A crowd is better thinned out.
  int shield = isHurt && isHitComing && living.size() <= 2 ? ofKind(ActionType::Defence) : -1;
  // Cost times enemies may be at most 2, so a shield of cost 2 is fine against one enemy but not
  // against two.
  if (shield >= 0 && battle.currentActionCard[shield]->Cost() * living.size() > 2) shield = -1;

  const int slot = heal >= 0 ? heal : shield >= 0 ? shield : attack >= 0 ? attack : cheapest;
  // When the chosen card cannot be played yet, the bot waits for it and does not fall back on the
  // next best.
  return battle.CardUsable(slot) && battle.isManaEnough(slot) ? std::optional(slot) : std::nullopt;
}

void TakeTurn(battle::BattleManager& battle) {
  const battle::Enemies living = Living(battle);
  // Taking the minimum below needs at least one living enemy.
  if (living.empty() || !battle.skillQueue.empty()) return;
  // The weakest enemy is selected before the card is used, and also on turns when no card is
  // played.
  battle.OnPlayerSelectEnemy(std::ranges::min(living, {}, &battle::Enemy::HP).get());
  if (const auto slot = ChooseCard(battle)) battle.UseCard(*slot);
}

EncounterOption ChooseOption(const tables::BattleEventData& row) {
  const core::Character& hero = core::Record().playerCharacter;
  const auto appeal = [&](const std::vector<EncounterEffectType>& effects, const std::vector<int>& parameters) {
    int sum = 0;
    for (size_t i = 0; i < effects.size(); ++i) {
      // Ending outweighs whatever else the option offers, so the remaining effects are not read.
      if (effects[i] == EncounterEffectType::END) return -1000;
      // Health counts only below 80% of the maximum. If left then offers 20 health and right has
      // END, the lead is 20 + 1000 and left is taken.
      if (effects[i] == EncounterEffectType::HEALTH && hero.HP < hero.FinalMAXHP() * 0.8f) sum += parameters[i];
    }
    return sum;
  };
  const int lead = appeal(row.LeftEffect, row.LeftEffectParameter) - appeal(row.RightEffect, row.RightEffectParameter);
  return (lead != 0 ? lead > 0 : engine::RandomInt(0, 2) == 0) ? EncounterOption::Left : EncounterOption::Right;
}

}  // namespace bot
