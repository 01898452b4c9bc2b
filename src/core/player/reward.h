// A reward of the player-level track or of an event's track, and the rune cards that rewards and draws give.
#pragma once

#include "core/record/action_card.h"
#include "core/record/event_records.h"

namespace core {

// A new player card of level 1. Throws when the card table lacks the id.
CardPtr MakePlayerCard(int id, int copies = 1);

struct Reward {
  struct Goods {
    int id = 0;
    int quantity = 0;
  };

  bool IsEmpty() const { return coin == 0 && item.id == 0 && subscribers == 0 && equipment.id == 0 && rune.id == 0; }

  // Grants the reward unless that level is claimed already.
  bool Claim(ClaimFlags& claims, int level) const;

  int coin = 0;
  Goods item;
  int subscribers = 0;
  Goods equipment;
  Goods rune;
};

bool IsClaimed(const ClaimFlags& claims, int level);

}  // namespace core
