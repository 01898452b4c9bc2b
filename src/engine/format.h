// Fills the "{0}", "{1:N0}" and "{0:00}" placeholders of the game's texts, and writes numbers.
#pragma once

#include <QString>
#include <concepts>
#include <variant>
#include <vector>

namespace engine {

// A text, truth value or number on its way into a text.
struct FormatValue {
  FormatValue(const QString& text) : value(text) {}
  FormatValue(const char* text) : value(QString::fromUtf8(text)) {}
  FormatValue(bool truth) : value(QString(truth ? "True" : "False")) {}
  FormatValue(std::integral auto number) : value(static_cast<qint64>(number)) {}
  FormatValue(float number) : value(number) {}
  FormatValue(double number) : value(number) {}

  std::variant<QString, qint64, float, double> value;
};

// `style` is "N0" (grouped), "f2" (fixed), "D2" (padded), a picture such as "###", "00", "#0.00" or "0%", or empty
// for the general form, which keeps 7 digits of a float. Halves round away from zero.
QString FormatNumber(const FormatValue& number, QStringView style);

inline QString ToText(const FormatValue& value) { return FormatNumber(value, {}); }

// At most two decimals and no trailing zeros: the tables write hundredths, and a float sum or step has a tail beyond.
constexpr QStringView kAtMostHundredths = u"0.##";

// Values are inserted as they are, never read as formats themselves. "{{" and "}}" are braces.
// Throws when `pattern` is malformed or names a value that was not given.
QString FormatList(QStringView pattern, const std::vector<FormatValue>& values);

template <class... Values>
QString Format(const QString& pattern, const Values&... values) {
  return FormatList(pattern, {FormatValue(values)...});
}

}  // namespace engine
