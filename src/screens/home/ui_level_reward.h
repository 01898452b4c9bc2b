// The reward track of the hero's levels.
#pragma once

#include "screens/home/reward_track.h"

namespace screens {

class UILevelReward : public RewardTrack {
  Q_OBJECT
  PAGE_STATE(QString, Subscribers)

 public:
  void Show() override;
  // Returns to the hero's analysis panel.
  void OnPressBackButton() override;

 protected:
  Track ReadTrack() const override;
  bool Claim(int level, Lane lane) override;
};

}  // namespace screens
