// How the bot judges and plays its cards: like a player who has read them, not one who has solved the game.
#pragma once

#include "battle/battle_manager.h"

namespace bot {

// The damage that a card is expected to deal to `enemies` enemies, supports aside; 0 for a card that deals none.
float ExpectedDamage(const core::ActionCard& card, const core::Character& hero, float enemies);

// Picks a target and plays at most one card.
void TakeTurn(battle::BattleManager& battle);

}  // namespace bot
