// A battle on small tables: a hero without attributes, enemies that wait, and a screen that takes every event at once.
#pragma once

#include <vector>

#include "battle/audience_manager.h"
#include "battle/battle_manager.h"
#include "battle/battle_view.h"
#include "core/player/player_controller.h"
#include "support/engine_test.h"
#include "tables/table_manager.h"

namespace battle {

using tables::ActionType;
using Side = tables::CharacterType;
using State = tables::BattleStateEffectType;
using Expiry = tables::BattleStateConsumeType;
using Viewer = tables::SubscriberType;
using testing::ElementsAre;
using testing::IsEmpty;

struct RecordingView : BattleView {
  void SetForceToUpdatePlayerHp() override { calls << "hp"; }
  void RemoveExtraCardEffect() override { calls << "cards cleared"; }
  void RemoveEnemyStatusEffect() override { calls << "enemies cleared"; }
  void RemoveEnemyHpFromBattle(Enemy*) override { calls << "fled"; }
  void PlayDonatePrefab(const QString&, int money) override { donations.push_back(money); }
  void CreateSensationPointChange(int change) override { pointChanges.push_back(change); }

  QStringList calls;
  std::vector<int> donations;
  std::vector<int> pointChanges;
};

class BattleTest : public test::EngineTest {
 protected:
  static constexpr int kNever = 100000;  // ticks

  BattleTest();

  // Rows. A skill or support comes with a card of the same id; its power is the same at every level.
  tables::SkillTableData& Skill(ActionType type, float power, Side target = Side::Enemy, int cost = 0);
  tables::SkillTableData& EnemySkill(ActionType type, float power, Side target = Side::Player);
  core::CardPtr Support(tables::SupportType type, float power = 0, std::vector<int> states = {});
  // `length` is both its ticks and its uses.
  tables::BattleStateTableData& StateRow(State type, float effect, Expiry expiry = Expiry::Times, int length = 9);
  int ActionRow(std::vector<int> cards, tables::EnemyActionCondition condition = {}, int value = 0,
                bool isSingle = false);
  // Every enemy has 100 HP.
  EnemyPtr MakeEnemy(std::vector<int> actionRows = {}, int ticks = kNever);
  static core::CardPtr Card(int id);
  void Wear(tables::EquipmentAbility ability, const QString& parameter = {});

  // Begins a new battle, with the hero at full HP and the hand and pile in the order of `deck`.
  void Start(Enemies enemies, const std::vector<int>& deck = {});
  void Start(int waitingEnemies = 1);
  void Step(float seconds);
  void Ticks(int count);
  // Resolves everything queued while no time passes.
  void Resolve();
  void Play(const tables::SkillTableData& skill, Cards supports = {});
  void EnemyPlays(int index, const tables::SkillTableData& skill);
  static void Give(core::Character& holder, const tables::BattleStateTableData& row) {
    holder.AddBattleState(row.Id, 1);
  }

  Enemy& Foe(int index = 0) { return *battle.enemyCharacter.at(index); }
  std::vector<UpdateQueueData> Shown(UpdateType type) const;
  // The battle messages as the screen words them.
  QStringList Messages() const;
  static std::vector<int> Ids(const Cards& cards);

  tables::TableManager& rows = tables::Tables();
  core::GameData& record;
  core::Character& hero;
  engine::Wired<RecordingView> view;
  BattleManager battle;
  std::vector<UpdateQueueData> shown;
  std::vector<AudienceState> moods;
  std::vector<bool> endings;
  int sensation = 50;  // what the audience answers; it does not move
  int sensationGained = 0;
  int donationRolls = 0;
  int coins = 0;

 private:
  int NextId();

  int lastId_ = 100;
};

}  // namespace battle
