// What each kind of skill and support rune does. The states that they lay are in states.cpp.
#include <algorithm>
#include <cmath>

#include "battle/battle_manager.h"
#include "battle/battle_view.h"
#include "battle/card_rows.h"
#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "engine/callback.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "tables/table_manager.h"

namespace battle {
namespace {

using engine::Truncate;
using tables::ActionType;
using tables::SupportType;

// The key in _PlayerSkillTable of the skill whose animation a Lightning rune borrows for its own
// strike.
constexpr int kLightningSupportLook = 25;

// Each rune's power is truncated before it is added, so two runes of 2.6 give 4, not 5. Attack and
// defence runes count alike, whatever the kind of the skill.
int ApplyEnhencementSupport(const Cards& supportData) {
  int sum = 0;
  for (const auto& support : supportData) {
    const auto& row = SupportRow(*support);
    if (row.Type == SupportType::AttackUp || row.Type == SupportType::DefenceUp) {
      sum += Truncate(row.GetSkillPower(support->Level));
    }
  }
  return sum;
}

// Luck buys doublings: the whole ones are certain, the fraction is the chance of one more.
float LuckyMultiplier(const core::Character& user) {
  // A LUK of 60 gives about 1.5 doublings: one is certain and a second comes half the time, so the
  // result is 2 or 4. A LUK of 0 gives 1, or 2 in about 30% of the rolls.
  const float doublings = user.FinalLUK() * 0.02f + 0.3f;
  const int certain = Truncate(doublings);
  return std::ldexp(1.f, engine::RandomFloat(0, 1) < doublings - certain ? certain + 1 : certain);
}

// Counts the entries that are dead at the moment of the call, so it has to run after the attack
// whose kills it should see.
int CountDead(const Targets& targets) {
  return static_cast<int>(std::ranges::count_if(targets, &core::Character::IsDead));
}

}  // namespace

// The skill acts before its runes, so a rune that counts the dead sees the skill's kills. The
// runes then run in list order, each on what the earlier ones left.
void BattleManager::CardBehavior(const BattleQueueData& action) {
  ApplySkillKind(action);
  SendEffect(*action.User, action.Target, AnimationSetting(*action.SkillData));
  for (const auto& support : action.SupportData) ApplySupport(action, *support);
}

void BattleManager::ApplySkillKind(const BattleQueueData& action) {
  const auto& skill = *action.SkillData;
  const auto& record = core::Record();
  const Targets& targets = action.Target;
  core::Character& user = *action.User;
  const int bonus =
      Truncate(core::GlobalDefine::CalcAtrributeAdittion(skill, user)) + ApplyEnhencementSupport(action.SupportData);
  // The strength keeps the fraction of this power and wholeStrength drops it: a bonus of 5 and a
  // power of 2.5 give 7.5 and 7.
  const float power = skill.GetSkillPower(action.Level);
  const float strength = bonus + power;
  const int wholeStrength = bonus + Truncate(power);

  // The attack carries the skill's own type. The result is what the drains below take as the
  // damage dealt.
  const auto hit = [&](float damage, int times = 1) {
    return NormalAttack(user, targets, {skill.Type, damage}, times);
  };
  // One volley on all targets for each of them, every volley stronger than the last.
  const auto risingVolleys = [&](auto afterVolley) {
    // With a bonus of 10, a power of 4 and three targets, the volleys are 14, 18 and 22, and each
    // strikes the whole list. An empty list brings no volley.
    float damage = bonus;
    for (std::size_t i = 0; i < targets.size(); ++i) afterVolley(hit(damage += power));
  };
  // Heals the user after each volley, not once at the end. At a rate of 0.15, 30 dealt heals 5,
  // and a volley that deals nothing still heals 1.
  const auto drain = [&](float rate) {
    risingVolleys([&](float dealt) { Heal(user, user, std::max(1, engine::RoundUp(dealt * rate))); });
  };

  switch (skill.Type) {
    case ActionType::Attack: hit(strength); break;
    case ActionType::DoubleAttack: hit(strength, 2); break;
    case ActionType::MultiAttack: hit(strength, 3); break;
    case ActionType::Defence:
      for (auto* target : targets) target->AddBlock(wholeStrength);
      break;
    case ActionType::Heal:
      for (auto* target : targets) Heal(user, *target, wholeStrength);
      break;
    case ActionType::SayHi:
      SetLastingMood(AudienceState::SayHello);
      TranslateSensation(wholeStrength, {});
      break;
    // Rolled once per cast, so all targets face the same damage.
    case ActionType::Lightning: hit(engine::RandomFloat(1, wholeStrength)); break;
    case ActionType::Slaughter: hit(targets.back()->HP); break;
    // Leaves out the bonus, so neither attributes nor runes raise it here.
    case ActionType::FixDamage: hit(power); break;
    case ActionType::TrueDamage: TrueAttack(user, targets, strength); break;
    // The record scales the power alone: a bonus of 4, a power of 10 and a share of 0.5 give 4 +
    // 15 = 19. DonateHeal scales the same way but takes no bonus at all.
    case ActionType::DonateAttack: hit(bonus + power * (1 + record.PercentageOfAnti())); break;
    case ActionType::DonateHeal:
      for (auto* target : targets) Heal(user, *target, Truncate(power * (1 + record.PercentageOfFoodie())));
      break;
    case ActionType::Advertisement: engine::Call(AddCoin, Truncate(strength)); break;
    case ActionType::APRecovery: user.Mana += Truncate(strength); break;
    case ActionType::ShieldAttack:
      hit(bonus + playerCharacter->block + power);
      // Cleared only after the hit, whose damage was built from it.
      playerCharacter->block = 0;
      break;
    case ActionType::ShieldBreak:
      for (auto* target : targets) hit(target->block > 0 ? strength * 2 : strength);
      break;
    case ActionType::DisarmShield:
      for (auto* target : targets) target->block = 0;
      break;
    case ActionType::AntiDonateAOE: {
      // Truncated once, so the user and the targets face the same whole number: a strength of 20
      // at a share of 0.33 gives 6. The user is struck first.
      const float damage = Truncate(strength * record.PercentageOfAnti());
      NormalAttack(user, {&user}, {skill.Type, damage});
      hit(damage);
      break;
    }
    // The strength is a float, so the division keeps its fraction until the truncation: 15 at a
    // sensation of 50 gives 7.5, then 7.
    case ActionType::SensationalAttack: hit(Truncate(strength * GetCurrentSensation() / 100)); break;
    case ActionType::Confusion: ConfuseHand(power); break;
    case ActionType::DrainWhenDie:
      hit(strength);
      // One mana for each dead target, counted after the hit so that its kills are included.
      user.Mana += CountDead(targets);
      break;
    case ActionType::LuckyStrike: hit(strength * LuckyMultiplier(user)); break;
    case ActionType::MultipleLuckyStrike:
      // Luck is rolled anew for each strike, which is why this is three attacks and not one with a
      // count of 3.
      for (int i = 0; i < 3; ++i) hit(strength * LuckyMultiplier(user));
      break;
    case ActionType::Firecracker: risingVolleys([](float) {}); break;
    case ActionType::Flee:
      // The lookup gives null when the user is the player, who has no enemy widget to remove.
      if (Enemy* enemy = GetCertainEnemyFromCharacter(&user)) BattleView::Get().RemoveEnemyHpFromBattle(enemy);
      user.Flee();
      break;
    case ActionType::WeakDrain: drain(0.15f); break;
    case ActionType::Drain: drain(0.3f); break;
    case ActionType::HyperDrain: drain(0.45f); break;
    // These act through their battle states alone.
    case ActionType::None:
    case ActionType::Dodge:
    case ActionType::Taunt:
    case ActionType::Buff:
    case ActionType::NotUse:
    case ActionType::Idle:
    case ActionType::Accelerate:
    case ActionType::GetSubscriber: break;
  }
}

// The power follows the rune's own level, not the level of the card that carries it.
void BattleManager::ApplySupport(const BattleQueueData& action, const core::ActionCard& support) {
  const auto& row = SupportRow(support);
  const float power = row.GetSkillPower(support.Level);
  switch (row.Type) {
    case SupportType::GetAppAfterKill: action.User->Mana += CountDead(action.Target) * Truncate(power); break;
    case SupportType::SensationUp: TranslateSensation(Truncate(power), {}); break;
    case SupportType::Lightning:
      // Strikes with the full power, without the random roll of the Lightning skill. Its kills are
      // seen by a GetAppAfterKill rune later in the list.
      NormalAttack(*action.User, action.Target, {ActionType::Lightning, power});
      SendEffect(*action.User, action.Target,
                 AnimationSetting(tables::Tables()._PlayerSkillTable.at(kLightningSupportLook)));
      break;
    // These shape the card's strength, uses or states, not what follows it.
    case SupportType::None:
    case SupportType::AttackUp:
    case SupportType::DefenceUp:
    case SupportType::Buff:
    case SupportType::Double: break;
  }
}

void BattleManager::DoExtraAction(const tables::SkillTableData& skill, int level) {
  // An id of 0 means that the skill has no extra action. An id without a row is passed over in the
  // same way.
  if (skill.ExtraAction == 0) return;
  const auto* extra = tables::Tables()._ExtraActionTable.find(skill.ExtraAction);
  if (!extra || extra->ActionType != tables::ExtraAction::CostMoney) return;
  // Prices are listed for four levels.
  engine::Call(AddCoin, Truncate(-extra->Effect.at(std::clamp(level, 1, 4))));
}

}  // namespace battle
