/*
 * Finds the file behind a name without suffix, either among the built-in resources or in a bundle.
 * Load asks LoadAssetBundle, which returns an already opened bundle or opens it from PathOf, and
 * then FirstFile tries the suffixes of the asset's kind. Without a bundle or a matching file, the
 * address is empty.
 */
#include "services/asset_bundle_loader.h"

#include <algorithm>
#include <vector>

#include "engine/resources.h"
#include "engine/runtime.h"

namespace services {
namespace {

std::vector<const char*> SuffixesOf(AssetKind kind) {
  switch (kind) {
    // The order counts: where both files exist, the .svg wins.
    case AssetKind::Picture: return {".svg", ".png"};
    case AssetKind::Template: return {".qml"};
    case AssetKind::Audio: return {".ogg"};
    case AssetKind::Text: return {".csv"};
  }
  return {};
}

QUrl FirstFile(const QString& name, AssetKind kind, auto find) {
  for (const char* suffix : SuffixesOf(kind)) {
    if (QUrl found = find(name + suffix); !found.isEmpty()) return found;
  }
  return {};
}

}  // namespace

QUrl LoadBuiltIn(const QString& path, AssetKind kind) {
  return FirstFile(path, kind, [](const QString& file) { return engine::FindResource(file); });
}

QString AssetBundleLoader::PathOf(const QString& name) { return engine::DataDir() + "/AssetData/" + name; }

const engine::Bundle* AssetBundleLoader::LoadAssetBundle(const QString& name) {
  const int index = GetCurrentBundleIndex(name);
  // The list of opened bundles owns the object, so the pointer must not be kept past
  // UnLoadAssetBundle.
  return index >= 0 ? engine::OpenedBundles()[index].get() : engine::OpenBundle(name, PathOf(name));
}

int AssetBundleLoader::GetCurrentBundleIndex(const QString& name) {
  const auto& opened = engine::OpenedBundles();
  const auto found = std::ranges::find(opened, name, &engine::Bundle::name);
  return found == opened.end() ? -1 : static_cast<int>(found - opened.begin());
}

void AssetBundleLoader::UnLoadAssetBundle(const QString& name) { engine::CloseBundle(name); }

QUrl AssetBundleLoader::Load(const QString& bundleName, const QString& name, AssetKind kind) {
  const engine::Bundle* bundle = LoadAssetBundle(bundleName);
  if (!bundle) return {};
  return FirstFile(name, kind, [bundle](const QString& file) { return bundle->Find(file); });
}

}  // namespace services
