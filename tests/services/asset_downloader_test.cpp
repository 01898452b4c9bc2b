/*
 * Fetches bundles from a local web server or the file store and checks what is listed, saved and
 * reported. Compare runs the manifest routine, which leaves its list in downloader.downloadDic,
 * and Download fetches what stands there; so Compare comes first unless a test fills the list
 * itself. Failures are read from startUp.dialogs, which the tests empty between rounds to see
 * exactly one new entry for each failure.
 */
#include "services/asset_downloader.h"

#include <QDir>
#include <QFile>

#include "services/asset_bundle_loader.h"
#include "services/resource_loader.h"
#include "services/services_test.h"
#include "services/storage_connection.h"
#include "services/web_downloader.h"
#include "support/files.h"
#include "support/publisher.h"
#include "support/web_server.h"

namespace services {
namespace {

using test::ReadFile;
using test::WebServer;
using test::WriteFile;

// The order counts, because the listed names are compared as one joined text. Shorter lists keep
// it too, as in "audio enemy csv".
constexpr char kAllBundles[] = "audio battlescene enemy mainui newsfeed storypack csv";

class DownloadTest : public ServicesTest {
 protected:
  // The bundles that the manifest comparison lists, or "failed".
  QString Compare(const QString& url = SolidStorageConnection::Get().RetrieveManifestUri()) {
    // This stays when the routine never calls back. An empty text means something else: the
    // comparison worked and found nothing to fetch.
    QString listed = "failed";
    controller.StartRoutine(downloader.StartLoadAssetManifest(
        [&](const auto& list) { listed = QStringList(list.begin(), list.end()).join(' '); }, url));
    engine::RunFrames(2);
    return listed;
  }

  // Whether the download of the listed bundles has reported its end within a second.
  bool Download(bool isHosted = false) {
    finished = false;
    progress = 0;
    // The progress callback receives shares and not totals, so they are summed and must come to 1.
    // The end is noted in a member, so a download that ends after this function has returned can
    // still be seen.
    controller.StartRoutine(downloader.StartLoadAsset(
        [this] { finished = true; }, [this](float share) { progress += share; }, downloader.downloadDic, isHosted));
    engine::RunSeconds(1);
    return finished;
  }

  // Signing in has to come before RetrieveVersion, which otherwise skips the asset step and raises
  // no address. The manifest address then arrives by event.
  void CompareWithTheFileStore() {
    publisher.PublishToFileStore();
    SignIn();
    QUrl address;
    StorageConnection::Get().RetrieveVersionEvent.Subscribe(controller, [&](const auto& e) { address = e.Uri; });
    StorageConnection::Get().RetrieveVersion();
    engine::RunFrames(1);
    ASSERT_EQ(Compare(address.toString()), kAllBundles);
  }

  static QString Saved(const QString& name) { return AssetBundleLoader::PathOf(name); }

