/*
 * Loads rewarded and interstitial ads of two networks and shows them alternately. What follows a
 * closed ad is largely left to flags, on which Update acts by creating a fresh ad or running the
 * callback that the caller handed over. Init has to come first, since it creates the first
 * network's ads and registers the events of the second. Each format has its own counter and
 * callback, while LastADWatch and ADWatchTimeLimit in the record are shared, so a request of
 * either format overwrites what the last one noted.
 */
#include "services/ad_manager.h"

#include <QtGlobal>
#include <chrono>
#include <utility>

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "core/record/game_data.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace services {
namespace {

using engine::LogInfo;
using platform::AdFormat;

#ifdef Q_OS_IOS
constexpr char kMediationKeySetting[] = "MediationOtherAppKey";
#else
// Taken on every platform other than iOS, a desktop build included.
constexpr char kMediationKeySetting[] = "MediationAndroidAppKey";
#endif

void NoteAdRequest(std::chrono::milliseconds timeLimit) {
  core::Record().LastADWatch = engine::Now();
  core::Record().ADWatchTimeLimit = timeLimit;
}

// The pointer is null before Init and, for the interstitial, from its close until Update creates
// the next one.
bool IsLoaded(const std::shared_ptr<platform::Ad>& ad) { return ad && ad->IsLoaded(); }

bool ShowIfLoaded(const std::shared_ptr<platform::Ad>& ad) {
  if (!IsLoaded(ad)) return false;
  ad->Show();
  return true;
}

bool ShowMediationIfReady(AdFormat format) {
  if (!platform::TheMediationAdNetwork().IsReady(format)) return false;
  platform::TheMediationAdNetwork().Show(format);
  return true;
}

// The first network's ad if it has one; otherwise it loads the next while the second network is tried.
bool ShowAvailable(const std::shared_ptr<platform::Ad>& primary, AdFormat format) {
  if (ShowIfLoaded(primary)) return true;
  // A failed load is only logged, so an interstitial that could not be loaded gets its next try
  // here, when one is asked for.
  if (primary) primary->Load();
  return ShowMediationIfReady(format);
}

auto LogEvent(const QString& name) {
  return [name] { LogInfo(name + " event received"); };
}

auto LogFailure(const QString& name) {
  return [name](const QString& message) { LogInfo(name + " event received with message: " + message); };
}

}  // namespace

void ADManager::Init() {
  platform::ThePrimaryAdNetwork().Initialize([](const auto& adapters) {
    LogInfo("Mediation Map counts : " + QString::number(adapters.size()));
    for (const auto& [name, ready] : adapters)
      LogInfo("Adapter: " + name + (ready ? " is initialized." : " not ready."));
  });
  PrimaryRewardedInit();
  PrimaryIntersitialInit();
  MediationAdsInit();
}

// The second network's readiness is never reported to us, so only the first one counts.
bool ADManager::isRewardedReady() const { return IsLoaded(PrimaryRewardedAd); }

bool ADManager::IsInterstitialReady() const { return IsLoaded(PrimaryInterstitial); }

void ADManager::ShowRewarded(engine::Callback callback) {
  NoteAdRequest(core::GlobalDefine::TimelimitAfterRewarded);
  RewardedCallback = std::move(callback);
  if (!isRewardedReady()) return;
  // The counter's old value decides: requests 1 and 3 begin with the first network, 2 and 4 with
  // the second. A request that finds no ad ready returns above and uses up no turn.
  const bool mediationFirst = rewardedCounter++ % 2 == 1;
  const bool shown = mediationFirst ? ShowMediationIfReady(AdFormat::Rewarded) : ShowIfLoaded(PrimaryRewardedAd);
  if (!shown) ShowAvailable(PrimaryRewardedAd, AdFormat::Rewarded);
}

