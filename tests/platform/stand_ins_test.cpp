#include "platform/stand_ins.h"

#include "platform/hosted.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace platform {
namespace {

class StandInsTest : public test::EngineTest {
 protected:
  // The reply that `request` has received one frame later.
  template <typename T>
  static Reply<T> Ask(auto request) {
    // The callback writes into this local, so the reply has to come within the one frame run
    // below. With no reply, value() throws and the test fails.
    std::optional<Reply<T>> received;
    request([&](const Reply<T>& reply) { received = reply; });
    EXPECT_FALSE(received) << "answered before the call returned";
    engine::RunFrames(1);
    return received.value();
  }

  static QString SignInAnonymously() {
    return Ask<User>([](auto done) { TheAuthentication().SignInAnonymously(done); }).value.id;
  }

  static QString SignInAsPlayer() {
    TheGameServices().Activate({.requestServerAuthCode = true});
    // Authenticate gets a frame to finish before the server code is read and traded for a user.
    TheGameServices().Authenticate([](bool) {});
    engine::RunFrames(1);
    const QString code = TheGameServices().ServerAuthCode();
    return Ask<User>([&](auto done) { TheAuthentication().SignInWithAuthCode(code, done); }).value.id;
  }

  static Reply<QVariantMap> Newest(const QString& user) {
    return Ask<QVariantMap>([&](auto done) { TheDatabase().ReadLastEntry("saverecords/" + user, "time", done); });
  }

  // An update maps full paths to values. This one holds a single record, with the time by which
  // Newest() ranks it.
  static QVariantMap Entry(const QString& user, const QString& key, int time) {
    return {{"saverecords/" + user + '/' + key, QVariantMap{{"time", time}, {"key", key}}}};
  }
};

TEST_F(StandInsTest, IdentitiesAndRecordsOutliveTheRunAndReachAnotherDataFolder) {
  const QString anonymous = SignInAnonymously();
  const QString player = SignInAsPlayer();
  EXPECT_NE(anonymous, player);
  // No frame runs between this write and the restart, so the record must be stored by the time
  // Update returns.
  TheDatabase().Update(Entry(player, "written while quitting", 1));

  const QTemporaryDir otherDevice;
  options.dataDir = otherDevice.path();
  RestartRuntime();
  // The second run has its own data folder but uses the hosted folder of the first, as another
  // device would.
  test::OverrideSetting("HostedFolder", dataDir.filePath("hosted"));
  EXPECT_EQ(SignInAsPlayer(), player);
  EXPECT_EQ(Newest(player).value["key"].toString(), "written while quitting");
  EXPECT_EQ(SignInAnonymously(), anonymous);
}

TEST_F(StandInsTest, TheLastEntryIsTheHighestAndOfEqualsTheLatest) {
  const QString user = SignInAnonymously();
  // This path starts with the same characters as the user's ID and has a higher time, so matching
  // without the slash after the ID would pick it.
  stand_ins::PublishValue("saverecords/" + user + "0/neighbour", QVariantMap{{"time", 1000}});
  const QString awkward = "a'); DROP TABLE leaves; --";
  // The awkward key wins by being written after "z" with the same time. It is neither last in the
  // alphabet nor the last one written, and its quote must be stored as plain text.
  for (const auto& entry : {Entry(user, "z", 100), Entry(user, awkward, 100), Entry(user, "y", 99)}) {
    TheDatabase().Update(entry);
  }
  EXPECT_EQ(Newest(user).value["key"].toString(), awkward);
}

TEST_F(StandInsTest, APlayerReachesOnlyTheirOwnRecords) {
  EXPECT_FALSE(Ask<User>([](auto done) { TheAuthentication().SignInWithAuthCode("forged", done); }).completed());
  EXPECT_FALSE(Ask<QVariant>([](auto done) { TheDatabase().ReadValue("latestversion", done); }).completed());

  const QString other = SignInAsPlayer();
  TheDatabase().Update(Entry(other, "theirs", 1));
  const QString user = SignInAnonymously();
  EXPECT_FALSE(Newest(other).completed());
  EXPECT_EQ(TheDatabase().Update({{"latestversion", 1}}), Outcome::Failed);
  // One foreign path makes the whole update fail, so not even the user's own entry in it is
  // stored.
  QVariantMap mixed = Entry(user, "mine", 2);
  mixed.insert(Entry(other, "planted", 2));
  EXPECT_EQ(TheDatabase().Update(mixed), Outcome::Failed);
  EXPECT_TRUE(Newest(user).value.isEmpty());
}

TEST_F(StandInsTest, TheFileStoreServesOnlyItsOwnFilesToSignedInPlayers) {
  test::WriteFile(stand_ins::FileStoreFolder() + "/Assets/csv", "tables");
  const auto address = [](const QString& path) {
    return Ask<QUrl>([&](auto done) { TheFileStore().RequestDownloadAddress(QUrl("store://s/Assets/"), path, done); });
  };
  EXPECT_FALSE(address("csv").completed());
  SignInAnonymously();
  EXPECT_EQ(test::ReadFile(address("csv").value.toLocalFile()), "tables");
  EXPECT_FALSE(address("missing").completed());
  // The two steps up lead from Assets out of the store's folder, so this is refused even for a
  // signed-in player.
  EXPECT_FALSE(address("../../cloud.sqlite").completed());
}

TEST_F(StandInsTest, ADamagedDatabaseFailsTheStartUpCheck) {
  test::WriteFile(dataDir.filePath("hosted/cloud.sqlite"), QByteArray(4096, 'x'));
  const auto reply = Ask<bool>([](auto done) { TheStartUpCheck().CheckAndFixDependencies(done); });
  EXPECT_EQ(reply.outcome, Outcome::Failed);
  EXPECT_FALSE(reply.error.isEmpty());
}

}  // namespace
}  // namespace platform
