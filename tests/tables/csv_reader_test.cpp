/*
 * Pins down how table text becomes rows: where lines and cells end, how cells are converted and
 * what the errors say. `Cells` looks at a single line, while `LoadError` loads a whole table and
 * turns success into a text too, so both outcomes are compared in the same way.
 */
#include "tables/csv_reader.h"

#include <QRegularExpression>

#include "engine/random.h"
#include "support/engine_test.h"
#include "tables/table_manager.h"

namespace tables {
namespace {

using testing::ElementsAre;
using CsvReaderTest = test::EngineTest;

// Counts up until the line has no such cell, which keeps an empty cell apart from a missing one.
// The line hands out doubled quotes as they stand; they become single here.
QStringList Cells(const QString& text) {
  const CsvLine line("Test", 2, text);
  QStringList cells;
  while (!line.Absent(int(cells.size()))) cells << line.Cell(int(cells.size())).toString().replace("\"\"", "\"");
  return cells;
}

template <class Row>
std::string LoadError(const QString& rows) {
  try {
    CSVReader<Row>::loadTable("Test", QString("header\r\n" + rows));
  } catch (const engine::Error& error) {
    return error.what();
  }
  return "loaded";
}

TEST_F(CsvReaderTest, TheGridIsLoggedAtItsFullWidth) {
  // The header has one cell and the row two; the shorter line is filled up with an empty cell.
  DebugOutputGrid(SplitCsvGrid("Test", u"Id\r\n1,\"a,b\""));
  EXPECT_TRUE(WasLogged("Id||\n1|a,b|\n"));
}

TEST_F(CsvReaderTest, CutsALineIntoCells) {
  // A quote opens a text at the very start of a cell, so after a space it is a plain character and
  // the comma cuts. A closing quote ends the cell even without a comma.
  const std::pair<QString, QStringList> cases[] = {
      {"", {}},
      {",", {"", ""}},
      {"a,,b,", {"a", "", "b", ""}},
      {R"("x,y",z)", {"x,y", "z"}},
      {R"("say ""hi""",a""b,"")", {R"(say "hi")", R"(a"b)", R"(")"}},
      {R"( "a,b" )", {R"( "a)", R"(b" )"}},
      {R"("a"b,"open)", {"a", "b", R"("open)"}},
      {"a\nb", {"a", "", "b"}},
  };
  for (const auto& [line, cells] : cases) EXPECT_EQ(Cells(line), cells) << line.toStdString();
}

TEST_F(CsvReaderTest, CutsAnyLineAsTheFormatsGrammarDoes) {
  const QRegularExpression grammar(R"re((?:(?|((?=[,\r\n]+))|"((?:[^"]|"")+)"|([^,\r\n]+)),?)|(?:(?<=,)$))re");
  for (int run = 0; run < 20000; ++run) {
    QString line;
    for (int length = engine::RandomInt(0, 10); length > 0; --length) line += "\"\"\",,a\n"[engine::RandomInt(0, 7)];
    QStringList expected;
    for (qsizetype at = 0; at <= line.size();) {
      const QRegularExpressionMatch match = grammar.match(line, at);
      if (!match.hasMatch()) break;
      expected << match.captured(1).replace("\"\"", "\"");
      // An empty match would be found again at the same place, so it moves on by one. For `a,` the
      // first match ends at 2 and the second is the empty cell there, which is why the loop
      // includes the line's size.
      at = match.capturedEnd() + (match.capturedLength() == 0);
    }
    ASSERT_EQ(Cells(line), expected) << line.toStdString();
  }
}

TEST_F(CsvReaderTest, ARepeatedIdReplacesTheRowInItsPlace) {
  const auto table = CSVReader<ViewerCommentTableData>::loadTable("Test", u"header\r\n7,old\r\n3,other\r\n7,new");
  QStringList comments;
  for (const auto& [id, row] : table) comments << row.Comment;
  EXPECT_THAT(comments, ElementsAre("new", "other"));
}

TEST_F(CsvReaderTest, OnlyCrLfEndsALine) {
  // Without CR LF the whole text is the header line.
  EXPECT_TRUE(CSVReader<ViewerCommentTableData>::loadTable("Test", u"header\n1,a\n2,b").empty());
}

TEST_F(CsvReaderTest, AnErrorNamesFileLineAndColumn) {
  EXPECT_EQ(LoadError<BattleHashtagData>("1,TRUE\r\n 2 ,false"), "loaded");
  EXPECT_EQ(LoadError<BattleHashtagData>("1,True\r\n2,1"), R"(Test.csv, line 3, column 2: "1" is not True or False)");
  EXPECT_EQ(LoadError<BattleHashtagData>("1,True\r\n\r\n2,True"),
            "Test.csv, line 3, column 1: the line ends before this cell");
  EXPECT_EQ(LoadError<BattleHashtagData>("3000000000,True"),
            R"(Test.csv, line 2, column 1: "3000000000" is not an integer)");
  EXPECT_EQ(LoadError<WeeklyMissionTableData>("1,forest,5"),
            R"(Test.csv, line 2, column 2: "forest" is not a member of BattleRegionType)");
  // The list `3;` has an empty second piece.
  EXPECT_EQ(LoadError<PostTableData>("1,2,3;,4,POST,,,,,,0"), R"(Test.csv, line 2, column 3: "" is not an integer)");
  EXPECT_EQ(LoadError<PushNotificationData>("1,2,1,,,soon"), R"(Test.csv, line 2, column 6: "soon" is not a number)");
  EXPECT_EQ(LoadError<GachaTableData>("1,5,1"), "Test.csv, line 2, column 4: the line ends before this cell");
  // Ten commas make eleven cells, so column 12 is the first one missing.
  EXPECT_EQ(LoadError<BattleTableData>("1,,,,3,,,,,5,"), "Test.csv, line 2, column 12: the line ends before this cell");
  // Slots come in groups of four cells, and the first two give the number: 4 and 5 are slot 405.
  EXPECT_EQ(LoadError<PhoneEquipmentTableData>("1,4,5,0,0,4,5,0,0"),
            "Test.csv, line 2, column 6: slot 405 is listed twice");
  EXPECT_EQ(LoadError<PhoneEquipmentTableData>("1,4,5,9,1"), "Test.csv, line 2, column 4: PlayerRune has no card 9");
}

TEST_F(CsvReaderTest, AQuoteThatOpensATextMustClose) {
  // Left open, the quote would let the comma cut the text, and ` you` would land in the next
  // language's column.
  EXPECT_EQ(LoadError<ContentData>(R"(1,"Hi, you,嗨,嗨)"),
            "Test.csv, line 2, column 2: the quote that opens this text is not closed");
  EXPECT_EQ(LoadError<ContentData>("1,a,b,\""),
            "Test.csv, line 2, column 4: the quote that opens this text is not closed");
  // Quotes that are doubled, closed or inside a text are no fault.
  const auto texts =
      CSVReader<ContentData>::loadTable("Test", u"Id,Chinese,English,Simplified\r\n1,\"\"\"Hi\"\"\",\"\",a\"b");
  const auto& text = texts.at(1).textDic;
  EXPECT_EQ(text.at(SystemLanguage::Chinese), R"("Hi")");
  // A quoted text needs at least one character, so `""` alone is read as a doubled quote.
  EXPECT_EQ(text.at(SystemLanguage::English), R"(")");
  EXPECT_EQ(text.at(SystemLanguage::ChineseSimplified), R"(a"b)");
}

TEST_F(CsvReaderTest, ATextFileHasRoomForEveryLanguageAndKeepsAMissingTextApart) {
  EXPECT_EQ(LoadError<ContentData>("1,a\r\n2"), "Test.csv, line 2, column 4: no line of the file reaches this column");
  // Three cells in the longest line are enough for column 4 and two are not: one column past the
  // longest line is allowed.
  EXPECT_EQ(LoadError<ContentData>("1,a,b\r\n2"), "loaded");

  // The comma gives Chinese an empty text; the cells of the other two languages do not exist and
  // give null.
  const auto texts = CSVReader<ContentData>::loadTable("Test", u"Id,Chinese,English,Simplified\r\n12,");
  const auto& text = texts.at(12).textDic;
  EXPECT_TRUE(text.at(SystemLanguage::Chinese).isEmpty() && !text.at(SystemLanguage::Chinese).isNull());
  EXPECT_TRUE(text.at(SystemLanguage::English).isNull() && text.at(SystemLanguage::ChineseSimplified).isNull());
}

// As text editors write a file: the line break after the last line ends that row, and a table of a header and a line
// break has no rows. A second one leaves an empty line.
TEST_F(CsvReaderTest, AFinalLineBreakEndsTheLastRowAndStartsNoOther) {
  for (const QString ending : {"", "\r\n", "\n"}) {
    const auto table = CSVReader<BattleHashtagData>::loadTable("Test", "header\r\n1,True\r\n2,False" + ending);
    std::vector<std::pair<int, bool>> rows;
    for (const auto& [id, row] : table) rows.emplace_back(id, row.isFlexible);
    EXPECT_THAT(rows, ElementsAre(std::pair(1, true), std::pair(2, false))) << ending.size();
    EXPECT_TRUE(CSVReader<BattleHashtagData>::loadTable("Test", "header" + ending).empty()) << ending.size();
    // Row `1,a` has cells 0 and 1; a line feed left in it would add a third.
    EXPECT_TRUE(SplitCsvGrid("Test", "header\r\n1,a" + ending).back().Absent(2)) << ending.size();
  }
  EXPECT_EQ(LoadError<BattleHashtagData>("1,True\r\n\r\n"),
            "Test.csv, line 3, column 1: the line ends before this cell");
}

TEST_F(CsvReaderTest, FourKindsOfRowPutUpWithAnEmptyLine) {
  EXPECT_EQ(LoadError<ContentData>("\r\n"), "loaded");
  EXPECT_EQ(LoadError<TriggerTableData>("\r\n"), "loaded");
  EXPECT_EQ(LoadError<BattleEventData>("\r\n"), "loaded");
  EXPECT_EQ(LoadError<PersonalityRankTableData>(",x\r\n\r\n"), "loaded");
  EXPECT_EQ(LoadError<BattleHashtagData>("\r\n"), "Test.csv, line 2, column 1: the line ends before this cell");
}

}  // namespace
}  // namespace tables
