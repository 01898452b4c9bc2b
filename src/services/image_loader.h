// Pictures by name or id: the downloaded one, else the built-in one, else the default of its folder.
#pragma once

#include <QString>
#include <QUrl>

namespace core {
class PostData;
}
namespace tables {
struct DailyQuestRewardStruct;
}

namespace services {

class ImageLoader {
 public:
  static QUrl LoadEmojiImage(const QString& fileName);

  // Rune icons are never downloaded.
  static QUrl LoadRuneImageByFilename(const QString& filename);
  static QUrl GetRuneImageByID(int id);

  static QUrl GetAvatarByID(int id);
  // A game mode's avatar. A miss is logged and yields an empty address.
  static QUrl GetAvatarByName(const QString& name);
  // Empty for a post without a picture, and, with a log, for one whose picture is missing.
  static QUrl LoadPostImage(const core::PostData& post);

  static QUrl LoadEquipmentImage(int id);
  static QUrl LoadEquipmentImageByName(const QString& fileName);
  static QUrl LoadItemImage(int id);
  static QUrl LoadItemImageByName(const QString& name);
  // The item, piece of equipment or rune of that name.
  static QUrl LoadRewardedImageByName(const QString& name);
  static QUrl LoadDailyRewardImage(const tables::DailyQuestRewardStruct& reward);

  static QUrl LoadMessageImage(const QString& name);
  static QUrl LoadBannerImage(const QString& name);
  static QUrl LoadShareStoryImage(const QString& name);
};

}  // namespace services
