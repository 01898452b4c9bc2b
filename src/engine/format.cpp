#include "engine/format.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// A number as 0.`digits` × 10^`point`. Rounding these digits, not the binary value, makes 1.005f read "1.01".
struct Decimal {
  bool negative = false;
  QString digits;
  int point = 0;
  int precision = 0;

  static Decimal Of(qint64 number) {
    const QString digits = QString::number(number).remove('-');
    return {number < 0, digits, static_cast<int>(digits.size()), static_cast<int>(digits.size())};
  }

  static Decimal Of(double number, int precision) {
    const QString text = QString::number(std::abs(number), 'e', precision - 1);
    return {number < 0, text.section('e', 0, 0).remove('.'), text.section('e', 1).toInt() + 1, precision};
  }

  QChar At(int index) const { return index >= 0 && index < digits.size() ? digits[index] : QChar('0'); }

  void Round(int decimals) {
    const int kept = point + decimals;
    const bool up = At(kept) >= '5';
    digits.truncate(kept);
    if (!up) return;
    while (digits.endsWith('9')) digits.chop(1);
    if (digits.isEmpty()) {
      digits = "1";
      ++point;
    } else {
      digits.back() = QChar(digits.back().unicode() + 1);
    }
  }
};

struct Layout {
  int leastWhole = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
};

QString Write(Decimal number, const Layout& layout) {
  number.Round(layout.mostDecimals);
  QString whole, decimals;
  for (int i = 0; i < number.point; ++i) {
    if (!whole.isEmpty() || number.At(i) != '0') whole += number.At(i);
  }
  for (int i = 0; i < layout.mostDecimals; ++i) decimals += number.At(number.point + i);
  while (decimals.size() > layout.leastDecimals && decimals.endsWith('0')) decimals.chop(1);

  const bool zero = whole.isEmpty() && decimals.count('0') == decimals.size();
  whole = whole.rightJustified(layout.leastWhole, '0');
  for (auto i = whole.size() - 3; layout.grouped && i > 0; i -= 3) whole.insert(i, ',');
  return (number.negative && !zero ? "-" : "") + whole + (decimals.isEmpty() ? "" : "." + decimals);
}

QString WriteGeneral(Decimal number) {
  const int exponent = number.point - 1;
  const Layout all{.mostDecimals = number.precision + 5};
  if (exponent > -5 && exponent < number.precision) return Write(number, all);
  number.point = 1;
  return Write(number, all) + (exponent < 0 ? "E-" : "E+") + QString::number(std::abs(exponent)).rightJustified(2, '0');
}

QString WritePicture(Decimal number, QStringView picture) {
  const auto isDigit = [](QChar c) { return c == '#' || c == '0'; };
  const auto first = std::find_if(picture.begin(), picture.end(), isDigit);
  if (first == picture.end()) return picture.toString();
  const auto last = std::find_if(picture.rbegin(), picture.rend(), isDigit).base();
  const QString body = QStringView(first, last).toString();
  const QString whole = body.section('.', 0, 0), decimals = body.section('.', 1);
  if (picture.contains('%')) number.point += 2;
  const Layout layout{static_cast<int>(whole.count('0')), static_cast<int>(decimals.count('0')),
                      static_cast<int>(decimals.size()), whole.contains(',')};
  return QStringView(picture.begin(), first).toString() + Write(number, layout) +
         QStringView(last, picture.end()).toString();
}

QString WriteStyled(const Decimal& number, QStringView style) {
  if (style.isEmpty()) return WriteGeneral(number);
  const int count = style.size() > 1 ? style.mid(1).toInt() : 2;
  switch (style[0].toUpper().unicode()) {
    case 'N': return Write(number, {1, count, count, true});
    case 'F': return Write(number, {1, count, count});
    case 'D': return Write(number, {style.size() > 1 ? count : 1});
    default: return WritePicture(number, style);
  }
}

QString WriteFraction(double number, int precision, QStringView style) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  return WriteStyled(Decimal::Of(number, precision), style);
}

}  // namespace

QString FormatNumber(const FormatValue& number, QStringView style) {
  if (const auto* text = std::get_if<QString>(&number.value)) return *text;
  if (const auto* whole = std::get_if<qint64>(&number.value)) {
    return style.isEmpty() ? QString::number(*whole) : WriteStyled(Decimal::Of(*whole), style);
  }
  if (const auto* single = std::get_if<float>(&number.value)) return WriteFraction(*single, kFloatDigits, style);
  return WriteFraction(std::get<double>(number.value), kDoubleDigits, style);
}

QString FormatList(QStringView pattern, const std::vector<FormatValue>& values) {
  QString result;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    const bool doubled = (c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c;
    if (c != '{' || doubled) {
      result += c;
      i += doubled;
      continue;
    }
    const qsizetype end = pattern.indexOf('}', i);
    const QStringView placeholder = end < 0 ? QStringView() : pattern.mid(i + 1, end - i - 1);
    const qsizetype colon = placeholder.indexOf(':');
    bool numbered = false;
    const size_t index = placeholder.left(colon < 0 ? placeholder.size() : colon).toUInt(&numbered);
    if (!numbered || index >= values.size()) throw Error("A placeholder cannot be filled in: " + pattern.toString());
    result += FormatNumber(values[index], colon < 0 ? QStringView() : placeholder.mid(colon + 1));
    i = end;
  }
  return result;
}

}  // namespace engine
