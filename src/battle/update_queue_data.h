// The events that a battle queues for its screen, which presents them one a frame.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "tables/rune_rows.h"

namespace core {
class Character;
}

namespace battle {

using Targets = std::vector<core::Character*>;

// How a skill or a battle state looks, and the side that it is meant for.
struct AnimationSetting : tables::Presentation {
  explicit AnimationSetting(const tables::SkillTableData& row) : Presentation(row), Target(row.Target) {}
  explicit AnimationSetting(const tables::BattleStateTableData& row) : Presentation(row), Target(row.Target) {}

  tables::CharacterType Target;
};

enum class UpdateType {
  None,
  Effect,         // a skill or state acted: AnimationSetting
  BattleMessage,  // a hit or heal: FloatParam is the HP lost, StringParam the text when that is 0
  BattleLog,
  EnemyDead,
  UpdateCard,            // hand slot IntParam holds another card
  InstantBattleMessage,  // StringParam, shown without waiting for a hit moment
  CreateCardEffect,      // effect StringParam with trigger StringParam2, over the hand
  UpdateUI,
  RemoveCardEffeect,
  EnemyStatusUIEffect,  // the same, over the enemies' widgets
};

// The combatants that an event names live at least as long as the battle that queued it.
struct UpdateQueueData {
  core::Character* User = nullptr;
  Targets Target{};
  UpdateType Type = UpdateType::None;
  int IntParam = 0;
  std::optional<battle::AnimationSetting> AnimationSetting{};
  float FloatParam = 0;
  QString StringParam{};
  QString StringParam2{};
};

}  // namespace battle
