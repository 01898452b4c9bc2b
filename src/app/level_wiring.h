// Carries the calls of the level flow and the battle rules to the scenery and the pages of a level.
#pragma once

#include "battle/battle_view.h"
#include "flow/screens.h"

namespace app {

class LevelScreens : public flow::LevelScreens {};

class BattleView : public battle::BattleView {};

}  // namespace app
