/*
 * Looks up an asset by name in a bundle, then among the built-in files, with a Lookup value
 * describing where and how. The loaders pass theirs to Load, which adds the error log and the
 * optional default to the silent search in Find. HasStateSelectScene calls Find directly, so
 * asking whether a scene exists logs no error from here.
 */
#include "services/resource_loader.h"

#include "engine/log.h"
#include "engine/resources.h"
#include "services/asset_bundle_loader.h"

namespace services {
namespace {

// The preset values fit a template without a fallback, so a loader states just what differs.
struct Lookup {
  QUrl (*fromBundle)(const QString& name);
  const char* folder;
  AssetKind kind = AssetKind::Template;
  const char* missLog = "Scene Object not found : ";
  // Null means that a miss yields an empty address.
  const char* defaultName = nullptr;
};

// Shared by the loader and the existence test, so that both search the same places.
constexpr Lookup kStageScenes{AssetBundleLoader::LoadBattleSceneObjectFromBundle, "Prefabs/StageScene/"};

QUrl Find(const QString& name, const Lookup& lookup) {
  const QUrl asset = lookup.fromBundle(name);
  return asset.isEmpty() ? LoadBuiltIn(lookup.folder + name, lookup.kind) : asset;
}

QUrl Load(const QString& name, const Lookup& lookup) {
  const QUrl asset = Find(name, lookup);
  if (!asset.isEmpty()) return asset;
  engine::LogError(lookup.missLog + name);
  // The default comes from the built-in files alone; the bundle is not asked for it. The miss has
  // been logged by then, even when a default exists.
  return lookup.defaultName ? LoadBuiltIn(QString(lookup.folder) + lookup.defaultName, lookup.kind) : QUrl();
}

}  // namespace

QUrl ResourceLoader::LoadBattleScene(const QString& name) {
  return Load(name, {AssetBundleLoader::LoadBattleSceneObjectFromBundle, "Prefabs/BattleScene/"});
}

QUrl ResourceLoader::LoadBattleSceneUI(const QString& name) {
  return Load(name, {.fromBundle = AssetBundleLoader::LoadBattleSceneUIFromBundle,
                     .folder = "Prefabs/ShareStoryBackground/",
                     .defaultName = "Default"});
}

QUrl ResourceLoader::LoadBattleEventObject(const QString& name) {
  return Load(name, {.fromBundle = AssetBundleLoader::LoadBattleSceneObjectFromBundle,
                     .folder = "Prefabs/EventObject/",
                     .missLog = "BattleEvent Object not found : "});
}

// Forest becomes StageScene_Forest in both the bundle and the folder. HasStateSelectScene must use
// the same prefix.
QUrl ResourceLoader::LoadStateSelectScene(const QString& name) { return Load("StageScene_" + name, kStageScenes); }

bool ResourceLoader::HasStateSelectScene(const QString& name) {
  return !Find("StageScene_" + name, kStageScenes).isEmpty();
}

QUrl ResourceLoader::LoadEnemy(const QString& name) {
  return Load(name, {AssetBundleLoader::LoadEnemyFromBundle, "Prefabs/EnemyPrefab/"});
}

QUrl ResourceLoader::LoadAudio(const QString& name) {
  return Load(name, {AssetBundleLoader::LoadMusicFromBundle, "Music/", AssetKind::Audio});
}

QUrl ResourceLoader::LoadStory(const QString& name) {
  return Load(name, {.fromBundle = AssetBundleLoader::LoadStoryPrefabFromBundle,
                     .folder = "Prefabs/StoryPrefab/",
                     .defaultName = "Story_Default"});
}

std::optional<QString> ResourceLoader::LoadCSV(const QString& name) {
  const QUrl file = Load(name, {AssetBundleLoader::LoadCSVFromBundle, "CSV/", AssetKind::Text, "CSV not found : "});
  // A miss and an unreadable file both end as nullopt, and an empty address is not passed to
  // ReadAsset.
  const std::optional<QByteArray> bytes = file.isEmpty() ? std::nullopt : engine::ReadAsset(file);
  if (!bytes) return std::nullopt;
  return QString::fromUtf8(*bytes);
}

}  // namespace services
