// What the text lookups and the daily draws need to know of the player. The facade keeps it wired while it lives.
#pragma once

#include "tables/ports.h"

namespace core {

class FactsForTables : public tables::PlayerFacts {
 public:
  tables::SystemLanguage CurrentLanguage() override;
  QString PlayerName() override;
  int PlayerLevel() override;
  std::vector<int> GoodsOnSale() override;
};

}  // namespace core
