// One localised text.
#pragma once

#include <QString>
#include <map>

#include "tables/base_table.h"
#include "tables/enums.h"

namespace tables {

struct ContentData : BaseTable {
  std::map<SystemLanguage, QString> textDic;

  // Empty when the row has no text in that language.
  QString Text(SystemLanguage language) const;
  void LoadTable(const CsvLine& line);
};

}  // namespace tables
