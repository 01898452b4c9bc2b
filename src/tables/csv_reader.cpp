#include "tables/csv_reader.h"

#include <cmath>

#include "engine/log.h"

namespace tables {
namespace {

bool EndsCell(QChar c) { return c == u',' || c == u'\r' || c == u'\n'; }

// Where the quote that opens at `open` closes, or -1. A quoted cell holds at least one character; when no lone quote
// closes it, the last doubled one does.
qsizetype ClosingQuote(QStringView line, qsizetype open) {
  qsizetype close = -1;
  for (qsizetype at = line.indexOf(u'"', open + 1); at >= 0; at = line.indexOf(u'"', at + 2)) {
    if (at > open + 1) close = at;
    if (at + 1 == line.size() || line[at + 1] != u'"') break;
  }
  return close;
}

}  // namespace

std::vector<QStringView> SplitCsvLine(QStringView line) {
  std::vector<QStringView> cells;
  qsizetype at = 0;
  while (at < line.size()) {
    if (EndsCell(line[at])) {
      cells.push_back(line.sliced(at++, 0));
      continue;
    }
    const qsizetype start = at;
    if (const qsizetype close = line[at] == u'"' ? ClosingQuote(line, at) : -1; close >= 0) {
      cells.push_back(line.sliced(start + 1, close - start - 1));
      at = close + 1;
    } else {
      while (at < line.size() && !EndsCell(line[at])) ++at;
      cells.push_back(line.sliced(start, at - start));
    }
    if (at < line.size() && line[at] == u',') ++at;
  }
  if (line.endsWith(u',')) cells.push_back(line.last(0));
  return cells;
}

QStringView WithoutFinalLineBreak(QStringView csvText) {
  if (csvText.endsWith(u"\r\n")) return csvText.chopped(2);
  return csvText.endsWith(u'\n') ? csvText.chopped(1) : csvText;
}

CsvGrid SplitCsvGrid(const QString& name, QStringView csvText) {
  CsvGrid grid;
  for (QStringView line : WithoutFinalLineBreak(csvText).split(u"\r\n"))
    grid.emplace_back(name, int(grid.size()) + 1, line);
  int widest = 0;
  for (const CsvLine& line : grid) {
    while (!line.Absent(widest)) ++widest;
  }
  for (CsvLine& line : grid) line.SetFileWidth(widest + 1);
  return grid;
}

void DebugOutputGrid(const CsvGrid& grid) {
  int width = 0;
  for (const CsvLine& line : grid) {
    while (!line.Absent(width)) ++width;
  }
  QString text;
  for (const CsvLine& line : grid) {
    for (int column = 0; column < width; ++column) {
      text += line.Cell(column).toString().replace(QLatin1String("\"\""), QLatin1String("\"")) + '|';
    }
    text += '\n';
  }
  engine::LogInfo(text);
}

CsvLine::CsvLine(QString file, int number, QStringView text)
    : file_(std::move(file)), number_(number), cells_(SplitCsvLine(text)) {}

// Lines and columns are counted from 1, as an editor shows them.
void CsvLine::Fail(int column, const QString& problem) const {
  throw engine::Error(QString("%1.csv, line %2, column %3: %4")
                          .arg(file_, QString::number(number_), QString::number(column + 1), problem));
}

// Only a cell that no quote closes keeps its opening one, and a quoted text can begin with a quote only doubled. Left
// open, the quote would have let the text's commas cut it into the cells after it.
void CsvLine::ReadOne(int column, QString& field) const {
  if (Absent(column)) return;
  const QStringView cell = cells_[column];
  if (cell.startsWith(u'"') && !cell.startsWith(u"\"\"")) Fail(column, "the quote that opens this text is not closed");
  field = cell.toString().replace(QLatin1String("\"\""), QLatin1String("\""));
}

void CsvLine::Parse(int column, QStringView text, int& field) const {
  bool ok = false;
  field = text.toInt(&ok);
  if (!ok) Refuse(column, text, "an integer");
}

void CsvLine::Parse(int column, QStringView text, float& field) const {
  bool ok = false;
  field = text.toFloat(&ok);
  if (!ok || !std::isfinite(field)) Refuse(column, text, "a number");
}

void CsvLine::Parse(int column, QStringView text, bool& field) const {
  field = text.trimmed().compare(u"True", Qt::CaseInsensitive) == 0;
  if (!field && text.trimmed().compare(u"False", Qt::CaseInsensitive) != 0) Refuse(column, text, "True or False");
}

void CsvLine::Refuse(int column, QStringView text, const QString& expected) const {
  Fail(column, QString("\"%1\" is not %2").arg(text, expected));
}

}  // namespace tables
