// A fixture with the shipped tables loaded and a new record installed.
#pragma once

#include <gmock/gmock.h>

#include "core/player/player_controller.h"
#include "support/engine_test.h"
#include "tables/table_manager.h"

namespace test {

class ShippedContent : public EngineTest {
 protected:
  ShippedContent() {
    tables::Tables().InitFixContent();
    tables::Tables().InitBundleCSV();
    core::Player().gameData = std::make_unique<core::GameData>();
    core::Record().InitGameData();
  }

  // Checks every row; a failure names the row, and a fault in one does not hide the others.
  template <class Row>
  static void ForEach(const char* name, const tables::Table<Row>& table, const auto& check) {
    for (const auto& [id, row] : table) {
      SCOPED_TRACE(testing::Message() << name << " row " << id);
      EXPECT_NO_THROW(check(row));
    }
  }

  const tables::TableManager& all = tables::Tables();
};

}  // namespace test
