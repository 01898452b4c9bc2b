/*
 * Draws a track of levels and pays out its rewards. UpdateUI asks the subclass for a fresh Track,
 * turns each step into a node and scrolls; a tap goes through Claim, then a popup or a refusal,
 * and then redraws that one node. Levels count from 1 while the steps and ObjectList count from 0,
 * hence the level - 1 throughout.
 */
#include "screens/home/reward_track.h"

#include <algorithm>

#include "core/save_port.h"
#include "engine/format.h"
#include "services/image_loader.h"
#include "ui/popups/ui_reward_pop_up.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using services::ImageLoader;

struct Sample {
  QUrl picture;
  int amount = 0;
  int rune = 0;  // the card shown, which the popup names
};

// A reward may pay several kinds, but only the first is shown.
Sample FirstKindOf(const core::Reward& reward) {
  // The order of these checks decides what is shown: a reward of coins and an item appears as
  // coins.
  if (reward.coin != 0) return {ImageLoader::LoadItemImageByName("Item_Coin"), reward.coin};
  if (reward.item.id != 0) return {ImageLoader::LoadItemImage(reward.item.id), reward.item.quantity};
  if (reward.equipment.id != 0)
    return {ImageLoader::LoadEquipmentImage(reward.equipment.id), reward.equipment.quantity};
  if (reward.rune.id != 0) return {ImageLoader::GetRuneImageByID(reward.rune.id), reward.rune.quantity, reward.rune.id};
  if (reward.subscribers != 0) return {ImageLoader::LoadItemImageByName("Item_Subscribe"), reward.subscribers};
  return {};
}

// Ready needs a reward that pays something, so an empty lane never draws the scroll to itself.
TrackPrize PrizeOf(const core::Reward& reward, bool isReached, bool isClaimed) {
  const auto [picture, amount, rune] = FirstKindOf(reward);
  return {.Icon = picture,
          .Text = amount > 1 ? engine::FormatNumber(amount, u"N0") : QString(),
          .Tick = isReached && isClaimed,
          .Ready = isReached && !isClaimed && !reward.IsEmpty()};
}

QString LevelTextOf(int level, std::optional<int> condition) {
  return condition ? engine::Format("<size=40>Lv {0}</size>\n {1:N0}", level, *condition)
                   : engine::Format("<size=40>Lv {0}</size>", level);
}

}  // namespace

void RewardTrack::UpdateUI() {
  SetNodes(ReadTrack());
  const auto waiting =
      std::ranges::find_if(ObjectList, [](const TrackNode& node) { return node.General.Ready || node.VIP.Ready; });
  // With level 4 waiting the index is 3. With nothing waiting and nothing reached, the level is 0
  // and the max keeps the index at 0.
  const int level = waiting != ObjectList.end() ? waiting->Level : ReachedLevel.value();
  scrollRequested(std::max(0, level - 1));
}

TrackNode RewardTrack::Track::NodeOf(int level) const {
  const Step& step = steps.at(level - 1);
  const bool isReached = level <= reached;
  return {.Level = level,
          .LevelText = LevelTextOf(level, step.condition),
          .IsLimited = !isReached,
          .General = PrizeOf(step.general, isReached, core::IsClaimed(*generalClaims, level)),
          .VIP = PrizeOf(step.vip, isReached, core::IsClaimed(*vipClaims, level))};
}

void RewardTrack::UpdateByData(int level) { ObjectList.Set(level - 1, ReadTrack().NodeOf(level)); }

void RewardTrack::SetNodes(const Track& track) {
  const int last = static_cast<int>(track.steps.size());
  std::vector<TrackNode> nodes;
  for (int level = 1; level <= last; ++level) nodes.push_back(track.NodeOf(level));
  // The closing mark takes the place after the last level and stays limited until that level is
  // reached: with 20 levels it is number 21 and opens at 20.
  nodes.push_back({.Level = last + 1, .IsLimited = track.reached < last, .IsFinal = true});
  ReachedLevel = track.reached;
  ObjectList.Assign(std::move(nodes));
}

void RewardTrack::OnClickReward(int level, Lane lane) {
  // Claim runs first, so that the track read for the redraw below already carries the new claim
  // state. Only a payment asks for a save.
  const bool isPaid = Claim(level, lane);
  const Step step = ReadTrack().steps.at(level - 1);
  if (isPaid) {
    core::SavePort::Get().SetSaveFlag();
    ShowPaid(lane == Lane::General ? step.general : step.vip);
  } else {
    ShowRefused(level, lane);
  }
  UpdateByData(level);
}

void RewardTrack::ShowPaid(const core::Reward& reward) {
  // A claim can succeed on a level whose reward is empty; there is then nothing to show.
  if (reward.IsEmpty()) return;
  const auto [picture, amount, rune] = FirstKindOf(reward);
  auto& popup = ui::Page<ui::UIRewardPopUp>(ui::UITAG::RewardPopUp);
  // A rune goes by its id, so the popup can name the card; other kinds go by picture.
  rune != 0 ? popup.ShowWithReward(std::vector{std::pair(rune, amount)})
            : popup.ShowWithReward(std::vector{std::pair(picture, amount)});
}

}  // namespace screens

#include "moc_reward_track.cpp"
