/*
 * Runs a chain of sign-in steps in which a reply either starts the next step or ends the attempt.
 * RunPlatformLogin goes to the game services or straight to SignInAnonymously, which is also where
 * a failed game services login or a failed code exchange ends up. OnInitFinish closes all of these
 * paths and passes on whether the cloud stores were opened.
 */
#include "services/platform_login.h"

#include <utility>

#include "core/player/player_controller.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "platform/analytics.h"
#include "platform/hosted.h"
#include "services/rtdb_connection.h"
#include "services/start_up.h"
#include "services/storage_connection.h"

namespace services {
namespace {

using SignInReply = platform::Reply<platform::User>;

void Progress(const char* code) { StartUp::Get().SetDebugText(code); }

// Expects a reply that did not complete: whatever is not a cancellation is reported as an error.
void ReportFailure(const SignInReply& reply, const QString& request, const char* cancelledCode,
                   const char* failedCode) {
  const bool cancelled = reply.outcome == platform::Outcome::Cancelled;
  Progress(cancelled ? cancelledCode : failedCode);
  engine::LogError(request + (cancelled ? " was canceled." : " encountered an error: " + reply.error));
}

// Needs a completed sign-in, because RTDBConnection's Init reads the current user's id.
void OpenCloudStores(const platform::User& user) {
  core::Player().UserID = user.id;
  RTDBConnection::Get().Init();
  StorageConnection::Get().Init();
}

}  // namespace

void PlatformLogin::RunPlatformLogin(std::function<void(bool)> finishCallback, bool isOnlyAnonymous) {
  callback = std::move(finishCallback);
  // OnGameServicesAnswer stores this text after a failure, so later attempts skip the game
  // services.
  if (isOnlyAnonymous || engine::Prefs().GetString(SkipAndroidLogin) == "true") {
    Progress("PL-Anony");
    SignInAnonymously();
    return;
  }
  // The server auth code requested here is what SignInWithPlayServiceAsync later exchanges for a
  // user.
  platform::TheGameServices().Activate({.savedGames = true,
                                        .requestEmail = true,
                                        .requestServerAuthCode = true,
                                        .requestIdToken = true,
                                        .debugLog = true});
  Progress("PL-DetOt");
  // shared_from_this works only on an object that a shared_ptr already holds, and throws
  // otherwise, so an instance on the stack cannot take this path.
  platform::TheGameServices().Authenticate(
      [self = shared_from_this()](bool success) { self->OnGameServicesAnswer(success); });
}

void PlatformLogin::OnGameServicesAnswer(bool success) {
  if (!success) {
    engine::Prefs().SetString(SkipAndroidLogin, "true");
    engine::LogInfo("Sign in Anonymouse");
    SignInAnonymously();
    return;
  }
  engine::LogInfo("Login Success");
  Progress("PL-SuccFi");
  // A provisional id: OpenCloudStores overwrites it with the signed-in user's, but it stays if
  // both sign-ins fail.
  core::Player().UserID = platform::TheGameServices().PlayerId();
  SignInWithPlayServiceAsync(platform::TheGameServices().ServerAuthCode());
  engine::LogInfo("Login End");
}

void PlatformLogin::SignInWithPlayServiceAsync(const QString& authCode) {
  Progress("PL-SIPS");
  platform::TheAuthentication().SignInWithAuthCode(authCode, [self = shared_from_this()](const SignInReply& reply) {
    if (!reply.completed()) {
      ReportFailure(reply, "SignInWithCredentialAsync", "PL-FAPSA", "PL-FAPSB");
      // The preference is left alone here, so the next attempt may try the game services again.
      // The anonymous sign-in does the reporting, hence the return before OnInitFinish.
      self->SignInAnonymously();
      return;
    }
    OpenCloudStores(reply.value);
    if (!reply.value.id.isEmpty()) platform::SetAnalyticsUserId(reply.value.id);
    self->OnInitFinish(true);
  });
}

void PlatformLogin::SignInAnonymously() {
  Progress("PL-SIANO");
  platform::TheAuthentication().SignInAnonymously([self = shared_from_this()](const SignInReply& reply) {
    if (reply.completed()) {
      OpenCloudStores(reply.value);
    } else {
      ReportFailure(reply, "SignInAnonymouslyAsync", "PL-FAANOA", "PL-FAANOB");
      if (reply.outcome == platform::Outcome::Failed) engine::LogInfo("Sign In Anonymous fail");
    }
    // There is nothing left to fall back to, so a failure is reported as false.
    self->OnInitFinish(reply.completed());
  });
}

void PlatformLogin::OnInitFinish(bool isHosted) {
  Progress("PL-FIN");
  engine::LogInfo(QString("On platform init finish : ") + (isHosted ? "True" : "False"));
  engine::Call(callback, isHosted);
}

}  // namespace services
