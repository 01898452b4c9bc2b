// What the bot does at home to get stronger, and how it chooses among offers.
#pragma once

#include <vector>

#include "core/enums.h"
#include "core/record/action_card.h"
#include "tables/enums.h"

namespace bot {

// Claims and opens what it has earned, spends points and coins, dresses and lays out the rune board.
void Improve(core::BasicParameterType focus);

core::CardPtr PickRune(const std::vector<core::CardPtr>& offers, core::BasicParameterType focus);

// The most helpful stage item or theme in the bag, or 0.
int PickProp(tables::ItemFunctionType type, core::BasicParameterType focus);

}  // namespace bot
