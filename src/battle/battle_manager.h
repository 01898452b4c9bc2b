// One real-time card battle: the player's hand and mana against up to four enemies on timers.
//
// The battle never waits for its screen. It queues presentation events and resolves an action only once the screen
// has taken them all, so it advances at the pace of its own presentation.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "battle/audience_state.h"
#include "battle/enemy.h"
#include "battle/update_queue_data.h"
#include "core/record/action_card.h"
#include "tables/enums.h"

namespace core {
class GameData;
}

namespace battle {

using Cards = std::vector<core::CardPtr>;
using CalCSensation = std::function<void(int point, const std::vector<tables::SubscriberType>& tags)>;
using CheckAnimationState = std::function<bool()>;
using GetSensation = std::function<int()>;

// At a quarter of the maximum HP or less, the audience fears for the player.
inline bool IsAgonal(const core::Character& player) { return player.HP <= player.FinalMAXHP() * 0.25f; }

// An action waiting to be resolved.
struct BattleQueueData {
  core::Character* User = nullptr;
  Targets Target{};
  const tables::SkillTableData* SkillData = nullptr;
  int Level = 1;
  Cards SupportData{};
  bool IsFromDonate = false;  // cast by the audience: it does not count as one of the user's actions
};

class BattleManager {
 public:
  static constexpr int kHandSize = 3;
  static constexpr int kFullMana = 10;  // where regeneration stops; skills may give more

  // Setting up, in calling order. Bind the callbacks first.
  void Init(core::Character& player, Enemies enemys, const core::GameData& gameData, const Cards& lastStageCard,
            int difficulty, bool autoAttack);
  void ApplyHashtagEffect(int itemID);
  void ApplyExtraDeck(const std::vector<int>& runeIDList);
  void ApplyBattleEventActionEffect(const std::vector<int>& skills);
  void ApplyExtremeEasyDeck();

  // The frame step; not to be called while `pause` is set.
  void BattleUpdate();
  void SetPause(bool isPause) { pause = isPause; }
  // Applies the saved battle speed to game time.
  void SetBattleSpeed() const;

  // The player's controls. UseCard trusts its caller to have asked CardUsable and isManaEnough.
  bool CardUsable(int index) const;
  bool isManaEnough(int index) const;
  void UseCard(int index);
  bool OnPlayerSelectEnemy(Enemy* enemy);
  void SwitchAutoAttack();
  // The next three cards of the draw pile, or as many as it holds.
  Cards GetCurrentCardPool() const;

  bool IsAllEnemyDead() const;
  bool IsAllEnemyPlayDead() const;
  Enemy* GetCertainEnemyFromCharacter(const core::Character* character) const;
  // The target of the player's single-target skills; null once all are dead.
  Enemy* SelectEnemy();
  // Whom an enemy picks on its own side.
  Enemy* ConditionTargetSelect(tables::EnemyTargetCondition condition, Enemy* user) const;

  core::Character* playerCharacter = nullptr;
  Enemies enemyCharacter;  // in position order; the dead stay
  int EnemySelectedIndex = 0;
  Cards currentActionCard;                  // the hand
  std::deque<UpdateQueueData> updateQueue;  // oldest first; the screen takes them

  // The audience; AudienceManager::Watch binds these eight.
  std::function<void(int difficulty)> ConsumeSensationalPointCallback;
  std::function<void(const AudienceStateStruck&)> ChangeAudienceStateCallback;
  std::function<void(const core::Character& player)> CheckAudienceStateCallback;
  std::function<void()> CastCommentCallBack;
  std::function<void(AudienceState, int times)> CastCertainCommentCallBack;
  CalCSensation TranslateSensation;
  GetSensation GetCurrentSensation;
  std::function<void(const core::Character& player)> CheckDonate;
  // The level and the screen; each may stay unbound.
  std::function<void(int amount)> AddCoin;
  std::function<void(bool isWin, const Cards& hand)> EndBattle;  // repeated for as long as the battle is stepped
  CheckAnimationState AnimationState;                            // false while a blocking effect plays
  std::function<void(bool isAuto)> SetAutoCallback;
  std::function<void(int slot)> AutoPlayCallback;  // automatic play has just played that slot

  std::deque<BattleQueueData> skillQueue;
  Cards battleCardPool;  // the draw pile, next card first
  int Difficulty = 0;
  bool isAutoAttack = false;
  bool pause = false;

 private:
  // The frame step (battle_manager.cpp).
  void CheckBattleEnd();
  bool ResolveNextAction();
  void Action(const BattleQueueData& action);
  void ImpressAudience(const BattleQueueData& action);
  void StepEnemies(int ticks);
  void StepMana(int ticks);
  void StepAudience(int ticks);
  void AudienceAction();
  void SetLastingMood(AudienceState state);
  void QueuePlayerSkill(int skillID, int level, bool isFromDonate);
  void SendBattleMessage(UpdateType type, core::Character* user, core::Character* target, float floatParam = 0,
                         const QString& stringParam = {});
  void SendEffect(core::Character& user, const Targets& target, AnimationSetting setting);

  // The hand (hand.cpp).
  void DealOpeningHand(const Cards& lastStageCard);
  core::CardPtr DrawCard();
  static core::CardPtr DealDummyCard();
  void DestroyRune(const core::ActionCard& card);
  void AutoPlay();
  void ConfuseHand(float count);

  // Who acts on whom (targets.cpp).
  Targets PlayerTargets(tables::CharacterType side);
  Enemy* SearchAvailableTarget() const;
  void RepairTargets(BattleQueueData& action) const;
  void EnemyFirstAttack();
  void EnemyAttack(Enemy& enemy);
  void QueueEnemyCard(Enemy& enemy, const core::ActionCard& card);

  // What skills and support runes do (skills.cpp).
  void CardBehavior(const BattleQueueData& action);
  void ApplySkillKind(const BattleQueueData& action);
  void ApplySupport(const BattleQueueData& action, const core::ActionCard& support);
  void DoExtraAction(const tables::SkillTableData& skill, int level);

  // Hits and heals (hits.cpp).
  struct Hit {
    tables::ActionType type = tables::ActionType::Attack;
    float damage = 0;
    bool reflected = false;  // a hit that was struck back is not struck back again
  };
  float NormalAttack(core::Character& user, const Targets& target, const Hit& hit, int times = 1);
  void TrueAttack(core::Character& user, const Targets& target, float damage);
  float CheckTargetOnHit(const Hit& hit, core::Character& user, core::Character& target);
  void Heal(core::Character& user, core::Character& target, int amount);

  // Buffs and debuffs (states.cpp).
  void AddBuffDebuff(const BattleQueueData& action);
  void LaySkillState(const BattleQueueData& action, int stateID);
  void LaySupportState(const BattleQueueData& action, int stateID);
  void ConsumeBuff(core::Character& user, int ticks, int Times);
  void RunStatesAfterAction(core::Character& holder, std::vector<core::BattleStatePtr>& spent);
  void RunStateTimers(core::Character& holder, int ticks, std::vector<core::BattleStatePtr>& spent);

  float updateTime = 0;  // seconds not yet turned into ticks
  float manaUpdateTicks = 0;
  float AudienceUpdateTicks = 0;
  float AudienceActionTicks = 0;
  int currentAutoIndex = 0;
};

}  // namespace battle
