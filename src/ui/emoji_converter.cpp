#include "ui/emoji_converter.h"

#include "core/player/player_controller.h"
#include "services/image_loader.h"

namespace ui {
namespace {

// Takes no room, and keeps the text as long as it was for the sake of its spans.
constexpr QChar kFiller{0x200B};
constexpr int kKeyLengths[] = {4, 2, 3, 1};

// The emoji font is the built-in set of pictures, so it stands in for the default one.
QUrl PictureOf(const QString& imageName) {
  const QUrl picture = services::ImageLoader::LoadEmojiImage(imageName);
  return picture.fileName().startsWith("Default.") ? QUrl() : picture;
}

}  // namespace

std::vector<view::EmojiPlace> EmojiConverter::ParseEmoji(QString& text) {
  std::vector<view::EmojiPlace> places;
  const auto* tables = tables::TableManager::Existing();
  for (int i = 0; tables && i < text.size(); ++i) {
    // Every emoji holds a character beyond ASCII among its first two.
    if (text[i].unicode() < 0x80 && (i + 1 == text.size() || text[i + 1].unicode() < 0x80)) continue;
    for (const int length : kKeyLengths) {
      const QString key = text.mid(i, length);
      const QString* imageName = key.size() == length ? tables->emojiAndUnicodeDictionary.find(key) : nullptr;
      if (!imageName) continue;
      places.push_back({i, key, PictureOf(*imageName)});
      text.replace(i, length, emSpace + QString(length - 1, kFiller));
      i += length - 1;
      break;
    }
  }
  return places;
}

bool EmojiConverter::IsSimplifiedChinese() {
  const auto* player = core::PlayerController::Existing();
  return player && player->CurrentLanguage() == tables::SystemLanguage::ChineseSimplified;
}

}  // namespace ui
