/*
 * Resolves a picture's name or table id to an address by trying sources in a fixed order. Loaders
 * that take an id first look up or compute a name, then share the helpers FirstOf, InFolder and
 * MainUIPicture, which differ in how much of that order they supply. No result is kept here
 * between calls, so a repeated request searches again.
 */
#include "services/image_loader.h"

#include <initializer_list>

#include "core/record/content_records.h"
#include "engine/log.h"
#include "services/asset_bundle_loader.h"
#include "tables/table_manager.h"

namespace services {
namespace {

constexpr char BattleCardUIRoot[] = "BattleUI/CardIcon/";
constexpr char EmojiImageRoot[] = "Emoji/";
constexpr char ItemImageRoot[] = "ItemIcon/";
constexpr char EquipmentImageRoot[] = "Equipment/";
constexpr char MessageImageRoot[] = "MessageImage/";
constexpr char AccountBannerImageRoot[] = "AccountBanner/";
constexpr char ShareStoryImageRoot[] = "ShareStory/";
constexpr char kDefault[] = "Default";

constexpr int kFirstViewer = 40000;
constexpr int kLastViewer = 49999;
constexpr int kViewerAvatars = 50;

// The downloaded picture, or else the first of the built-in ones that exists.
QUrl FirstOf(QUrl picture, std::initializer_list<QString> builtInPaths) {
  for (const QString& path : builtInPaths) {
    // Once a picture is found the remaining paths are not tried, so their order is their priority.
    if (picture.isEmpty()) picture = LoadBuiltIn(path, AssetKind::Picture);
  }
  return picture;
}

QUrl InFolder(const QString& root, const QString& name, const QUrl& downloaded) {
  return FirstOf(downloaded, {root + name, root + kDefault});
}

QUrl MainUIPicture(const QString& root, const QString& name) {
  // The bundle is asked for the bare name without the folder, so one name used in two folders
  // finds the same downloaded picture.
  return InFolder(root, name, AssetBundleLoader::LoadMainUIFromBundle(name));
}

}  // namespace

QUrl ImageLoader::LoadEmojiImage(const QString& fileName) { return MainUIPicture(EmojiImageRoot, fileName); }

// The empty address stands for no download, so the search starts with the built-in pictures.
QUrl ImageLoader::LoadRuneImageByFilename(const QString& filename) { return InFolder(BattleCardUIRoot, filename, {}); }

QUrl ImageLoader::GetRuneImageByID(int id) {
  const auto* card = tables::Tables()._PlayerActionCardTable.find(id);
  // An unknown id is logged and then falls back to the default card icon.
  if (!card) engine::LogError("ActionCard is not exist , ID: " + QString::number(id));
  return LoadRuneImageByFilename(card ? card->RuneImage : kDefault);
}

QUrl ImageLoader::GetAvatarByID(int id) {
  const bool isViewer = id >= kFirstViewer && id <= kLastViewer;
  // Viewer ids share 50 avatars: 40123 gives 123, then 23, and so Avatar40023. Other ids keep
  // their number, so 7 gives Avatar7.
  const QString name = "Avatar" + QString::number(isViewer ? kFirstViewer + id % 1000 % kViewerAvatars : id);
  return FirstOf(AssetBundleLoader::LoadMainUIFromBundle(name), {"AvatarIcon/" + name, "AvatarIcon/Avatar00"});
}

QUrl ImageLoader::GetAvatarByName(const QString& name) {
  // The built-in file has the prefix Mode_, while the bundle is asked for the plain name. No
  // default is listed, so a miss stays empty and can be logged.
  const QUrl avatar = FirstOf(AssetBundleLoader::LoadMainUIFromBundle(name), {"AvatarIcon/Mode_" + name});
  if (avatar.isEmpty()) engine::LogError("Icon not exist in Avatar ID:" + name);
  return avatar;
}

QUrl ImageLoader::LoadPostImage(const core::PostData& post) {
  const QString name = post.ImageName();
  // Returns before the lookup, so a post without a picture logs no error.
  if (name.isEmpty()) return {};
  const QUrl picture = FirstOf(AssetBundleLoader::LoadNewsfeedFromBundle(name), {"NewsfeedPicture/" + name});
  if (picture.isEmpty()) {
    engine::LogError("picture not exist in Newsfeed ID:" + QString::number(post.ID) + " Name:  " + name);
  }
  return picture;
}

QUrl ImageLoader::LoadEquipmentImage(int id) {
  // The id must be in the table; there is no fallback for an unknown one as in GetRuneImageByID.
  return LoadEquipmentImageByName(tables::Tables()._EquipmentTable.at(id).ImageName);
}

QUrl ImageLoader::LoadEquipmentImageByName(const QString& fileName) {
  return MainUIPicture(EquipmentImageRoot, fileName);
}

QUrl ImageLoader::LoadItemImage(int id) { return LoadItemImageByName(tables::Tables()._ItemTable.at(id).ImageName); }

QUrl ImageLoader::LoadItemImageByName(const QString& name) { return MainUIPicture(ItemImageRoot, name); }

QUrl ImageLoader::LoadRewardedImageByName(const QString& name) {
  // The name does not tell its kind, so the item, equipment and card folders are tried in that
  // order, and a name found in two of them gives the earlier one. The last path needs its QString
  // because two character arrays cannot be added.
  return FirstOf(
      AssetBundleLoader::LoadMainUIFromBundle(name),
      {ItemImageRoot + name, EquipmentImageRoot + name, BattleCardUIRoot + name, QString(ItemImageRoot) + kDefault});
}

QUrl ImageLoader::LoadDailyRewardImage(const tables::DailyQuestRewardStruct& reward) {
  switch (reward.Type) {
    // A coin reward has one fixed picture and ignores TargetID.
    case tables::DailyQuestRewardType::Coin: return LoadItemImageByName("Item_Coin");
    case tables::DailyQuestRewardType::Item: return LoadItemImage(reward.TargetID);
    case tables::DailyQuestRewardType::Equipment: return LoadEquipmentImage(reward.TargetID);
    default: return InFolder(ItemImageRoot, kDefault, {});
  }
}

QUrl ImageLoader::LoadMessageImage(const QString& name) { return MainUIPicture(MessageImageRoot, name); }

QUrl ImageLoader::LoadBannerImage(const QString& name) { return MainUIPicture(AccountBannerImageRoot, name); }

QUrl ImageLoader::LoadShareStoryImage(const QString& name) {
  return InFolder(ShareStoryImageRoot, name, AssetBundleLoader::LoadShareStoryFromBundle(name));
}

}  // namespace services
