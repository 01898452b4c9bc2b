// The draw behind gacha prizes and quest milestones: chances follow the weights, in whole hundredths along the list.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/random.h"

namespace tables {

// Each entry's share of the total `Probability`, by position.
template <class Entry>
std::vector<float> GetPercentageTable(const std::vector<Entry>& entries) {
  std::int64_t total = 0;
  for (const Entry& entry : entries) total += entry.Probability;
  std::vector<float> shares;
  for (const Entry& entry : entries) shares.push_back(total == 0 ? 0 : float(entry.Probability) / float(total));
  return shares;
}

// The first entry whose running share passes a roll of whole hundredths; nothing when no share does.
template <class Entry>
std::optional<Entry> DrawCompleteRewardItem(const std::vector<Entry>& targetList,
                                            const std::vector<float>& percentageTable) {
  const float roll = float(engine::RandomInt(0, 100)) / 100;
  float reached = 0;
  for (std::size_t i = 0; i < targetList.size() && i < percentageTable.size(); ++i) {
    reached += percentageTable[i];
    if (roll < reached) return targetList[i];
  }
  return std::nullopt;
}

// Nothing when the list is empty or every weight is 0.
template <class Entry>
std::optional<Entry> DrawByWeight(const std::vector<Entry>& entries) {
  return DrawCompleteRewardItem(entries, GetPercentageTable(entries));
}

}  // namespace tables
