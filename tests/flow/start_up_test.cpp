/*
 * Takes the game from launch to the login page under good and bad conditions: no network, silent
 * or failing services, differing cloud records, unreadable saves and broken downloads. Faults and
 * published values are set between Launch and Reaches, ahead of the requests they concern. The
 * login page records progress codes, choices and failures, which the tests compare. DownloadTest
 * adds a publisher whose bundles reach the game through the file store or a web server.
 */
#include <QFile>

#include "flow_test.h"
#include "platform/device.h"
#include "platform/hosted.h"
#include "platform/stand_ins.h"
#include "services/asset_bundle_loader.h"
#include "services/storage_connection.h"
#include "support/files.h"
#include "support/publisher.h"
#include "support/web_server.h"

namespace flow {
namespace {

using platform::Fault;
using platform::Request;
using platform::stand_ins::RequestCount;
using platform::stand_ins::SetFault;
using testing::ElementsAre;
using testing::IsEmpty;

// Seconds for Reaches, in place of its usual 10, where a start may first have to give up on the
// database.
constexpr int kPastTheDatabaseWait = 130;

class StartUpTest : public FlowTest {
 protected:
  // With this answer stored, a start does not stop to ask about signing in. The test of that
  // question deletes the key first.
  StartUpTest() { engine::Prefs().SetString("playservice", "True"); }

  // Belongs to the running game, so it must be fetched anew after each launch and not be called
  // without one.
  test::LoginPage& Login() { return game->login; }
  bool Shown(const QString& code) { return Login().progressCodes.contains(code); }

  // The two seconds give the cloud time to take the record.
  void SaveEverywhere(int coins) {
    Record().Coin = coins;
    Game().SetCloudSaveFlag();
    engine::RunSeconds(2);
  }