void ADManager::ShowInterstitial(engine::Callback callback) {
  NoteAdRequest(core::GlobalDefine::TimelimitAfterInterstitial);
  InterstitialCallback = std::move(callback);
  const bool mediationFirst = interstitialCounter++ % 2 == 1;
  const bool shown = mediationFirst ? ShowMediationIfReady(AdFormat::Interstitial) : ShowPrimaryIntersitial();
  // Whichever network had the turn, both are tried before giving up. The flag then leaves the
  // callback to Update, so it does not run inside this call.
  if (!shown && !ShowAvailable(PrimaryInterstitial, AdFormat::Interstitial)) isCallInterstitialCallback = true;
}

void ADManager::Update() {
  // Reloads come before callbacks, so that a callback asking for another ad finds the new one
  // already created. Each flag is cleared before its work, so one that is set again during the
  // work is not lost.
  if (std::exchange(isReloadPrimaryRewarded, false)) PrimaryRewardedInit();
  if (std::exchange(isReloadPrimaryInterstitial, false)) PrimaryIntersitialInit();
  if (std::exchange(isCallInterstitialCallback, false)) CallInterstitialCallback();
  if (std::exchange(isCallRewardCallback, false)) CallRewardedCallback();
}

// The member is emptied before the call: the callback runs once at most, and a new one that it
// stores by asking for another ad is not wiped.
void ADManager::CallInterstitialCallback() { engine::Call(std::exchange(InterstitialCallback, nullptr)); }

void ADManager::CallRewardedCallback() { engine::Call(std::exchange(RewardedCallback, nullptr)); }

void ADManager::PrimaryRewardedInit() {
  // Closing this ad merely asks for a new one; the callback depends on the earned reward. The
  // second network's videos pay out on closing.
  const auto closed = [this] {
    isReloadPrimaryRewarded = true;
    LogInfo("HandleRewardedAdClosed event received");
  };
  const platform::Ad::Events events{.loaded = LogEvent("HandleRewardedAdLoaded"),
                                    .failedToLoad = LogFailure("HandleRewardedAdFailedToLoad"),
                                    .failedToShow = LogFailure("HandleRewardedAdFailedToShow"),
                                    .earnedReward = [this] { isCallRewardCallback = true; },
                                    .closed = closed};
  PrimaryRewardedAd =
      platform::ThePrimaryAdNetwork().CreateAd(AdFormat::Rewarded, engine::Setting("PrimaryRewardedAdUnit"), events);
  PrimaryRewardedAd->Load();
}

void ADManager::PrimaryIntersitialInit() {
  const auto closed = [this] {
    LogInfo("HandleAdClosed event received");
    isReloadPrimaryInterstitial = true;
    isCallInterstitialCallback = true;
    PrimaryInterstitial.reset();
  };
  const platform::Ad::Events events{.loaded = LogEvent("HandleAdLoaded"),
                                    .failedToLoad = LogFailure("HandleFailedToReceiveAd"),
                                    .opening = LogEvent("HandleAdOpened"),
                                    .closed = closed};
  PrimaryInterstitial = platform::ThePrimaryAdNetwork().CreateAd(AdFormat::Interstitial,
                                                                 engine::Setting("PrimaryInterstitialAdUnit"), events);
  PrimaryInterstitial->Load();
}

void ADManager::MediationAdsInit() {
  platform::MediationAdNetwork& network = platform::TheMediationAdNetwork();
  const auto rewardedClosed = [this] {
    isCallRewardCallback = true;
    isMediationGetRewarded = false;
  };
  // Registered before Initialize, so that an event raised during the start finds its handler.
  network.SetEvents({.initialized = Guard([this] { isMediationInitComplete = true; }),
                     .rewarded = Guard([this] { isMediationGetRewarded = true; }),
                     .rewardedClosed = Guard(rewardedClosed),
                     .interstitialClosed = Guard([] { platform::TheMediationAdNetwork().LoadInterstitial(); })});
  const QString appKey = engine::Setting(kMediationKeySetting);
  network.Initialize(appKey, AdFormat::Rewarded);
  network.Initialize(appKey, AdFormat::Interstitial);
}

bool ADManager::ShowPrimaryIntersitial() {
  if (ShowIfLoaded(PrimaryInterstitial)) return true;
  LogInfo("Primary Intersticial not ready yet.");
  return false;
}

}  // namespace services
