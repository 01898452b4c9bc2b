// Finds assets by name in the downloaded bundles. An asset is an address, empty for nothing.
#pragma once

#include <QString>
#include <QUrl>

#include "engine/bundles.h"

namespace services {

// Decides which files a name can stand for: .svg or .png, .qml, .ogg, .csv.
enum class AssetKind { Picture, Template, Audio, Text };

// The built-in asset at a path written without its suffix, as "Music/Click".
QUrl LoadBuiltIn(const QString& path, AssetKind kind);

class AssetBundleLoader {
 public:
  // Where a downloaded file of that name is kept.
  static QString PathOf(const QString& name);

  // Once opened, a bundle serves the rest of the run, even after a newer file has been downloaded.
  static const engine::Bundle* LoadAssetBundle(const QString& name);
  static int GetCurrentBundleIndex(const QString& name);
  static void UnLoadAssetBundle(const QString& name);

  static QUrl LoadMainUIFromBundle(const QString& name) { return Load("mainui", name, AssetKind::Picture); }
  static QUrl LoadNewsfeedFromBundle(const QString& name) { return Load("newsfeed", name, AssetKind::Picture); }
  static QUrl LoadShareStoryFromBundle(const QString& name) { return Load("ShareStory", name, AssetKind::Picture); }
  static QUrl LoadBattleSceneObjectFromBundle(const QString& name) {
    return Load("battlescene", name, AssetKind::Template);
  }
  static QUrl LoadEnemyFromBundle(const QString& name) { return Load("enemy", name, AssetKind::Template); }
  static QUrl LoadBEnemyFromBundle(const QString& name) { return Load("enemy", name, AssetKind::Template); }
  static QUrl LoadStoryPrefabFromBundle(const QString& name) { return Load("storypack", name, AssetKind::Template); }
  static QUrl LoadBannerFromBundle(const QString& name) { return Load("mainui", name, AssetKind::Template); }
  static QUrl LoadBattleSceneUIFromBundle(const QString& name) { return Load("ShareStory", name, AssetKind::Template); }
  static QUrl LoadMusicFromBundle(const QString& name) { return Load("audio", name, AssetKind::Audio); }
  static QUrl LoadCSVFromBundle(const QString& name) { return Load("csv", name, AssetKind::Text); }

 private:
  static QUrl Load(const QString& bundleName, const QString& name, AssetKind kind);
};

}  // namespace services
