// Keeps ads of two networks at hand and shows them by turns. The game itself only asks whether one is ready.
#pragma once

#include <memory>

#include "engine/callback.h"
#include "engine/singleton.h"
#include "platform/ads.h"

namespace services {

class ADManager : public engine::Singleton<ADManager> {
 public:
  void Init();

  bool isRewardedReady() const;
  bool IsInterstitialReady() const;

  // `callback` runs after the reward; with no ad ready, nothing happens.
  void ShowRewarded(engine::Callback callback);
  // `callback` runs after the first network's ad or, when there is none to show, in the next frame.
  void ShowInterstitial(engine::Callback callback);

 private:
  void Update() override;
  void PrimaryRewardedInit();
  void PrimaryIntersitialInit();
  void MediationAdsInit();
  bool ShowPrimaryIntersitial();
  void CallInterstitialCallback();
  void CallRewardedCallback();

  std::shared_ptr<platform::Ad> PrimaryRewardedAd;
  std::shared_ptr<platform::Ad> PrimaryInterstitial;
  engine::Callback RewardedCallback;
  engine::Callback InterstitialCallback;
  int rewardedCounter = 0;
  int interstitialCounter = 0;
  bool isMediationInitComplete = false;
  bool isMediationGetRewarded = false;  // noted only: every closed video counts as watched
  bool isReloadPrimaryRewarded = false;
  bool isReloadPrimaryInterstitial = false;
  bool isCallRewardCallback = false;
  bool isCallInterstitialCallback = false;
};

}  // namespace services
