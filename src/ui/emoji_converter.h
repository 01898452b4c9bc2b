// Finds the emoji of the emoji table in a text, so that their pictures can be laid over blanks. Every styled text
// runs through it.
#pragma once

#include "engine/view/styled_text.h"

namespace ui {

class EmojiConverter : public view::Lettering {
 public:
  static constexpr int DefaultFontSize = 50;
  static constexpr int DefaultHeightWidth = 53;
  static constexpr QChar emSpace{0x2001};

  std::vector<view::EmojiPlace> ParseEmoji(QString& text) override;
  int EmojiSize(int fontSize) override { return DefaultHeightWidth * fontSize / DefaultFontSize; }
  bool IsSimplifiedChinese() override;
};

}  // namespace ui
