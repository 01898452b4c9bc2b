/*
 * Turns the manifest at a given address into a list of outdated bundles, then fetches, checks and
 * stores bundles one at a time. StartLoadAssetManifest must finish first, because it leaves the
 * manifest's bytes in tempJsonData for StartLoadAsset to write at its end. For a bundle's address,
 * FindAddress either asks SolidStorageConnection directly or waits until GetAssetURIFromServer has
 * put a matching answer into RetrieveData.
 */
#include "services/asset_downloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "engine/bundles.h"
#include "engine/files.h"
#include "engine/http.h"
#include "engine/log.h"
#include "services/asset_bundle_loader.h"
#include "services/start_up.h"
#include "services/storage_connection.h"
#include "services/wait_for_response.h"

namespace services {
namespace {

constexpr int kDownloadFailedText = 214;
constexpr char kTransferError[] = "Error while Downloading Data: ";

void Fail(const QString& reason) {
  engine::LogInfo(reason);
  StartUp::Get().HandleDownloadFail(kDownloadFailedText);
}

// A missing or unreadable file yields empty bytes. For the manifest that means there is no old one
// to compare with, so all the bundles are listed.
QByteArray ReadSaved(const QString& name) {
  QFile file(AssetBundleLoader::PathOf(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the file whole or leaves it as it was.
bool save(const QByteArray& data, const QString& name) {
  const QString path = AssetBundleLoader::PathOf(name);
  const QString pathText = QString(path).replace('/', '\\');
  QDir().mkpath(QFileInfo(path).path());
  QString error;
  if (engine::WriteFileAtomically(path, data, &error)) {
    engine::LogInfo("Saved Data to: " + pathText);
    return true;
  }
  engine::LogWarning("Failed To Save Data to: " + pathText);
  engine::LogWarning("Error: " + error);
  return false;
}

}  // namespace

engine::Routine AssetDownloader::StartLoadAssetManifest(std::function<void(const BundleList&)> callback,
                                                        QString manifestUrl) {
  const engine::HttpRequest request(manifestUrl);
  while (!request.isDone()) co_await engine::NextFrame{};
  const engine::HttpResponse& response = request.response();
  if (response.failed()) co_return Fail(kTransferError + response.error);

  engine::LogInfo("Load Manifest Success : ");
  const std::optional<BundleManifest> serverData = BundleManifest::FromJson(response.body);
  if (!serverData) co_return Fail(kTransferError + QString("the answer is not a manifest"));
  CheckCRCCode(*serverData, BundleManifest::FromJson(ReadSaved(kManifestFile)));
  // Kept in memory until the bundles are stored. Written now, it would make old bundles look
  // current after an interrupted download.
  tempJsonData = response.body;
  engine::Call(callback, downloadDic);
}

void AssetDownloader::CheckCRCCode(const BundleManifest& serverData,
                                   const std::optional<BundleManifest>& oldServerData) {
  downloadDic.clear();
  for (size_t i = 0; i < BundleManifest::kEntries.size(); ++i) {
    const QString name = BundleManifest::kEntries[i].bundle;
    const bool isCurrent = oldServerData && oldServerData->crc[i] == serverData.crc[i];
    // Equal numbers are not enough: the saved file must also pass the check. With 5 saved and 7 on
    // the server, the bundle is listed without reading its file.
    if (!isCurrent || !engine::IsGenuineBundle(name, ReadSaved(name))) downloadDic.push_back(name);
  }
}

engine::Routine AssetDownloader::StartLoadAsset(engine::Callback callback, std::function<void(float)> progressCallback,
                                                BundleList bundles, bool isHosted) {
  StorageConnection::Get().RetrieveAssetEvent.Subscribe(owner_, [this](const auto& e) { GetAssetURIFromServer(e); });
  const int total = static_cast<int>(bundles.size());
  int downloadCounter = 0;
  for (const QString& name : bundles) {
    StartUp::Get().SetDownloadText(++downloadCounter, total);
    co_await FindAddress(name, isHosted);
    // The wait can end without an answer, so the optional is tested before its fields.
    if (!RetrieveData || RetrieveData->Code != 1 || RetrieveData->Uri.isEmpty()) {
      co_return Fail("Fail to Download something");
    }

    const engine::HttpRequest request(RetrieveData->Uri);
    while (!request.isDone()) co_await engine::NextFrame{};
    const engine::HttpResponse& response = request.response();
    if (response.failed()) co_return Fail(kTransferError + response.error);
    // Checked before saving, so a rejected body leaves the saved bundle untouched.
    if (!engine::IsGenuineBundle(name, response.body)) co_return Fail(kTransferError + name + " has a wrong signature");

    engine::LogInfo("Success");
    if (!save(response.body, name)) co_return Fail("Fail to Download something");
    // A share, not a running total: four bundles report 0.25 four times. An empty list skips the
    // loop, so total is not 0 here.
    engine::Call(progressCallback, 1.0f / total);
  }
  co_await engine::EndOfFrame{};
  // A failure before this point leaves the old manifest in place, so bundles whose numbers changed
  // are fetched again next time, even those already saved.
  if (!save(tempJsonData, kManifestFile)) co_return Fail("Fail to Download something");
  engine::Call(callback);
}

engine::Routine AssetDownloader::FindAddress(QString name, bool isHosted) {
  // A leftover answer would end the wait at once and give this bundle the previous one's address.
  RetrieveData.reset();
  if (!isHosted) {
    RetrieveData = {SolidStorageConnection::Get().RetrieveAssetUri(name), 1, "Retrieve version: SUCCESS!"};
    co_return;
  }
  // Set before the request, so that an answer raised during the call is recognised.
  awaitedBundle_ = name;
  StorageConnection::Get().RetrieveAsset(name);
  engine::LogInfo("Start to retrieve : " + name);
  const std::function<bool()> hasArrived = [this] { return RetrieveData.has_value(); };
  co_await WaitForResponse(hasArrived);
  awaitedBundle_.clear();
}

void AssetDownloader::GetAssetURIFromServer(const RetrieveUriEventArgs& e) {
  // A success must carry the awaited name: a late answer for audio is dropped while enemy is
  // awaited. A failure is accepted whatever its name, provided some bundle is awaited.
  const bool isAwaited = e.Code == 1 ? e.Filename == awaitedBundle_ : !awaitedBundle_.isEmpty();
  if (isAwaited) RetrieveData = e;
}

}  // namespace services
