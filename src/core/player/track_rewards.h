// The two rewards of a level on the player-level track and on an event's track.
#pragma once

#include "core/player/reward.h"
#include "tables/reward_rows.h"

namespace core {

// Subscribers are not set and stay 0, so Claim adds none on this track.
inline Reward GeneralReward(const tables::PlayerEXPData& row) {
  return {.coin = row.GeneralCoin,
          .item = {row.GeneralItem, row.GeneralItemCount},
          .equipment = {row.GeneralEquipment, row.GeneralEquipmentCount},
          .rune = {row.GeneralRune, row.GeneralRuneCount}};
}

// Claim marks a level by its number alone, so the general and the second reward of a level need
// separate ClaimFlags; with shared ones, claiming the first would block the other.
inline Reward SecondReward(const tables::PlayerEXPData& row) {
  return {.coin = row.VIPCoin,
          .item = {row.VIPItem, row.VIPItemCount},
          .equipment = {row.VIPEquipment, row.VIPEquipmentCount},
          .rune = {row.VIPRune, row.VIPRuneCount}};
}

// The skill columns fill the rune, and Claim looks that id up among the player's action cards, not
// among the skills.
inline Reward GeneralReward(const tables::EventRewardData& row) {
  return {.coin = row.Coin,
          .item = {row.ItemID, row.ItemQuantity},
          .subscribers = row.Subscriber,
          .equipment = {row.EquipmentID, row.EquipmentQuantity},
          .rune = {row.SkillID, row.SkillQuantity}};
}

inline Reward SecondReward(const tables::EventRewardData& row) {
  return {.coin = row.VipCoin,
          .item = {row.VipItemID, row.VipItemQuantity},
          .subscribers = row.VipSubscriber,
          .equipment = {row.VipEquipmentID, row.VipEquipmentQuantity},
          .rune = {row.VipSkillID, row.VipSkillQuantity}};
}

}  // namespace core
