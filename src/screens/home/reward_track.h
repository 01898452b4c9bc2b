// What the player-level, event and dungeon pages share: a winding track of levels, each with two rewards to claim.
#pragma once

#include <optional>
#include <vector>

#include "core/player/reward.h"
#include "core/record/event_records.h"
#include "ui/ui_controller_basic.h"

namespace screens {

// One of a level's two rewards, shown by the first kind that it pays.
struct TrackPrize {
  Q_GADGET
  VALUE_FIELD(QUrl, Icon)     // empty when the level has no such reward
  VALUE_FIELD(QString, Text)  // empty for a single piece
  VALUE_FIELD(bool, Tick)
  VALUE_FIELD(bool, Ready)
  bool operator==(const TrackPrize&) const = default;
};

struct TrackNode {
  Q_GADGET
  VALUE_FIELD(int, Level)
  VALUE_FIELD(QString, LevelText)
  VALUE_FIELD(bool, IsLimited)  // lies above the reached level
  VALUE_FIELD(bool, IsFinal)    // the end-of-track mark
  VALUE_FIELD(screens::TrackPrize, General)
  VALUE_FIELD(screens::TrackPrize, VIP)
  bool operator==(const TrackNode&) const = default;
};

class RewardTrack : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_LIST(screens::TrackNode, ObjectList)
  PAGE_STATE(int, ReachedLevel)

 public:
  // Also scrolls to the first reward that waits, or else to the reached level.
  void UpdateUI();
  void ExternalUpdateUI() { UpdateUI(); }
  Q_SIGNAL void scrollRequested(int index);

  Q_INVOKABLE void OnClickGeneral(int level) { OnClickReward(level, Lane::General); }
  Q_INVOKABLE void OnClickVIP(int level) { OnClickReward(level, Lane::VIP); }

 protected:
  enum class Lane { General, VIP };

  struct Step {
    std::optional<int> condition;
    core::Reward general;
    core::Reward vip;
  };

  struct Track {
    std::vector<Step> steps;  // from level 1
    int reached = 0;
    const core::ClaimFlags* generalClaims = nullptr;
    const core::ClaimFlags* vipClaims = nullptr;

    TrackNode NodeOf(int level) const;
  };

  virtual Track ReadTrack() const = 0;
  // False when the level is not reached or the reward is paid already.
  virtual bool Claim(int level, Lane lane) = 0;
  virtual void ShowPaid(const core::Reward& reward);
  virtual void ShowRefused(int /*level*/, Lane /*lane*/) {}

 private:
  void OnClickReward(int level, Lane lane);
  void UpdateByData(int level);
  void SetNodes(const Track& track);
};

}  // namespace screens
