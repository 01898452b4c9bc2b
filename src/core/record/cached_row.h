// The lookup that records share: find the row once, and say so when the table does not hold it.
#pragma once

#include <QString>

#include "engine/log.h"
#include "tables/base_table.h"

namespace core {

// `missing` is the error to log; a "%1" in it stands for the id.
template <class Row>
const Row* CachedRow(const Row*& cache, const tables::Table<Row>& table, int id, const char* missing) {
  if (!cache) cache = table.find(id);
  if (!cache) engine::LogError(QString::fromLatin1(missing).replace(QLatin1String("%1"), QString::number(id)));
  return cache;
}

}  // namespace core
