/*
 * Opens an event's page and feeds its rewards to the shared track. Open picks the event and stores
 * its type in eventRewardType, which the score, the track, the claims and the refusals all read,
 * so it has to run before them. The base class then calls ReadTrack to draw the levels, Claim when
 * a reward is tapped, and ShowRefused when nothing was paid.
 */
#include "screens/home/event_track.h"

#include <algorithm>

#include "core/player/player_controller.h"
#include "core/player/track_rewards.h"
#include "ui/front/download_hint.h"
#include "ui/popups/text_pop_up.h"
#include "ui/popups/ui_game_info.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::Player;
using core::Record;
using tables::EventRewardType;
using ui::UITAG;

// What sets one event apart from another. openedFlag is a function because the table is constexpr
// while the flag lives in the record; it returns a reference, so Open can both read and set it.
struct Event {
  EventRewardType type;
  const char* banner;
  int helpTitle;  // also the event's name
  int helpText;
  int trigger;
  UITAG hintPage;
  bool& (*openedFlag)();
};

constexpr Event kEvents[] = {
    {EventRewardType::NewYear, "NewYear", 287, 295, 28, UITAG::Hint_Nian,
     []() -> bool& { return Record().newYearEventData.IsNewYearOpened; }},
    {EventRewardType::RabbitHunting, "RabbitHunt", 314, 315, 39, UITAG::Hint_RabbitEvent,
     []() -> bool& { return Record().rabbitHuntEventData.IsRabbitHuntOpened; }},
    {EventRewardType::Dungeon, "Dungeon", 320, 321, 41, UITAG::Hint_DungeonEvent,
     []() -> bool& { return Record().DungeonEventData.IsDungeonEventOpened; }},
    {EventRewardType::SealEvent, "Seal", 338, 339, 45, UITAG::Hint_SealEvent,
     []() -> bool& { return Record().SealEventData.IsEventUIOpened; }},
    {EventRewardType::TreasureHunt, "TreasureHunt", 346, 347, 46, UITAG::Hint_TreasureHunt,
     []() -> bool& { return Record().TreasureHuntData.IsTreasureHuntEventOpened; }},
};

// Throws for a type without an entry in kEvents, which includes None.
const Event& EventOf(EventRewardType type) {
  const auto event = std::ranges::find(kEvents, type, &Event::type);
  if (event == std::end(kEvents)) throw engine::Error("There is no event " + QString::number(static_cast<int>(type)));
  return *event;
}

// Returns a copy, so callers do not depend on the lifetime of the collection fetched here.
tables::EventRewardData RowOf(EventRewardType type, int level) {
  return tables::Tables().GetEventRewardDataByType(type).at(level);
}

}  // namespace

bool EventTrack::Open(EventRewardType type) {
  // Comes before any change, so a refused opening leaves the previous event type, title and banner
  // in place.
  if (!Record().isDownloadAsset) {
    ui::Page<ui::DownloadHint>(UITAG::DownloadHint_Selectable).ShowWithSelectable();
    return false;
  }
  const Event& event = EventOf(type);
  // Must be set before UpdateUI, which reaches ReadTrack and reads the rows of this type.
  eventRewardType = type;
  Title = ui::Text(event.helpTitle);
  Banner = QUrl(QString("PageBanner/%1.svg").arg(event.banner));
  Show();
  UpdateUI();
  // The first opening only: setting the flag keeps the trigger, the hint page and the daily battle
  // update from running again on later visits.
  if (!event.openedFlag()) {
    Player().InvokeTrigger(tables::TriggerType::SPECIAL, event.trigger);
    event.openedFlag() = true;
    ui::Page(event.hintPage).Show();
    Player().UpdateDailyBattle();
  }
  return true;
}

void EventTrack::ShowHelp(EventRewardType type) {
  // Without this check EventOf would throw, as None has no entry.
  if (type == EventRewardType::None) return;
  const Event& event = EventOf(type);
  ui::Page<ui::UIGameInfo>(UITAG::GameInfo).Show(event.helpTitle, event.helpText);
}

int EventTrack::Score() const { return Player().GetEventScore(eventRewardType); }

core::ItemCounts EventTrack::GachaItems() const {
  return Player().GetGachaItemList(tables::ItemFunctionType::NormalGacha);
}

void EventTrack::OnClickNormalGacha() {
  if (!GachaItems().empty()) ui::Page(UITAG::NormalGachaList).Show();
}

// Adds up the pieces, not the kinds: 2 of one box and 3 of another give 5. It runs on each update,
// so the number follows the bag.
void EventTrack::Update() {
  int boxes = 0;
  for (const auto& [id, held] : GachaItems()) boxes += held;
  GachaCount = boxes;
}

RewardTrack::Track EventTrack::ReadTrack() const {
  const auto [general, vip] = Player().GetEventRewardFlags(eventRewardType);
  Track track{{}, Player().CheckEventRewardLevel(eventRewardType), general, vip};
  const auto rows = tables::Tables().GetEventRewardDataByType(eventRewardType);
  // Rows are looked up by level from 1, so levels must run without gaps; the step of level 1 lands
  // at index 0, where NodeOf expects it.
  for (int level = 1; level <= static_cast<int>(rows.size()); ++level) {
    const tables::EventRewardData& row = rows.at(level);
    track.steps.push_back({row.Condition, core::GeneralReward(row), core::SecondReward(row)});
  }
  return track;
}

bool EventTrack::Claim(int level, Lane lane) {
  const tables::EventRewardData row = RowOf(eventRewardType, level);
  return lane == Lane::General ? Player().GetEventGeneralReward(row, eventRewardType)
                               : Player().GetEventVIPReward(row, eventRewardType);
}

void EventTrack::ShowRefused(int level, Lane lane) {
  // A claim also fails when the reward was already paid. Condition 300 with score 240 reports 60
  // missing; with score 320 the result is negative and no notice appears.
  const int shortfall = RowOf(eventRewardType, level).Condition - Score();
  if (shortfall > 0) ui::ShowNotice(ui::Text(ShortfallText(lane), shortfall));
}

}  // namespace screens

#include "moc_event_track.cpp"
