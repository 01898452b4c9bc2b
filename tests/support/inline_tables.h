// Small tables written inside a test. Tables that the test does not name are empty.
//
//   test::LoadTables({
//       {"PlayerRune", {"Id=1, Type=Skill, SkillID=1"}},
//       {"PlayerSkill", {"Id=1, Type=Attack, Power=10|20|30|40, Cost=1, Target=Enemy, Tag=Fan;Tech"}},
//       {"UIContent", {"12,你好,Hello,你好"}},
//   });
//
// A row that starts with "Id=" names its cells, and the others take a neutral value; "a|b|c" fills the named column
// and those after it. Any other row is a plain CSV line. The column names are listed in inline_tables.cpp.
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace test {

using InlineTables = std::vector<std::pair<QString, std::vector<QString>>>;

// The file text of one table. Rows of several entries with its name are taken in order.
QString TableText(const InlineTables& tables, const QString& name);

// Replaces all loaded tables. Start-up keeps them, because tables load only once.
void LoadTables(const InlineTables& tables);

}  // namespace test
