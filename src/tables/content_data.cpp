#include "tables/content_data.h"

#include "tables/csv_reader.h"

namespace tables {

QString ContentData::Text(SystemLanguage language) const {
  if (language == SystemLanguage::ChineseTraditional) language = SystemLanguage::Chinese;
  // A stored code that names none of our languages must not blank every screen, the language buttons included.
  const auto found = textDic.find(textDic.contains(language) ? language : SystemLanguage::English);
  return found == textDic.end() ? QString() : found->second;
}

void ContentData::LoadTable(const CsvLine& line) {
  using enum SystemLanguage;
  if (line.Absent(0)) return;
  // Every text file has room for all three languages, even where a line leaves some out.
  for (int column = 1; column <= 3; ++column) {
    if (!line.InFile(column)) line.Fail(column, "no line of the file reaches this column");
  }
  line.Read(0, Id, textDic[Chinese], textDic[English], textDic[ChineseSimplified]);
  // A cell cannot span lines, so a break inside a text is written as a backslash and an n.
  for (auto& [language, text] : textDic) text.replace(QLatin1String("\\n"), QLatin1String("\n"));
}

}  // namespace tables
