/*
 * Answers the tables' questions from the current record, read afresh at each call. Without a
 * record the name is empty and the language still resolves, but level and goods throw.
 */
#include "core/player/facts_for_tables.h"

#include "core/player/player_controller.h"

namespace core {

tables::SystemLanguage FactsForTables::CurrentLanguage() { return Player().CurrentLanguage(); }

QString FactsForTables::PlayerName() { return Player().gameData ? Record().PlayerName : QString(); }

int FactsForTables::PlayerLevel() { return Record().playerCharacter.Level; }

std::vector<int> FactsForTables::GoodsOnSale() {
  std::vector<int> ids;
  for (const CommodityItemData& good : Record().CommodityList) ids.push_back(good.ID);
  return ids;
}

}  // namespace core
