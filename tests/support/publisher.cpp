/*
 * Collects assets in a temporary folder with one subfolder per bundle, and packs them with the
 * secret key whose public half the constructor puts into the game's settings.
 */
#include "support/publisher.h"

#include "pack/packer.h"
#include "platform/stand_ins.h"
#include "services/asset_bundle_loader.h"
#include "services/storage_connection.h"
#include "support/files.h"

namespace test {

Publisher::Publisher() { OverrideSetting("BundlePublicKey", keys_.publicKey); }

void Publisher::Add(const QString& bundle, const QString& fileName, const QByteArray& content) const {
  WriteFile(source_.filePath(bundle + '/' + fileName), content);
}

QString Publisher::PublishTo(const QString& root) const {
  const QString folder = root + '/' + services::PublishedPath("").chopped(1);
  pack::PackAll(source_.path(), folder, keys_.secretKey);
  return folder;
}

QString Publisher::PublishToFileStore() const { return PublishTo(platform::stand_ins::FileStoreFolder() + "/Assets"); }

// Skips the manifest and the other bundles: the packed file goes straight to the path where the
// loader looks for this bundle.
void Publisher::Install(const QString& bundle) const {
  WriteFile(services::AssetBundleLoader::PathOf(bundle),
            pack::PackBundle(bundle, source_.filePath(bundle), keys_.secretKey));
}

}  // namespace test
