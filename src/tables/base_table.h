// What every table has in common: rows with an id, kept in the order of their file.
#pragma once

#include "engine/ordered_map.h"

namespace tables {

class CsvLine;

// A row class adds its fields and `void LoadTable(const CsvLine&)`, which lists its columns.
struct BaseTable {
  int Id = 0;
};

// Rows by id. A table is empty until it is loaded and never changes afterwards, so pointers to rows stay valid.
template <class Row>
using Table = engine::OrderedMap<int, Row>;

}  // namespace tables