  // Leaves the device with a record of 111 coins, and the cloud with a later one of 222.
  void LetTheCloudGetAhead() {
    Launch();
    LogIn();
    SaveEverywhere(111);
    // The saved text with 111 coins is put back after the cloud has received 222, which leaves the
    // device behind.
    const QString older = engine::Prefs().GetString("Save");
    Record().isDownloadAsset = true;
    SaveEverywhere(222);
    engine::Prefs().SetString("Save", older);
  }
};

TEST_F(StartUpTest, WithoutNetworkNoServiceIsAsked) {
  PlayOffline();
  // The whole list is compared, so one further step on the way would fail the test.
  EXPECT_THAT(Login().progressCodes, ElementsAre("IN-", "NI-NoNet"));
  EXPECT_EQ(RequestCount(Request::ReadValue) + RequestCount(Request::Update), 0);
}

TEST_F(StartUpTest, TheSignInQuestionIsAskedOnce) {
  engine::Prefs().DeleteKey("playservice");
  Launch();
  // The start stands still until the question is answered, so the login scene must not be reached.
  ASSERT_FALSE(Reaches(GameState::SceneLogin));
  Login().declineSignIn();
  ASSERT_TRUE(Reaches(GameState::SceneLogin));
  EXPECT_THAT(Login().progressCodes, ElementsAre("IN-", "FI-SU", "PL-Anony", "PL-SIANO", "PL-FIN", "PL-END : True",
                                                 "RV-FI : 0", "LO-AS", "LO-Skip", "LO-END", "LP-", "RSV- : 1"));
  EXPECT_EQ(engine::Prefs().GetString("DownloadAsset"), "False");

  Launch();
  // The refusal was stored: nobody answers this time, and the start still goes through with the
  // anonymous sign-in.
  EXPECT_TRUE(Reaches(GameState::SceneLogin));
  EXPECT_TRUE(Shown("PL-Anony"));
}

TEST_F(StartUpTest, OnlyAnOlderVersionStopsAtTheTip) {
  // An equal version and a value that is no number let the player in; one number higher stops at
  // the tip.
  const std::pair<QVariant, bool> cases[] = {
      {platform::kVersionCode, false}, {"soon", false}, {platform::kVersionCode + 1, true}};
  for (const auto& [latest, stops] : cases) {
    Launch();
    platform::stand_ins::PublishValue("latestversion", latest);
    EXPECT_EQ(Reaches(GameState::SceneLogin, kPastTheDatabaseWait), !stops);
    EXPECT_EQ(Login().showsVersionTip, stops);
  }
}

TEST_F(StartUpTest, WithoutTheHostedServicesTheVersionComesFromTheWeb) {
  test::WebServer server;
  server.Put("Android/latestversion.txt", "99999\n");
  Launch();
  SetFault(Request::StartUpCheck, Fault::Fail);
  EXPECT_FALSE(Reaches(GameState::SceneLogin));
  ExpectError("The hosted services cannot be used");
  // With the start-up check failed, the version file on the web decides; its 99999 is later than
  // this game's version.
  EXPECT_THAT(Login().progressCodes, ElementsAre("IN-", "FI-FA", "PL-END : False", "RV-CN : True"));
  EXPECT_TRUE(Login().showsVersionTip);
  EXPECT_EQ(server.requests().size(), 1);

  server.SetFault("latestversion.txt", test::WebServer::Fault::NotFound);
  Launch();
  // Now both sign-ins fail instead of the start-up check. The version file is missing too, and the
  // start goes on without an answer.
  SetFault(Request::GameServicesSignIn, Fault::Fail);
  SetFault(Request::AnonymousSignIn, Fault::Fail);
  EXPECT_TRUE(Reaches(GameState::SceneLogin));
  ExpectError("SignInAnonymouslyAsync");
  EXPECT_TRUE(Shown("RV-CN : False") && Shown("LO-CN-Skip"));
}

TEST_F(StartUpTest, ASilentDatabaseLeavesTheDevicesRecordAndItsLateAnswerDoesNothing) {
  LetTheCloudGetAhead();
  // The two requests are held back in separate starts, as either one alone could hold up the
  // login.
  for (Request request : {Request::ReadValue, Request::ReadLastEntry}) {
    Launch();
    SetFault(request, Fault::Late);
    ASSERT_TRUE(Reaches(GameState::SceneLogin, kPastTheDatabaseWait));
    // The answers come when the login page is already showing. They must not change the record,
    // show the page again or offer a choice.
    platform::stand_ins::ReleaseLateReplies();
    engine::RunSeconds(1);
    EXPECT_EQ(Record().Coin, 111);
    EXPECT_EQ(Login().timesShown, 1);
    EXPECT_FALSE(Login().remoteChoice);
  }
}

TEST_F(StartUpTest, ALostRecordComesBackFromTheCloudWithoutASecondKit) {
  LetTheCloudGetAhead();
  engine::Prefs().DeleteKey("Save");
  Launch();
  ASSERT_TRUE(Reaches(GameState::SceneLogin));
  // With no record on the device there is nothing to choose between, so the cloud's is taken
  // without a question.
  EXPECT_EQ(SaveSystem::LoadSave()->Coin, 222);
  LogIn();
  // Three cards are one starter kit; a second kit on top would change the cards the record came
  // with.
  EXPECT_EQ(Record().playerCharacter.CardPool.size(), 3);
  EXPECT_TRUE(SaveSystem::GetDownloadState());
  EXPECT_THAT(game->home.prompts, ElementsAre("DownloadHint"));
}

TEST_F(StartUpTest, OnlyALaterCloudRecordIsOffered) {
  LetTheCloudGetAhead();
  Launch();
  // The start waits for the player to choose between the two records.
  ASSERT_FALSE(Reaches(GameState::SceneLogin));
  ASSERT_TRUE(Login().remoteChoice);
  EXPECT_EQ(Login().localChoice->Coin, 111);
  Game().UseSaveAfterSelect(*Login().remoteChoice);
  LogIn();
  EXPECT_EQ(Record().Coin, 222);

  // Device and cloud now hold the same record, so the next start must not ask.
  SaveEverywhere(333);
  SaveSystem::SetDowloadState(false);
  Launch();
  ASSERT_TRUE(Reaches(GameState::SceneLogin));
  EXPECT_EQ(Record().Coin, 333);
}

TEST_F(StartUpTest, ACloudRecordThatCannotBeReadCountsAsNone) {
  LetTheCloudGetAhead();
  const QString entry = "saverecords/" + core::Player().UserID + "/latest/";
  const QString valid = SaveSystem::SerializeSaveData(Record());
  // A valid text with line breaks put in, one without its last character, and one that is no
  // record at all.
  for (const QString& text : {QString(valid).insert(4, "\r\n\r\n"), valid.chopped(1), QString("////")}) {
    Launch();
    // The large timestamp makes the cloud's entry the later one, so its unreadable text is the
    // only reason left to pass it over.
    platform::stand_ins::PublishValue(entry + "timestamp", 4000000000LL);
    platform::stand_ins::PublishValue(entry + "gamerecord", text);
    ASSERT_TRUE(Reaches(GameState::SceneLogin));
    EXPECT_EQ(Record().Coin, 111);
  }
}

TEST_F(StartUpTest, ARecordThatCannotBeReadIsKeptAsideAndThePlayerIsToldBeforeANewGame) {
  // Online, the cloud's copy of the first day takes its place; offline, a new game starts.
  const struct {
    bool offline;
    int coins;
    const char* keptAs;
  } cases[] = {{false, 600, "Save.unreadable"}, {true, 100, "Save.unreadable.2"}};
  for (const auto& [offline, coins, keptAs] : cases) {
    options.offline = offline;
    Exit();
    Launch();
    LogIn();
    Record().Coin = 4321;
    Game().SetSaveFlag();
    engine::RunFrames(1);
    // The game is ended before its saved text is cut, so that it cannot write over the change.
    Exit();
    const QString cut = engine::Prefs().GetString("Save").chopped(8);
    engine::Prefs().SetString("Save", cut);

    Launch();
    ASSERT_TRUE(Reaches(GameState::SceneLogin));
    EXPECT_EQ(Login().unreadableSaveTips, 1);
    EXPECT_EQ(Record().Coin, coins);
    ExpectError("The saved record cannot be read");
    LogIn();
    Launch();
    ASSERT_TRUE(Reaches(GameState::SceneLogin));
    // The first login has put a readable record in place, so the tip does not come twice, and the
    // cut text is still kept.
    EXPECT_EQ(Login().unreadableSaveTips, 0);
    EXPECT_EQ(engine::Prefs().GetString(keptAs), cut);
  }
}

// The phone here speaks English.
TEST_F(StartUpTest, ANewGameInPlaceOfARecordThatCannotBeReadSpeaksTheLanguageThePlayerChose) {
  // The language has a preference of its own and so outlives the record.
  engine::Prefs().SetString("Lang", "ChineseSimplified");
  engine::Prefs().SetString("Save", "not a record");
  options.offline = true;
  Launch();
  ASSERT_TRUE(Reaches(GameState::SceneLogin));
  ExpectError("The saved record cannot be read");
  EXPECT_EQ(Login().unreadableSaveTips, 1);
  EXPECT_EQ(core::Player().CurrentLanguage(), tables::SystemLanguage::ChineseSimplified);
  LogIn();
  Launch();
  ASSERT_TRUE(Reaches(GameState::SceneLogin));
  // By now the new record has been saved and loaded, and it must not bring back the phone's
  // language.
  EXPECT_EQ(core::Player().CurrentLanguage(), tables::SystemLanguage::ChineseSimplified);
  EXPECT_EQ(engine::Prefs().GetString("Lang"), "ChineseSimplified");
}

TEST_F(StartUpTest, RestartsKeepTheRecordAndALastMomentChange) {
  Launch();
  LogIn();
  for (int coins : {601, 602}) {
    // The coin is added right before the restart, with no save asked for, so the restart itself
    // has to keep it.
    core::Player().AddCoin(1);
    Game().SwitchState(GameState::Restart);
    LogIn();
    EXPECT_EQ(Record().Coin, coins);
    EXPECT_EQ(Login().timesShown, 1);
  }
  // Restarts inside the running program do not repeat the check of the hosted services.
  EXPECT_EQ(RequestCount(Request::StartUpCheck), 1);
}

TEST_F(StartUpTest, AResetStartsAnewWithoutAskingTheCloud) {
  Launch();
  LogIn();
  SaveEverywhere(5000);
  // Leaves a save waiting at the moment of the reset. It must not write the old record back.
  Game().SetSaveFlag();
  Game().ResetGame();
  ASSERT_TRUE(game->RunUntil([&] { return bool(Login().acceptSignIn); }));
  EXPECT_FALSE(SaveSystem::IsRecoord());
  Login().acceptSignIn();
  LogIn();
  // The cloud still holds 5000 coins. Neither the reading step nor that amount may appear after a
  // reset.
  EXPECT_FALSE(Shown("LP-"));
  EXPECT_EQ(Record().Coin, 600);
}

TEST_F(StartUpTest, AResetWithoutNetworkDoesNotWipeTheNextRecordToo) {
  PlayOffline();
  Game().ResetGame();
  LogIn();
  core::Player().AddCoin(7);
  Game().SwitchState(GameState::Restart);
  LogIn();
  // The kit's 600 and the 7 added after the reset: the second restart must not carry the reset out
  // again.
  EXPECT_EQ(Record().Coin, 607);
}

TEST_F(StartUpTest, TablesThatDoNotLoadGiveWayToTheBuiltInOnes) {
  AddRows({{"Item", {"7,broken"}}});
  Launch();
  EXPECT_TRUE(Reaches(GameState::SceneLogin));
  ExpectError("Item.csv, line 5, column 3");
  // The error is reported, and the tables are filled all the same.
  EXPECT_TRUE(tables::Tables().isInitCSV);
}

class DownloadTest : public StartUpTest {
 protected:
  DownloadTest() {
    SaveSystem::SetDowloadState(true);
    AddRows({{"UIContent", {"1,新,Fresh from the server,新"}}});
    // LoadAll serves here to go through the table names. The callback publishes each table's text
    // and hands back an empty one.
    tables::Tables().LoadAll([&](const QString& name) {
      publisher.Add("csv", name + ".csv", test::TableText(rows, name).toUtf8());
      return QString();
    });
    publisher.Add("mainui", "Banner.svg", "<svg/>");
    // Ends the runtime in which the tables were just loaded, so that the game starts without them.
    Exit();
  }

