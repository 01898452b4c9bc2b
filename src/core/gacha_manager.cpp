/*
 * Draws by weight from the gacha tables. DrawRune works on its own copy of a list, so taking
 * entries out leaves the table whole, and DrawRuneDirectly is a single draw through it.
 */
#include "core/gacha_manager.h"

#include <algorithm>

#include "core/player/reward.h"
#include "tables/weighted_draw.h"

namespace core {

using tables::GachaData;
using tables::Tables;

std::vector<CardPtr> GachaManager::DrawRune(int id, int times, bool isUnique, int unavailableSkill) const {
  std::vector<GachaData> entries = Tables()._GachaTable.at(id).ContentList;
  std::erase_if(entries, [=](const GachaData& entry) { return entry.ReferenceID == unavailableSkill; });
  std::vector<CardPtr> cards;
  for (int i = 0; i < times; ++i) {
    const std::optional<GachaData> drawn = tables::DrawByWeight(entries);
    if (!drawn) break;
    cards.push_back(MakePlayerCard(drawn->ReferenceID, drawn->Quantity));
    // A drawn entry leaves with its weight, so two entries give at most two cards however large
    // `times` is. The find hits because `drawn` equals an entry still listed.
    if (isUnique) entries.erase(std::ranges::find(entries, *drawn));
  }
  return cards;
}

CardPtr GachaManager::DrawRuneDirectly(int id, int unavailableSkill) const {
  const std::vector<CardPtr> cards = DrawRune(id, 1, false, unavailableSkill);
  return cards.empty() ? nullptr : cards.front();
}

std::optional<tables::NormalGachaData> GachaManager::DrawNormalGacha(int id) const {
  return tables::DrawByWeight(Tables()._NormalGachaTable.at(id).ContentList);
}

}  // namespace core
