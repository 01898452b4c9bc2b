// The markup of the game's texts: <color=#RRGGBB[AA]>, <size=N> and <b>, in any letter case. All else is plain text.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace engine {

struct TextSpan {
  int start = 0;
  int length = 0;
  std::optional<quint32> argb;
  int size = 0;  // 0 for the text's own
  bool bold = false;
};

struct StyledString {
  QString plain;
  std::vector<TextSpan> spans;  // in order, and only where a tag is open
};

StyledString ParseMarkup(QStringView text);

// Outside input, such as the player's name, made safe to put into any text: it is shown as typed, and never read as
// markup or as a format.
QString Literal(QString text);

// The start of `text` up to `plainLength` characters as the player reads them, with its open tags closed.
QString CutMarkup(QStringView text, int plainLength);

}  // namespace engine
