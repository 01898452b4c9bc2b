/*
 * Signs in under different faults and checks the reported codes, the single result, the resulting
 * user and whether records reach the cloud. Faults are set before each SignIn, which runs the
 * frames that the replies need.
 */
#include "engine/preferences.h"
#include "platform/analytics.h"
#include "services/rtdb_connection.h"
#include "services/services_test.h"

namespace services {
namespace {

using SignInTest = ServicesTest;

QString AnalyticsUser() {
  // The user is read from an event logged for this purpose, because each logged event carries the
  // ID that was valid then.
  platform::LogEvent("probe");
  return platform::LoggedEvents().back().userId;
}

TEST_F(SignInTest, EveryRoadReportsOnceAndFallsBackToAnonymous) {
  struct Road {
    Fault credential;
    Fault anonymous;
    const char* codes;
    const char* error;
  };
  const Road roads[] = {
      {Fault::Cancel, Fault::Cancel, "PL-FAPSA PL-SIANO PL-FAANOA PL-FIN", " was canceled."},
      {Fault::Fail, Fault::Fail, "PL-FAPSB PL-SIANO PL-FAANOB PL-FIN", " encountered an error: "},
      {Fault::Fail, Fault::None, "PL-FAPSB PL-SIANO PL-FIN", "SignInWithCredentialAsync encountered an error: "},
      {Fault::None, Fault::None, "PL-FIN", nullptr},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.codes);
    SetFault(Request::CredentialSignIn, road.credential);
    SetFault(Request::AnonymousSignIn, road.anonymous);
    // The anonymous fault alone decides this, because the row with a working credential has None
    // there too. A row with a working credential and a failing anonymous sign-in would need
    // another condition.
    const bool hosted = road.anonymous == Fault::None;
    startUp.codes.clear();

    EXPECT_EQ(SignIn(false), std::vector{hosted});
    EXPECT_EQ(startUp.codes.join(' '), QString("PL-DetOt PL-SuccFi PL-SIPS ") + road.codes);
    EXPECT_EQ(core::Player().UserID == "local-player", !hosted);
    EXPECT_EQ(AnalyticsUser(), road.credential == Fault::None ? core::Player().UserID : "");
    if (road.error) ExpectError(road.error);

    RTDBConnection::Get().StoreRecord("AAAA");
    // Request counts add up over the rows, so the roads without a hosted user have to come before
    // the hosted ones.
    EXPECT_EQ(RequestCount(Request::Update) > 0, hosted);
  }
}

TEST_F(SignInTest, GameServicesThatFailedOnceAreSkippedUntilThePlayerAsksAgain) {
  SetFault(Request::GameServicesSignIn, Fault::Fail);
  EXPECT_EQ(SignIn(false), std::vector{true});
  EXPECT_EQ(SignIn(false), std::vector{true});
  EXPECT_EQ(startUp.codes.join(' '), "PL-DetOt PL-SIANO PL-FIN PL-Anony PL-SIANO PL-FIN");

  // Resetting the preference allows another try, but an anonymous-only attempt does not use it:
  // the count stays 1 until the full sign-in.
  engine::Prefs().SetString("SkipAndroidLogin", "false");
  SignIn(/*isOnlyAnonymous=*/true);
  EXPECT_EQ(RequestCount(Request::GameServicesSignIn), 1);
  SignIn(false);
  EXPECT_EQ(RequestCount(Request::GameServicesSignIn), 2);
}

}  // namespace
}  // namespace services
