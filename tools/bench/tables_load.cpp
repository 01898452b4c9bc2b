/*
 * Times the loading of the tables and gives the median of eleven runs in milliseconds.
 */
#include "figures.h"
#include "tables/table_manager.h"

namespace {

void LoadEveryTable() {
  tables::Tables().isInitCSV = false;
  tables::Tables().InitFixContent();
  tables::Tables().InitBundleCSV();
}

const bench::Figure kTablesLoad("tables_load_ms", [] { return bench::MedianMs(11, LoadEveryTable); });

}  // namespace
