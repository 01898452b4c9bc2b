/*
 * Builds the level reward track for the base class and passes claims on to the player object. The
 * track points at the record's own claim flags for the two lanes rather than at copies.
 */
#include "screens/home/ui_level_reward.h"

#include "core/player/player_controller.h"
#include "core/player/track_rewards.h"
#include "engine/format.h"
#include "screens/home/ui_hero_info.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::Record;
using tables::Tables;

constexpr int kLastRewardedLevel = 51;

}  // namespace

TEMPLATE_TYPE(UILevelReward);

void UILevelReward::Show() {
  UIControllerBasic::Show();
  Subscribers = engine::FormatNumber(Record().GetSubscriberCountByType(tables::SubscriberType::Total), u"N0");
  UpdateUI();
}

void UILevelReward::OnPressBackButton() {
  auto& hero = ui::Page<UIHeroInfo>(ui::UITAG::HeroInfo);
  hero.Show();
  // Queued after `Show`, which itself queues the profile panel.
  hero.DelaySwitchPanel(UIHeroInfo::Analysis);
}

RewardTrack::Track UILevelReward::ReadTrack() const {
  Track track{{}, Record().playerCharacter.Level, &Record().LevelRewardGeneralFlag, &Record().LevelRewardVIPFlag};
  for (int level = 1; level <= kLastRewardedLevel; ++level) {
    const tables::PlayerEXPData& row = Tables()._PlayerExpTable.at(level);
    // The experience that leads to a level stands in the row below it: level 2 takes
    // `NextLevelExp` from row 1. A level with no row below gets no threshold.
    const tables::PlayerEXPData* below = Tables()._PlayerExpTable.find(level - 1);
    track.steps.push_back(
        {below ? std::optional(below->NextLevelExp) : std::nullopt, core::GeneralReward(row), core::SecondReward(row)});
  }
  return track;
}

// `level` is the key of the table row, and the result is whatever the player object reports for
// that lane.
bool UILevelReward::Claim(int level, Lane lane) {
  const tables::PlayerEXPData& row = Tables()._PlayerExpTable.at(level);
  return lane == Lane::General ? core::Player().GetLevelGeneralReward(row) : core::Player().GetLevelVIPReward(row);
}

}  // namespace screens

#include "moc_ui_level_reward.cpp"
