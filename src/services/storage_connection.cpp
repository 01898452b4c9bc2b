/*
 * Finds the addresses of the downloadable files in two ways. StorageConnection asks the hosted
 * file store and hands the answer to listeners through an event, while SolidStorageConnection
 * joins strings and returns at once. Both build on PublishedPath, so one layout of files serves
 * both roots. Init has to come first for the file store, since it sets the root that requests
 * start from.
 */
#include "services/storage_connection.h"

#include "engine/log.h"
#include "engine/settings.h"
#include "platform/device.h"
#include "services/bundle_manifest.h"
#include "services/start_up.h"

namespace services {
namespace {

// A failed reply fills in the message alone; the address, the code and the file name keep their
// defaults.
RetrieveUriEventArgs ResultOf(const platform::Reply<QUrl>& reply, const QString& request, const QString& filename) {
  const RetrieveUriEventArgs result = reply.completed()
                                          ? RetrieveUriEventArgs{reply.value, 1, request + ": SUCCESS!", filename}
                                          : RetrieveUriEventArgs{.Message = request + ": FAIL"};
  engine::LogInfo(result.Message);
  return result;
}

QString WebRoot() { return engine::Setting("WebRoot"); }

}  // namespace

// With a version name of 1.2, the file a.txt gives "Android/1.2/a.txt", so each version reads its
// own folder.
QString PublishedPath(const QString& filename) { return QString("Android/") + platform::kVersionName + '/' + filename; }

void StorageConnection::Init() {
  rootRef = QUrl(engine::Setting("FileStoreRoot"));
  isInit = true;
}

void StorageConnection::RetrieveVersion() {
  if (!isInit) {
    engine::LogInfo("Fire a RetrieveVersion call FAIL! Skip Load Asset");
    StartUp::Get().EndOfDownloadAsset();
    return;
  }
  RequestAddress(kManifestFile,
                 [this](const auto& reply) { RetrieveVersionEvent.Raise(ResultOf(reply, "Retrieve version", "")); });
  engine::LogInfo("Fire a RetrieveVersion call successfully!");
}

void StorageConnection::RetrieveAsset(const QString& filename) {
  if (!isInit) {
    engine::LogInfo("Fire a RetrieveAsset call FAIL!");
    return;
  }
  RequestAddress(filename, [this, filename](const auto& reply) {
    RetrieveAssetEvent.Raise(ResultOf(reply, "Retrieve asset", filename));
  });
  engine::LogInfo("Fire a RetrieveAsset call successfully!");
}

// Addresses are asked for one at a time, so whoever asked for an earlier one has given up on it. A failure carries no
// file name, and a late one would otherwise be taken for the answer to the request after it.
void StorageConnection::RequestAddress(const QString& filename, platform::OnReply<QUrl> done) {
  // The number is taken when the request is made and compared when the reply comes. If request 2
  // starts while 1 is open, the reply to 1 finds latestRequest_ at 2 and is dropped without an
  // event. Manifest and bundles share this counter, so asking for either silences the other.
  const auto ifStillAwaited = [this, request = ++latestRequest_, done](const platform::Reply<QUrl>& reply) {
    if (request == latestRequest_) done(reply);
  };
  platform::TheFileStore().RequestDownloadAddress(rootRef, PublishedPath(filename), Guard(ifStillAwaited));
}

// Lies outside the version folders, so that an older app still finds it. The parts are joined as
// they are, so the setting "WebRoot" must end with a slash.
QString SolidStorageConnection::RetrieveLatestVersionUri() const { return WebRoot() + "Android/latestversion.txt"; }

QString SolidStorageConnection::RetrieveManifestUri() const { return RetrieveAssetUri(kManifestFile); }

QString SolidStorageConnection::RetrieveAssetUri(const QString& filename) const {
  return WebRoot() + PublishedPath(filename);
}

}  // namespace services
