// One attempt to sign the player in to the hosted services: through the phone's game services where the player
// allows it, anonymously otherwise. The attempt keeps itself alive until it has reported:
//   std::make_shared<PlatformLogin>()->RunPlatformLogin(Guard([this](bool isHosted) { … }), isOnlyAnonymous);
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace services {

class PlatformLogin : public std::enable_shared_from_this<PlatformLogin> {
 public:
  // The preference that holds "true" once the game services have failed, until the player asks to try them again.
  static constexpr const char* SkipAndroidLogin = "SkipAndroidLogin";

  // `finishCallback` runs once, with true when the cloud stores are ready for use.
  void RunPlatformLogin(std::function<void(bool isHosted)> finishCallback, bool isOnlyAnonymous);

 private:
  void OnGameServicesAnswer(bool success);
  void SignInWithPlayServiceAsync(const QString& authCode);
  void SignInAnonymously();
  void OnInitFinish(bool isHosted);

  std::function<void(bool)> callback;
};

}  // namespace services
