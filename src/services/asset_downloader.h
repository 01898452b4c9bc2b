// Brings the bundles on the device up to date: compares the server's manifest with the saved one, fetches what
// differs, and saves the manifest last. Every failure ends in StartUp::HandleDownloadFail instead of the callback.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "engine/callback.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "services/bundle_manifest.h"
#include "services/cloud_results.h"

namespace services {

class AssetDownloader {
 public:
  using BundleList = std::vector<QString>;

  // `owner` holds the downloader and runs its routines.
  explicit AssetDownloader(engine::Component& owner) : owner_(owner) {}

  engine::Routine StartLoadAssetManifest(std::function<void(const BundleList&)> callback, QString manifestUrl);
  // `progressCallback` receives each finished bundle's share of the whole.
  engine::Routine StartLoadAsset(engine::Callback callback, std::function<void(float)> progressCallback,
                                 BundleList bundles, bool isHosted);

  BundleList downloadDic;

 private:
  void CheckCRCCode(const BundleManifest& serverData, const std::optional<BundleManifest>& oldServerData);
  // Leaves the answer, if there is one, in `RetrieveData`.
  engine::Routine FindAddress(QString name, bool isHosted);
  void GetAssetURIFromServer(const RetrieveUriEventArgs& e);

  engine::Component& owner_;
  QString awaitedBundle_;
  std::optional<RetrieveUriEventArgs> RetrieveData;
  QByteArray tempJsonData;
};

}  // namespace services
