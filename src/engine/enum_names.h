// Member names of the enumerations that are declared with Q_ENUM_NS, as tables and scripts spell them.
#pragma once

#include <QMetaEnum>
#include <QString>
#include <optional>

namespace engine {

// A value that is no member reads as its number.
template <class Enum>
QString EnumName(Enum value) {
  const char* name = QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
  return name ? QString::fromLatin1(name) : QString::number(static_cast<int>(value));
}

// Reads a member's name in its exact letter case, or a number.
template <class Enum>
std::optional<Enum> ParseEnum(QStringView text) {
  text = text.trimmed();
  const QMetaEnum members = QMetaEnum::fromType<Enum>();
  for (int i = 0; i < members.keyCount(); ++i) {
    if (text == QLatin1String(members.key(i))) return static_cast<Enum>(members.value(i));
  }
  bool isNumber = false;
  const int number = text.toInt(&isNumber);
  return isNumber ? std::optional(static_cast<Enum>(number)) : std::nullopt;
}

}  // namespace engine
