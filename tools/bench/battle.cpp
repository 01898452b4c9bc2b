// How many seconds of battle the rules play in one second: four enemies, automatic play, the audience watching.
#include <memory>

#include "battle/audience_manager.h"
#include "battle/battle_manager.h"
#include "core/player/player_controller.h"
#include "engine/clock.h"
#include "figures.h"
#include "tables/table_manager.h"

namespace {

// 216,000 frames in each timed run, however many battles they fill.
constexpr int kFrames = 60 * 3600;
constexpr int kFramesPerComment = 30;

void EquipHero() {
  // The record read below lives in this object, so it has to exist first.
  core::Player().gameData = std::make_unique<core::GameData>();
  core::Record().SubscriberTypeDic = {{tables::SubscriberType::Normal, 3000}, {tables::SubscriberType::Fan, 1000}};
  auto& hero = core::Record().playerCharacter;
  hero.InitNewCharacter();
  hero.MaxHp = 300;
  for (const auto& [id, row] : tables::Tables()._PlayerActionCardTable) {
    // Takes the first eight skill cards in table order.
    if (row.Type != tables::RuneType::Skill || hero.CardList.size() == 8) continue;
    hero.CardList.push_back(std::make_shared<core::ActionCard>(row, 3, tables::CharacterType::Player));
  }
  for (const auto& [id, row] : tables::Tables()._EquipmentTable) {
    if (row.EquipmentType != tables::EquipmentType::None) {
      // One piece for each type; a later row of the same type replaces the earlier one.
      hero.EquipmentDic[row.EquipmentType] = std::make_shared<core::PlayerEquipment>(id);
    }
  }
}

// The next four kinds of enemy, going round the table.
battle::Enemies NextEnemies(std::size_t& next) {
  const auto& table = tables::Tables()._EnemyDataTable;
  battle::Enemies enemies;
  while (enemies.size() < 4) {
    // The counter carries on from battle to battle and wraps around: in a table of 10, a count of
    // 8 gives rows 8, 9, 0 and 1. The table must not be empty.
    enemies.push_back(std::make_shared<battle::Enemy>(table.begin()[next++ % table.size()].first, 3));
  }
  return enemies;
}

// Battle after battle; the events and comments are taken at the pace of a screen without effects.
void PlayBattles() {
  auto& hero = core::Record().playerCharacter;
  std::size_t nextEnemy = 0;
  // Frames are counted across battles, so the last battle is cut off at the limit and every run
  // does the same number.
  for (int frame = 0; frame < kFrames;) {
    battle::AudienceManager audience;
    battle::BattleManager fight;
    bool isOver = false;
    audience.Init();
    audience.Watch(fight);
    fight.EndBattle = [&](bool, const battle::Cards&) { isOver = true; };
    hero.ResetParam(true);
    // The hero is carried over from the last battle, so it is reset and healed before the next
    // Init.
    hero.HP = hero.FinalMAXHP();
    fight.Init(hero, NextEnemies(nextEnemy), core::Record(), {}, 1, true);
    for (; !isOver && frame < kFrames; ++frame) {
      engine::AdvanceClock(engine::kFrameSeconds);
      audience.AudienceUpdate();
      fight.BattleUpdate();
      if (!fight.updateQueue.empty()) fight.updateQueue.pop_front();
      if (frame % kFramesPerComment == 0 && !audience.commentQueue.empty()) audience.commentQueue.pop_front();
    }
  }
}

const bench::Figure kBattle("battle_realtime_x", [] {
  tables::Tables().InitBundleCSV();
  EquipHero();
  // Battle seconds divided by real seconds: 3600 seconds played in 2000 ms would give 1800.
  // Loading and equipping stay outside the timing.
  return kFrames * engine::kFrameSeconds / (bench::MedianMs(5, PlayBattles) / 1000);
});

}  // namespace
