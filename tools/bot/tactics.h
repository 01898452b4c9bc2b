// How the bot fights and answers encounters: like a player who has read its cards, not one who has solved the game.
#pragma once

#include <optional>

#include "battle/battle_manager.h"
#include "flow/encounter.h"

namespace bot {

// The damage that a card is expected to deal to `enemies` enemies, supports aside; 0 for a card that deals none.
float ExpectedDamage(const core::ActionCard& card, const core::Character& hero, float enemies);

// The slot of the card to play now; none when it is better to wait.
std::optional<int> ChooseCard(battle::BattleManager& battle);

// Picks a target and plays at most one card.
void TakeTurn(battle::BattleManager& battle);

// Never walks out of a level, and looks after its health when hurt. Otherwise either option will do.
flow::EncounterOption ChooseOption(const tables::BattleEventData& row);

}  // namespace bot
