// What the tables need from the floors above: where their text comes from, and a few facts about the player.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/port.h"
#include "tables/enums.h"

namespace tables {

// The text of the built-in "CSV/<name>.csv", or nothing when there is no such file.
std::optional<QString> BuiltInCSV(const QString& name);

class TableSource : public engine::Port<TableSource> {
 public:
  virtual std::optional<QString> LoadCSV(const QString& name) { return BuiltInCSV(name); }
};

class PlayerFacts : public engine::Port<PlayerFacts> {
 public:
  virtual SystemLanguage CurrentLanguage() { return SystemLanguage::English; }
  virtual QString PlayerName() { return {}; }
  virtual int PlayerLevel() { return 1; }
  virtual std::vector<int> GoodsOnSale() { return {}; }
};

}  // namespace tables
