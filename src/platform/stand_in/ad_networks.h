// Two advertising networks that always have an ad, which is over as soon as it is shown.
#pragma once

#include <set>

#include "platform/ads.h"
#include "platform/stand_in/worker.h"

namespace platform::stand_ins {

// Hands out ads that are independent objects: each keeps its own events and loaded state, and the
// network holds no list of them. They do keep a reference to the worker, which must outlive them.
class PrimaryAds : public PrimaryAdNetwork {
 public:
  explicit PrimaryAds(Worker& worker) : worker_(worker) {}

  void Initialize(std::function<void(const std::vector<Adapter>&)> done) override;
  std::shared_ptr<Ad> CreateAd(AdFormat format, const QString& adUnit, Ad::Events events) override;

 private:
  Worker& worker_;
};

// Readiness is kept per format here, not in ad objects, and one set of events serves both formats.
class MediationAds : public MediationAdNetwork {
 public:
  explicit MediationAds(Worker& worker) : worker_(worker) {}

  void SetEvents(Events events) override { events_ = std::move(events); }
  void Initialize(const QString& appKey, AdFormat format) override;
  bool IsReady(AdFormat format) const override { return ready_.contains(format); }
  void Show(AdFormat format) override;
  void LoadInterstitial() override { Load(AdFormat::Interstitial); }

 private:
  void Load(AdFormat format);

  Worker& worker_;
  Events events_;
  // Formats with an ad waiting. Load inserts on the main thread and Show erases, so loading twice
  // still gives one show.
  std::set<AdFormat> ready_;
};

}  // namespace platform::stand_ins
