/*
 * Checks which of two ad networks serves a request, when the callback comes and what the record
 * keeps about watched ads. Faults are set before Start, so that the first loads already meet them.
 */
#include "services/ad_manager.h"

#include "services/services_test.h"

namespace services {
namespace {

class AdTest : public ServicesTest {
 protected:
  void Start() {
    ads.Init();
    engine::RunFrames(1);
  }

  ADManager& ads = ADManager::Get();
  int callbacks = 0;
  const engine::Callback count = [this] { ++callbacks; };
};

TEST_F(AdTest, RewardedAdsComeFromTheTwoNetworksByTurns) {
  Start();
  for (int request = 1; request <= 4; ++request) {
    ASSERT_TRUE(ads.isRewardedReady());
    const int loadsBefore = RequestCount(Request::PrimaryAdLoad);
    ads.ShowRewarded(count);
    engine::RunFrames(3);
    EXPECT_EQ(callbacks, request);
    // Requests 1 and 3 load the first network again and give 1; requests 2 and 4 go to the other
    // one and give 0.
    EXPECT_EQ(RequestCount(Request::PrimaryAdLoad) - loadsBefore, request % 2);
  }
  EXPECT_EQ(core::Record().ADWatchTimeLimit, std::chrono::days(3));
}

TEST_F(AdTest, TheFirstNetworkStandsInWhenTheSecondHasNothing) {
  SetFault(Request::MediationAdLoad, Fault::Fail);
  Start();
  for (int request = 1; request <= 2; ++request) {
    ASSERT_TRUE(ads.IsInterstitialReady());
    ads.ShowInterstitial(count);
    // An ad is used up as soon as it is shown; the frames that follow bring the next one.
    EXPECT_FALSE(ads.IsInterstitialReady());
    engine::RunFrames(3);
    EXPECT_EQ(callbacks, request);
  }
}

TEST_F(AdTest, WithoutAdsThereIsNoRewardButAnInterstitialLetsTheGameGoOn) {
  SetFault(Request::PrimaryAdLoad, Fault::Fail);
  SetFault(Request::MediationAdLoad, Fault::Fail);
  Start();
  EXPECT_FALSE(ads.isRewardedReady());
  ads.ShowRewarded(count);
  engine::RunFrames(3);
  ads.ShowInterstitial(count);
  // The interstitial's callback comes a frame later and not inside the call, so the count is still
  // 0 here. It also shows that the rewarded request has not called back.
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(core::Record().LastADWatch, engine::Now());
  EXPECT_EQ(core::Record().ADWatchTimeLimit, std::chrono::minutes(30));
  engine::RunFrames(1);
  EXPECT_EQ(callbacks, 1);
}

}  // namespace
}  // namespace services
