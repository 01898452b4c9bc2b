// What the game asks of its two advertising networks. Their events arrive on the main thread, between frames' steps.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "engine/callback.h"

namespace platform {

enum class AdFormat { Rewarded, Interstitial };

// One ad of the first network. It is spent once it has been shown, and sends no events after it is destroyed.
class Ad {
 public:
  struct Events {
    engine::Callback loaded{};
    std::function<void(const QString& message)> failedToLoad{};
    std::function<void(const QString& message)> failedToShow{};
    engine::Callback opening{};
    engine::Callback earnedReward{};
    engine::Callback closed{};
  };

  virtual ~Ad() = default;
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class PrimaryAdNetwork {
 public:
  struct Adapter {
    QString name;
    bool ready;
  };

  virtual ~PrimaryAdNetwork() = default;
  virtual void Initialize(std::function<void(const std::vector<Adapter>&)> done) = 0;
  virtual std::shared_ptr<Ad> CreateAd(AdFormat format, const QString& adUnit, Ad::Events events) = 0;
};

class MediationAdNetwork {
 public:
  struct Events {
    engine::Callback initialized{};
    engine::Callback rewarded{};
    engine::Callback rewardedClosed{};
    engine::Callback interstitialClosed{};
  };

  virtual ~MediationAdNetwork() = default;
  virtual void SetEvents(Events events) = 0;
  virtual void Initialize(const QString& appKey, AdFormat format) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format) = 0;
  // Rewarded videos load by themselves.
  virtual void LoadInterstitial() = 0;
};

PrimaryAdNetwork& ThePrimaryAdNetwork();
MediationAdNetwork& TheMediationAdNetwork();

}  // namespace platform
