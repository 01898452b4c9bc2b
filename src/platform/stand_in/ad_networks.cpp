/*
 * Turns ad loads and shows into events that come back through the shared worker. A load asks
 * FindAd, which finds an ad unless the fault set for that request steps in; a show uses the loaded
 * state up at once and then sends its events back to back on the main thread. PrimaryAd objects
 * may go away while a reply is on its way, so their callbacks hold weak pointers. MediationAds
 * captures itself directly and relies on living as long as its replies can arrive.
 */
#include "platform/stand_in/ad_networks.h"

#include <utility>

namespace platform::stand_ins {
namespace {

bool FindAd() { return true; }

class PrimaryAd : public Ad, public std::enable_shared_from_this<PrimaryAd> {
 public:
  PrimaryAd(Worker& worker, AdFormat format, Events events)
      : worker_(worker), format_(format), events_(std::move(events)) {}

  void Load() override {
    // weak_from_this finds its owner because CreateAd makes the ad with make_shared; a reply to a
    // dropped ad is ignored.
    worker_.Answer<bool>(Request::PrimaryAdLoad, FindAd, [weak = weak_from_this()](const Reply<bool>& reply) {
      if (const auto ad = weak.lock()) ad->OnLoadEnded(reply);
    });
  }

  bool IsLoaded() const override { return loaded_; }

  void Show() override {
    // The flag is cleared now, not when the event plays, so a second Show before the next load
    // carries false and ends in failedToShow.
    worker_.Notify([weak = weak_from_this(), wasLoaded = std::exchange(loaded_, false)] {
      if (const auto ad = weak.lock()) ad->Play(wasLoaded);
    });
  }

 private:
  void OnLoadEnded(const Reply<bool>& reply) {
    loaded_ = reply.completed();
    if (loaded_) {
      engine::Call(events_.loaded);
    } else {
      engine::Call(events_.failedToLoad, reply.error);
    }
  }

  void Play(bool wasLoaded) const {
    if (!wasLoaded) {
      engine::Call(events_.failedToShow, QString("no ad is loaded"));
      return;
    }
    engine::Call(events_.opening);
    // The reward comes before closed, so it has been granted by the time the game goes on.
    if (format_ == AdFormat::Rewarded) engine::Call(events_.earnedReward);
    engine::Call(events_.closed);
  }

  Worker& worker_;
  const AdFormat format_;
  const Events events_;
  bool loaded_ = false;
};

}  // namespace

void PrimaryAds::Initialize(std::function<void(const std::vector<Adapter>&)> done) {
  worker_.Notify([done = std::move(done)] { done({{"StandIn", true}}); });
}

std::shared_ptr<Ad> PrimaryAds::CreateAd(AdFormat format, const QString& /*adUnit*/, Ad::Events events) {
  return std::make_shared<PrimaryAd>(worker_, format, std::move(events));
}

void MediationAds::Initialize(const QString& /*appKey*/, AdFormat format) {
  // Queued ahead of the load, so the initialized event comes before the format can become ready.
  worker_.Notify([this] { engine::Call(events_.initialized); });
  Load(format);
}

void MediationAds::Show(AdFormat format) {
  // Without a ready ad nothing happens and no event is sent. Erasing here also lets one load serve
  // one show.
  if (ready_.erase(format) == 0) return;
  worker_.Notify([this, format] {
    if (format == AdFormat::Interstitial) {
      engine::Call(events_.interstitialClosed);
      return;
    }
    engine::Call(events_.rewarded);
    engine::Call(events_.rewardedClosed);
    // A rewarded ad is followed by the next load by itself; an interstitial returns above and
    // waits for LoadInterstitial.
    Load(format);
  });
}

void MediationAds::Load(AdFormat format) {
  worker_.Answer<bool>(Request::MediationAdLoad, FindAd, [this, format](const Reply<bool>& reply) {
    // A failed or cancelled load sends no event; the format just stays as it was.
    if (reply.completed()) ready_.insert(format);
  });
}

}  // namespace platform::stand_ins