  void AgreeToDownload() {
    ASSERT_TRUE(game->RunUntil([&] { return !Login().offeredBundles.empty(); }));
    // Takes the offer away, so that the next call waits for a new one.
    Game().StartToLoadAsset(std::exchange(Login().offeredBundles, {}));
  }

  // Fails the start-up check so that the bundles come from the web server and its faults take
  // effect.
  void LaunchOnTheWebRoot() {
    Launch();
    SetFault(Request::StartUpCheck, Fault::Fail);
    ASSERT_TRUE(Reaches(GameState::LoadAsset));
    ExpectError("The hosted services cannot be used");
  }

  test::Publisher publisher;
};

TEST_F(DownloadTest, DownloadedAssetsReplaceTheBuiltInOnesAndAreFetchedOnce) {
  publisher.PublishToFileStore();
  // Launch would also wire in the inline rows. Without them the text below can come from the
  // downloaded table.
  game.emplace();
  AgreeToDownload();
  LogIn();
  EXPECT_EQ(tables::Tables().GetLocaliztionText(1), "Fresh from the server");
  EXPECT_FALSE(services::AssetBundleLoader::LoadMainUIFromBundle("Banner").isEmpty());

  SaveSystem::SetDowloadState(true);
  Game().SwitchState(GameState::Restart);
  ASSERT_TRUE(Reaches(GameState::SceneLogin));
  EXPECT_TRUE(Shown("LO-Tip : "));
  // The restart looks for assets again, but what was fetched before is still current and nothing
  // is offered.
  EXPECT_THAT(Login().offeredBundles, IsEmpty());
}

TEST_F(DownloadTest, WithNothingPublishedTheWaitEndsForGood) {
  Launch();
  LogIn();
  // Runs past the one-minute wait for the address, which must not report a failure once the player
  // is at home.
  engine::RunSeconds(70);
  EXPECT_TRUE(Shown("LO-GV"));
  EXPECT_THAT(Login().failures, IsEmpty());
}

TEST_F(DownloadTest, EachWaitForTheAddressLastsAMinuteAndALateOneDoesNothing) {
  publisher.PublishToFileStore();
  Launch();
  SetFault(Request::DownloadAddress, Fault::Late);
  ASSERT_TRUE(Reaches(GameState::LoadAsset));
  engine::RunSeconds(61);
  Game().SwitchState(GameState::LoadAsset);
  // The second wait starts at 61 seconds. After 59 more there is still one failure, and two
  // seconds later there are two, so the waits do not share a clock.
  engine::RunSeconds(59);
  EXPECT_THAT(Login().failures, ElementsAre(215));
  engine::RunSeconds(2);
  EXPECT_THAT(Login().failures, ElementsAre(215, 215));

  Game().EndOfDownloadAsset();
  ASSERT_TRUE(Reaches(GameState::SceneLogin));
  // The address arrives after the download was given up, and must neither offer bundles nor lead
  // to the login page again.
  platform::stand_ins::ReleaseLateReplies();
  engine::RunSeconds(1);
  EXPECT_FALSE(Shown("LO-Tip : "));
  EXPECT_EQ(Login().progressCodes.count("RSV- : 1"), 1);
}

TEST_F(DownloadTest, EveryBrokenDownloadOpensTheDialogAndARetryStillWorks) {
  using WebFault = test::WebServer::Fault;
  test::WebServer server;
  const QString folder = publisher.PublishTo(server.folder()) + '/';
  const QString savedManifest = services::AssetBundleLoader::PathOf(services::kManifestFile);
  const auto expectDialogAndRetry = [&] {
    ASSERT_TRUE(game->RunUntil([&] { return !Login().failures.empty(); }));
    EXPECT_THAT(std::exchange(Login().failures, {}), ElementsAre(214));
    // A manifest left behind would pass the broken download off as finished.
    EXPECT_FALSE(QFile::exists(savedManifest));
    // Publishing again repairs the damaged files on the server, but a fault set on the server
    // stays until it is changed.
    publisher.PublishTo(server.folder());
    Game().SwitchState(GameState::LoadAsset);
  };

  // A broken manifest fails before anything can be offered, so there is no agreeing to a download
  // in this round.
  test::WriteFile(folder + services::kManifestFile, "<html>");
  LaunchOnTheWebRoot();
  expectDialogAndRetry();
  for (WebFault fault : {WebFault::CutOff, WebFault::NotFound}) {
    server.SetFault("enemy", fault);
    AgreeToDownload();
    expectDialogAndRetry();
  }
  server.SetFault("enemy", WebFault::None);
  // Changes one byte and keeps the length, so a check of the size alone would not notice it.
  test::WriteFile(folder + "csv", test::ReadFile(folder + "csv").replace(20, 1, "?"));
  AgreeToDownload();
  expectDialogAndRetry();

  AgreeToDownload();
  EXPECT_TRUE(Reaches(GameState::SceneLogin));
  EXPECT_TRUE(QFile::exists(savedManifest));
  EXPECT_EQ(Login().timesShown, 1);
}

}  // namespace
}  // namespace flow
