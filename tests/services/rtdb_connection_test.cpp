/*
 * Sends records to the cloud database and reads them and the version code back through
 * RTDBConnection. The fixture subscribes to both reply events and notes what they carry; Answers
 * runs some frames, then returns and empties the notes. Code 1 stands for an answer, even an empty
 * one, and 0 for a failed read. Fallbacks raise no event and are counted in startUp.
 */
#include "services/rtdb_connection.h"

#include <QScopeGuard>
#include <ctime>

#include "platform/hosted.h"
#include "services/services_test.h"

namespace services {
namespace {

class CloudRecordTest : public ServicesTest {
 protected:
  CloudRecordTest() {
    cloud.RetrieveRecordEvent.Subscribe(controller, [this](const auto& e) { Note(e.Code, e.Gamerecord); });
    cloud.RetrieveVersionCodeEvent.Subscribe(controller, [this](const auto& e) { Note(e.Code, e.VersionCode); });
  }

  void Store(const QString& text, int hour) {
    // The save time must be set first, since StoreRecord takes the timestamp from the record.
    core::Record().SaveTime = engine::MakeDate(2023, 5, 10, hour);
    cloud.StoreRecord(text);
  }

  // What has been raised since the last look, as "code:text".
  QString Answers() {
    engine::RunFrames(5);
    return std::exchange(answers_, {}).join(' ');
  }

  RTDBConnection& cloud = RTDBConnection::Get();

 private:
  void Note(int code, const QString& text) { answers_ << QString("%1:%2").arg(code).arg(text); }

  QStringList answers_;
};

TEST_F(CloudRecordTest, TheRecordWithTheLatestSaveTimeComesBack) {
  SignIn();
  cloud.RetrieveRecord();
  EXPECT_EQ(Answers(), "1:");

  Store("noon", 12);
  // The morning record is stored last but has the earlier time, so noon wins by its timestamp and
  // not by the order of storing.
  Store("morning", 9);
  cloud.RetrieveRecord();
  EXPECT_EQ(Answers(), "1:noon");

  SetFault(Request::ReadLastEntry, Fault::Fail);
  cloud.RetrieveRecord();
  EXPECT_EQ(Answers(), "0:");
}

TEST_F(CloudRecordTest, ACloudRecordCarriesThePlayerAndTheSaveTimeInUnixSeconds) {
  const QByteArray zone = qgetenv("TZ");
  // The guard restores the zone however the test ends, so later tests are not affected. A null
  // value means that TZ was not set, which differs from an empty one.
  const auto restoreZone = qScopeGuard([&] {
    zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
    tzset();
  });
  // In this notation the sign is reversed: XXX-8 is eight hours ahead of UTC. Eight o'clock on 1
  // February 2022 is therefore midnight UTC, 1643673600, and the added 500 milliseconds are
  // dropped.
  qputenv("TZ", "XXX-8");
  tzset();
  SignIn(false);
  core::Record().SaveTime = engine::MakeDate(2022, 2, 1, 8).addMSecs(500);
  cloud.StoreRecord("AAAA");

  QVariantMap stored;
  platform::TheDatabase().ReadLastEntry("saverecords/" + core::Player().UserID, "timestamp",
                                        [&](const auto& reply) { stored = reply.value; });
  engine::RunFrames(1);
  EXPECT_EQ(stored, (QVariantMap{{"userid", "local-player"}, {"timestamp", 1643673600LL}, {"gamerecord", "AAAA"}}));
}

TEST_F(CloudRecordTest, TheVersionCodeIsReadAsTextAndItsAbsenceIsAFailure) {
  SignIn();
  cloud.RetrieveVersionCode();
  EXPECT_EQ(Answers(), "0:");
  // The value is published as a number and still comes back as text.
  platform::stand_ins::PublishValue("latestversion", 20401);
  cloud.RetrieveVersionCode();
  EXPECT_EQ(Answers(), "1:20401");
}

TEST_F(CloudRecordTest, BeforeSignInReadsFallBackAtOnce) {
  cloud.RetrieveRecord();
  cloud.RetrieveVersionCode();
  ExpectError("Fail to retrive verison code, Skip");
  EXPECT_EQ(startUp.fallBacks, 2);
  // Both fallbacks happen within the calls themselves, and no event follows.
  EXPECT_EQ(Answers(), "");
}

TEST_F(CloudRecordTest, SilenceFallsBackOnceAndTheLateReplyAnswersNothing) {
  SignIn();
  SetFault(Request::ReadValue, Fault::Late);
  cloud.RetrieveVersionCode();
  engine::RunSeconds(59);
  EXPECT_EQ(startUp.fallBacks, 0);
  engine::RunSeconds(kWholeWait);
  EXPECT_EQ(startUp.fallBacks, 1);

  // The wait is over, so this version reply must not be raised; the empty answer below covers it.
  // The record's reply is released while its wait still runs and is therefore delivered.
  ReleaseLateReplies();
  SetFault(Request::ReadLastEntry, Fault::Late);
  cloud.RetrieveRecord();
  EXPECT_EQ(Answers(), "");
  ReleaseLateReplies();
  EXPECT_EQ(Answers(), "1:");
}

TEST_F(CloudRecordTest, ASubscriptionIsMadeOnceAndEndsWithItsOwner) {
  SignIn();
  int calls = 0;
  auto& owner = engine::Spawn<engine::Component>();
  // The second subscription of the same owner is ignored, though its function is a new object.
  // After the owner is destroyed only the fixture's own subscription still answers.
  for (int retry = 0; retry < 2; ++retry) cloud.RetrieveRecordEvent.Subscribe(owner, [&](const auto&) { ++calls; });
  cloud.RetrieveRecord();
  EXPECT_EQ(Answers(), "1:");
  EXPECT_EQ(calls, 1);

  owner.Destroy();
  cloud.RetrieveRecord();
  EXPECT_EQ(Answers(), "1:");
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace services
