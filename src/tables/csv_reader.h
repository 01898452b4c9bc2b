// Turns the text of a table file into rows. Lines end at CR LF, the first is a header, and columns go by position.
#pragma once

#include <QString>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/enum_names.h"
#include "tables/base_table.h"

namespace tables {

// The cells of one line, without their outer quotes. Inner quotes are still doubled.
std::vector<QStringView> SplitCsvLine(QStringView line);

// One line of a file, as a row's loader sees it. A cell that is not what its field needs throws `engine::Error`.
class CsvLine {
 public:
  CsvLine(QString file, int number, QStringView text);

  bool Absent(int column) const { return std::cmp_greater_equal(column, cells_.size()); }
  // The cell as the line has it, without its outer quotes and with inner ones still doubled; empty when absent.
  QStringView Cell(int column) const { return Absent(column) ? QStringView() : cells_[column]; }
  bool Blank(int column) const { return Absent(column) || cells_[column].isEmpty(); }
  // Groups of cells that run to the end of a line may be closed early with "-1".
  bool IsEndMark(int column) const { return !Absent(column) && cells_[column] == u"-1"; }
  // A file has one column more than its longest line has cells; a column beyond that is not even absent.
  bool InFile(int column) const { return column < fileWidth_; }
  void SetFileWidth(int width) { fileWidth_ = width; }

  // Fills the fields from consecutive columns. Only a text may be absent, and a quote that opens a text must close.
  template <class... Fields>
  void Read(int column, Fields&... fields) const {
    (ReadOne(column++, fields), ...);
  }

  // The same, but a blank cell leaves its field as it is.
  template <class... Fields>
  void Optional(int column, Fields&... fields) const {
    ((Blank(column) ? void() : ReadOne(column, fields), ++column), ...);
  }

  template <class Field>
  Field Value(int column) const {
    Field field{};
    ReadOne(column, field);
    return field;
  }

  [[noreturn]] void Fail(int column, const QString& problem) const;

 private:
  void ReadOne(int column, QString& field) const;

  template <class Field>
  void ReadOne(int column, Field& field) const {
    if (Absent(column)) Fail(column, "the line ends before this cell");
    Parse(column, cells_[column], field);
  }

  void Parse(int column, QStringView text, int& field) const;
  void Parse(int column, QStringView text, float& field) const;
  void Parse(int column, QStringView text, bool& field) const;
  [[noreturn]] void Refuse(int column, QStringView text, const QString& expected) const;

  template <class Enum>
  requires std::is_enum_v<Enum>
  void Parse(int column, QStringView text, Enum& field) const {
    const std::optional<Enum> member = engine::ParseEnum<Enum>(text);
    if (!member) Refuse(column, text, QString("a member of ") + QMetaEnum::fromType<Enum>().name());
    field = *member;
  }

  template <class Entry>
  void Parse(int column, QStringView text, std::vector<Entry>& field) const {
    for (QStringView entry : text.split(u';')) Parse(column, entry, field.emplace_back());
  }

  QString file_;
  int number_;
  std::vector<QStringView> cells_;
  int fileWidth_ = std::numeric_limits<int>::max();
};

// A file's lines, the header first. They point into the file's text.
using CsvGrid = std::vector<CsvLine>;

// The text without the line break that an editor writes after the last line: that one ends the last row, CR LF or a
// bare line feed alike, and starts no other.
QStringView WithoutFinalLineBreak(QStringView csvText);
CsvGrid SplitCsvGrid(const QString& name, QStringView csvText);
// Logs how a file was cut, for whoever edits a table: every line at the grid's full width, each cell followed by "|".
void DebugOutputGrid(const CsvGrid& grid);

template <class Row>
struct CSVReader {
  static Table<Row> loadTable(const QString& name, QStringView inputCsvFile) {
    Table<Row> table;
    mapping(SplitCsvGrid(name, inputCsvFile), table);
    return table;
  }

  // Every line after the header gives a row. A later line with the same id replaces the earlier row in its place. An
  // empty line inside the file, which a few kinds of row put up with, gives none.
  static void mapping(const CsvGrid& grid, Table<Row>& _records) {
    for (std::size_t index = 1; index < grid.size(); ++index) {
      Row row;
      row.LoadTable(grid[index]);
      if (grid[index].Absent(0)) continue;
      const int id = row.Id;
      _records[id] = std::move(row);
    }
  }
};

}  // namespace tables
