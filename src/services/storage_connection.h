// Where the downloadable assets are: in the hosted file store for a signed-in player, below a fixed web root otherwise.
#pragma once

#include <QString>

#include "engine/singleton.h"
#include "platform/hosted.h"
#include "services/cloud_results.h"
#include "services/event.h"

namespace services {

// The path of one of this version's files, the same below both roots.
QString PublishedPath(const QString& filename);

// Download addresses of the file store, below the setting "FileStoreRoot".
class StorageConnection : public engine::Singleton<StorageConnection> {
 public:
  void Init();
  // The manifest's address. Before Init this ends the asset step through StartUp::EndOfDownloadAsset.
  void RetrieveVersion();
  // A bundle's address. Before Init no event follows.
  void RetrieveAsset(const QString& filename);

  Event<RetrieveUriEventArgs> RetrieveVersionEvent;
  Event<RetrieveUriEventArgs> RetrieveAssetEvent;

 private:
  void RequestAddress(const QString& filename, platform::OnReply<QUrl> done);

  QUrl rootRef;
  int latestRequest_ = 0;
  bool isInit = false;
};

// Plain addresses below the setting "WebRoot".
class SolidStorageConnection : public engine::Singleton<SolidStorageConnection> {
 public:
  QString RetrieveLatestVersionUri() const;
  QString RetrieveManifestUri() const;
  QString RetrieveAssetUri(const QString& filename) const;
};

}  // namespace services