  WebServer server;
  // Members are built in the order of their declaration: the first publication needs both the
  // server's folder and the publisher.
  test::Publisher publisher;
  const QString published = publisher.PublishTo(server.folder());
  AssetDownloader downloader{controller};
  bool finished = false;
  float progress = 0;
};

TEST_F(DownloadTest, OnlyWhatChangedOrIsMissingOrDamagedIsFetchedAgain) {
  EXPECT_EQ(Compare(), kAllBundles);
  EXPECT_TRUE(Download());
  EXPECT_NEAR(progress, 1, 1e-5);
  EXPECT_EQ(server.requests()[0], "Android/2.4.0/JsonManifest.json");
  EXPECT_EQ(ReadFile(Saved(kManifestFile)), ReadFile(published + "/JsonManifest.json"));
  EXPECT_EQ(Compare(), "");

  // Each of three bundles gets its own reason to be fetched: csv has new content on the server,
  // enemy is missing and audio is one byte short.
  publisher.Add("csv", "Item.csv", "new items");
  publisher.PublishTo(server.folder());
  QFile::remove(Saved("enemy"));
  WriteFile(Saved("audio"), ReadFile(Saved("audio")).chopped(1));
  startUp.counts.clear();
  EXPECT_EQ(Compare(), "audio enemy csv");
  EXPECT_TRUE(Download());
  EXPECT_EQ(startUp.counts.join(' '), "1/3 2/3 3/3");
  EXPECT_EQ(ResourceLoader::LoadCSV("Item"), "new items");
  EXPECT_TRUE(startUp.dialogs.empty());

  // Without a readable saved manifest nothing counts as up to date, although the bundles
  // themselves are intact.
  WriteFile(Saved(kManifestFile), "{ unreadable");
  EXPECT_EQ(Compare(), kAllBundles);
}

TEST_F(DownloadTest, AnAnswerThatIsNoManifestOpensTheDialog) {
  // The last value, 4294967296, is one more than 32 bits can hold. The 4294967295 tried after the
  // loop just fits and is accepted.
  for (const char* body :
       {"", "<html>", "[1]", R"({"csvCRC": "x"})", R"({"csvCRC": -1})", R"({"csvCRC": 4294967296})"}) {
    WriteFile(published + "/JsonManifest.json", body);
    EXPECT_EQ(Compare(), "failed") << body;
    EXPECT_EQ(std::exchange(startUp.dialogs, {}), std::vector{214});
  }
  WriteFile(published + "/JsonManifest.json", R"({"csvCRC": 4294967295, "other": "ignored"})");
  EXPECT_EQ(Compare(), kAllBundles);
  server.SetFault(kManifestFile, WebServer::Fault::NotFound);
  EXPECT_EQ(Compare(), "failed");
}

TEST_F(DownloadTest, AFailedBundleOpensTheDialogOnceAndLosesNothing) {
  Compare();
  Download();
  const QByteArray oldManifest = ReadFile(Saved(kManifestFile));
  const QByteArray oldEnemy = ReadFile(Saved("enemy"));
  for (const char* bundle : {"audio", "enemy", "csv"}) publisher.Add(bundle, "New.qml", "Item {}");
  publisher.PublishTo(server.folder());
  const QString enemy = published + "/enemy";
  const QByteArray newEnemy = ReadFile(enemy);

  // The manifest stays as published, so the changed files no longer match it. "Evil" is as long as
  // "Item", so that replacement leaves the size alone, and the csv bundle is properly published
  // but stands under the wrong name.
  const std::pair<const char*, engine::Callback> mishaps[] = {
      {"404", [&] { server.SetFault("enemy", WebServer::Fault::NotFound); }},
      {"cut off", [&] { server.SetFault("enemy", WebServer::Fault::CutOff); }},
      {"tampered", [&] { WriteFile(enemy, QByteArray(newEnemy).replace("Item", "Evil")); }},
      {"another bundle", [&] { WriteFile(enemy, ReadFile(published + "/csv")); }},
      {"empty", [&] { WriteFile(enemy, ""); }},
  };
  for (const auto& [name, mishap] : mishaps) {
    SCOPED_TRACE(name);
    mishap();
    // All three are listed in every round, so a failed download does not mark the bundles around
    // the broken one as done.
    EXPECT_EQ(Compare(), "audio enemy csv");
    EXPECT_FALSE(Download());
    EXPECT_EQ(std::exchange(startUp.dialogs, {}), std::vector{214});
    EXPECT_EQ(ReadFile(Saved("enemy")), oldEnemy);
    EXPECT_EQ(ReadFile(Saved(kManifestFile)), oldManifest);
    // Both kinds of mishap are undone here, whichever was used, so that the next round meets only
    // its own.
    server.SetFault("enemy", WebServer::Fault::None);
    WriteFile(enemy, newEnemy);
  }
  EXPECT_TRUE(Download());
  EXPECT_EQ(ReadFile(Saved("enemy")), newEnemy);
}

TEST_F(DownloadTest, AFileThatCannotBeWrittenFailsTheDownload) {
  for (const char* blocked : {"enemy", kManifestFile}) {
    SCOPED_TRACE(blocked);
    // A folder at the target path keeps a file from being written there. It is removed after each
    // round, so the second round blocks the manifest alone.
    QDir().mkpath(Saved(blocked));
    EXPECT_EQ(Compare(), kAllBundles);
    EXPECT_FALSE(Download());
    EXPECT_EQ(std::exchange(startUp.dialogs, {}), std::vector{214});
    QDir().rmdir(Saved(blocked));
  }
}

TEST_F(DownloadTest, ASignedInPlayerDownloadsFromTheFileStore) {
  StorageConnection::Get().RetrieveVersion();
  EXPECT_EQ(startUp.skippedAssetSteps, 1) << "not signed in yet";

  CompareWithTheFileStore();
  SetFault(Request::DownloadAddress, Fault::Cancel);
  EXPECT_FALSE(Download(/*isHosted=*/true));
  EXPECT_EQ(startUp.dialogs, std::vector{214});
  SetFault(Request::DownloadAddress, Fault::None);
  EXPECT_TRUE(Download(/*isHosted=*/true));
  // This has to be asked before the last Compare, whose default address is the web server and
  // would add a request.
  EXPECT_TRUE(server.requests().isEmpty());
  EXPECT_EQ(Compare(), "");
}

TEST_F(DownloadTest, ALateAddressIsNotTakenForTheNextBundle) {
  CompareWithTheFileStore();
  // Late replies are held back until ReleaseLateReplies. Both downloads are waited out completely,
  // so each gives up with one dialog while its reply is still pending.
  SetFault(Request::DownloadAddress, Fault::Late);
  for (const char* abandoned : {"audio", "never published"}) {
    downloader.downloadDic = {abandoned};
    Download(/*isHosted=*/true);
    engine::RunSeconds(kWholeWait);
  }
  EXPECT_EQ(std::exchange(startUp.dialogs, {}), (std::vector{214, 214}));

  downloader.downloadDic = {"csv"};
  EXPECT_FALSE(Download(/*isHosted=*/true));
  // The csv download is waiting for its address when one for audio arrives. It must ignore that,
  // and also the older replies released next, and finish with its own.
  StorageConnection::Get().RetrieveAssetEvent.Raise({QUrl::fromLocalFile(published + "/audio"), 1, "", "audio"});
  engine::RunSeconds(1);
  ReleaseLateReplies();
  engine::RunSeconds(1);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(startUp.dialogs.empty());
}

TEST_F(DownloadTest, TheVersionFileYieldsItsTextOrNothing) {
  const auto fetch = [this] {
    // The starting value differs from a reported failure, which is false with an empty text, so a
    // callback that never runs fails the test.
    std::pair<bool, QString> answer{true, "no answer"};
    controller.StartRoutine(WebDownloader::RetrieveVersion(SolidStorageConnection::Get().RetrieveLatestVersionUri(),
                                                           [&](bool ok, const QString& text) {
                                                             answer = {ok, text};
                                                           }));
    engine::RunFrames(2);
    return answer;
  };
  EXPECT_THAT(fetch(), testing::Pair(false, ""));
  server.Put("Android/latestversion.txt", "20401");
  EXPECT_THAT(fetch(), testing::Pair(true, "20401"));
}

}  // namespace
}  // namespace services
