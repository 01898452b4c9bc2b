/*
 * Runs a battle as a queue of actions beside a tick clock. `BattleUpdate` waits for running
 * effects, checks for the end, resolves at most one queued action and then turns frame time into
 * ticks for the enemies, the mana, the audience and the buffs. Actions wait in `skillQueue`;
 * messages and effects to be shown go to `updateQueue`, and neither the end check nor the next
 * action runs until that is empty. The audience is reached through callbacks, which must be bound
 * before `Init`, as it already sets a mood.
 */
#include "battle/battle_manager.h"

#include <algorithm>
#include <utility>

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "engine/callback.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "tables/table_manager.h"

namespace battle {
namespace {

using engine::Call;
using engine::Truncate;

constexpr int kBoredAudienceSkill = 3001;
constexpr int kFirstThrilledAudienceSkill = 4001;
constexpr int kLastThrilledAudienceSkill = 4003;
constexpr int kKillSensation = 20;

}  // namespace

// Takes over the enemies but keeps just a pointer to the player, who must outlive the battle.
void BattleManager::Init(core::Character& player, Enemies enemys, const core::GameData& gameData,
                         const Cards& lastStageCard, int difficulty, bool autoAttack) {
  engine::SetTimeScale(gameData.BattleSpeed);
  playerCharacter = &player;
  enemyCharacter = std::move(enemys);
  Difficulty = difficulty;
  isAutoAttack = autoAttack;
  skillQueue.clear();
  updateTime = 0;
  manaUpdateTicks = 0;
  EnemySelectedIndex = 0;

  // Needs the player and the full enemy list in place, since both are handed to each enemy.
  for (const auto& enemy : enemyCharacter) enemy->CheckActionCardList(playerCharacter, enemyCharacter);
  player.battleState.clear();
  player.Mana = 0;
  DealOpeningHand(lastStageCard);
  SetLastingMood(AudienceState::Beginning);
  EnemyFirstAttack();
}

void BattleManager::ApplyHashtagEffect(int itemID) {
  // An id of 0 means no item, and an item whose action is 0 queues nothing. Other ids must be in
  // the item table, as `at` is used for the lookup.
  if (itemID == 0) return;
  const int skillID = tables::Tables()._ItemTable.at(itemID).ActionID;
  if (skillID != 0) QueuePlayerSkill(skillID, 1, false);
}

// The ids come from the level run and the event records, which a save may keep after the skill has left the tables.
void BattleManager::ApplyBattleEventActionEffect(const std::vector<int>& skills) {
  for (int skillID : skills) {
    if (!tables::Tables()._PlayerSkillTable.find(skillID)) {
      engine::LogError("Data not exist, PlayerSkillTable, ID = " + QString::number(skillID));
      // An unknown id ends the whole list: skills queued before it stay, and those after it are
      // not queued.
      return;
    }
    QueuePlayerSkill(skillID, 1, false);
  }
}

void BattleManager::SetBattleSpeed() const { engine::SetTimeScale(core::Record().BattleSpeed); }

void BattleManager::BattleUpdate() {
  // Without a callback the battle never waits. With one, a false answer stops the whole step, so
  // no time is counted while effects play.
  if (AnimationState && !AnimationState()) return;
  CheckBattleEnd();
  const bool canAct = !skillQueue.empty() && updateQueue.empty() && !playerCharacter->IsDead() && !IsAllEnemyDead();
  // A dropped action ends this step before time is counted; the next step tries the action behind
  // it.
  if (canAct && !ResolveNextAction()) return;

  const float secondPerTick = core::GlobalDefine::SecondPerTick;
  updateTime += engine::DeltaTime();
  const int ticks = Truncate(updateTime / secondPerTick);
  updateTime -= ticks * secondPerTick;

  playerCharacter->AccumulateTicks += ticks;
  if (IsAgonal(*playerCharacter)) SetLastingMood(AudienceState::Agonal);
  // Runs even when the frame completed no tick, so a death is noticed at once.
  StepEnemies(ticks);
  if (ticks > 0) {
    StepMana(ticks);
    StepAudience(ticks);
  }
  // Here buffs are charged for passed ticks; `Action` charges its user for one action and no
  // ticks.
  ConsumeBuff(*playerCharacter, ticks, 0);
  for (const auto& enemy : enemyCharacter) ConsumeBuff(*enemy, ticks, 0);
}

bool BattleManager::IsAllEnemyDead() const {
  return std::ranges::all_of(enemyCharacter, [](const EnemyPtr& enemy) { return enemy->IsDead(); });
}

bool BattleManager::IsAllEnemyPlayDead() const { return std::ranges::all_of(enemyCharacter, &Enemy::IsPlayDead); }

void BattleManager::CheckBattleEnd() {
  if (!updateQueue.empty()) return;
  // `IsPlayDead` is set when the death message is queued, and the queue is empty here, so a win
  // waits until that message has been taken. An empty enemy list counts as beaten.
  if (IsAllEnemyPlayDead() && IsAllEnemyDead()) Call(EndBattle, true, currentActionCard);
  if (playerCharacter->IsDead()) Call(EndBattle, false, currentActionCard);
}

// False when the action found no target left and was dropped.
bool BattleManager::ResolveNextAction() {
  // Moved out and popped before it runs, so skills queued by the action cannot disturb it.
  BattleQueueData action = std::move(skillQueue.front());
  skillQueue.pop_front();
  // The targets were picked when the skill was queued and may have died since.
  RepairTargets(action);
  if (action.Target.empty()) return false;

  // A skill given by the audience skips the user's parameter reset, the Threaten check, the extra
  // action and the buff charge in `Action`.
  if (action.IsFromDonate) {
    CardBehavior(action);
    AddBuffDebuff(action);
  } else {
    Action(action);
  }
  ImpressAudience(action);
  return true;
}

void BattleManager::Action(const BattleQueueData& action) {
  core::Character& user = *action.User;
  user.ResetParam(action.SkillData->Type != tables::ActionType::ShieldAttack);
  user.ApplyBuff();
  // A threatened user loses the effect of the action, but the buffs are still charged for it, so
  // the threat can wear off.
  if (!user.CheckBattleStateByType(tables::BattleStateEffectType::Threaten)) {
    CardBehavior(action);
    AddBuffDebuff(action);
    DoExtraAction(*action.SkillData, action.Level);
  }
  ConsumeBuff(user, 0, 1);
}

void BattleManager::ImpressAudience(const BattleQueueData& action) {
  const auto& skill = *action.SkillData;
  if (action.User != playerCharacter) {
    TranslateSensation(skill.SensationPoint, skill.Tag);
    return;
  }
  // The player's charm adds to the points of the skill: a CHR of 57 with a divisor of 10 gives 5
  // more. Enemy skills count as they are.
  const int charm = Truncate(playerCharacter->FinalCHR()) / core::GlobalDefine::InfluenceCharmingProbability;
  TranslateSensation(skill.SensationPoint + charm, skill.Tag);
  for (auto tag : skill.Tag) playerCharacter->AddSubscriberExtend(tag, 1);
}

void BattleManager::StepEnemies(int ticks) {
  for (const auto& enemy : enemyCharacter) {
    if (!enemy->IsDead()) {
      // `plusTicks` is a share on top of normal speed: 0 leaves the ticks as they are, and 1
      // doubles them.
      enemy->AccumulateTicks += ticks * (1 + enemy->plusTicks);
      if (enemy->AccumulateTicks >= enemy->BattleTicks) EnemyAttack(*enemy);
    } else if (!enemy->IsPlayDead) {
      SendBattleMessage(UpdateType::EnemyDead, enemy.get(), enemy.get());
      // Keeps this branch to one run for each enemy; otherwise the message and the points would
      // come again on each step.
      enemy->IsPlayDead = true;
      // A tech share of 0.5 turns the 20 points for a kill into 30.
      TranslateSensation(Truncate((core::Record().PercentageOfTech() + 1) * kKillSensation), {});
      if (core::GlobalDefine::CheckEnemyTypeFit(tables::DailyQuestEnemyType::Rabbit, enemy->dataID)) {
        core::Player().AddEventScore(1, tables::EventRewardType::RabbitHunting);
      }
    }
  }
}

void BattleManager::StepMana(int ticks) {
  int& mana = playerCharacter->Mana;
  // Surplus mana rests the timer, but not in automatic play, which would then never spend it.
  if (mana > kFullMana && !isAutoAttack) return;
  manaUpdateTicks += ticks * (1 + playerCharacter->plusTicks);
  if (manaUpdateTicks < core::GlobalDefine::ManaGenerateTicks) return;
  // At full mana the timer still starts over without a gain, and automatic play still gets its
  // turn below.
  if (mana < kFullMana) ++mana;
  manaUpdateTicks = 0;
  if (isAutoAttack) AutoPlay();
}

void BattleManager::StepAudience(int ticks) {
  AudienceUpdateTicks += ticks;
  if (AudienceUpdateTicks >= core::GlobalDefine::AudienceConsumeTicks()) {
    // The points fall before the moods are checked, so a mood can end on the same tick that took
    // away its cause.
    Call(ConsumeSensationalPointCallback, Difficulty);
    CheckAudienceStateCallback(*playerCharacter);
    AudienceUpdateTicks = 0;
  }
  AudienceActionTicks += ticks;
  if (AudienceActionTicks >= core::GlobalDefine::AudienceActionTicks) {
    AudienceAction();
    AudienceActionTicks = 0;
  }
}

// Half of the time the audience may donate coins; otherwise it may cast a skill, depending on the
// score.
void BattleManager::AudienceAction() {
  if (engine::RandomFloat(0, 1) >= 0.5f) {
    CheckDonate(*playerCharacter);
    return;
  }
  const int sensation = GetCurrentSensation();
  const float luck = playerCharacter->FinalLUK() / core::GlobalDefine::InfluenceLuckProbability;
  const int level = std::max(1, Difficulty);
  // Luck widens both ranges: with a luck of 5, a score up to 25 brings the bored skill, one from
  // 75 a random thrilled one, and nothing happens between. Where great luck makes them overlap,
  // the bored skill wins.
  if (luck + 20 >= sensation) {
    QueuePlayerSkill(kBoredAudienceSkill, level, true);
  } else if (80 - luck <= sensation) {
    QueuePlayerSkill(engine::RandomInt(kFirstThrilledAudienceSkill, kLastThrilledAudienceSkill + 1), level, true);
  }
}

void BattleManager::SetLastingMood(AudienceState state) {
  // The counter does not run down without `isTime`; it just has to be positive, or the mood would
  // be removed at the next timer run.
  ChangeAudienceStateCallback({.state = state, .isTime = false, .counter = 10});
}

void BattleManager::QueuePlayerSkill(int skillID, int level, bool isFromDonate) {
  // The queue keeps a pointer to this table row, so the table must stay in place while the skill
  // waits.
  const auto& skill = tables::Tables()._PlayerSkillTable.at(skillID);
  skillQueue.push_back({.User = playerCharacter,
                        .Target = PlayerTargets(skill.Target),
                        .SkillData = &skill,
                        .Level = level,
                        .IsFromDonate = isFromDonate});
}

void BattleManager::SendBattleMessage(UpdateType type, core::Character* user, core::Character* target, float floatParam,
                                      const QString& stringParam) {
  updateQueue.push_back(
      {.User = user, .Target = {target}, .Type = type, .FloatParam = floatParam, .StringParam = stringParam});
}

void BattleManager::SendEffect(core::Character& user, const Targets& target, AnimationSetting setting) {
  updateQueue.push_back(
      {.User = &user, .Target = target, .Type = UpdateType::Effect, .AnimationSetting = std::move(setting)});
}

}  // namespace battle
