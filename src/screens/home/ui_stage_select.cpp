/*
 * Shows the open levels as buttons on a region map, one for each kind of level in a region.
 * PlacePins builds them from the record and the filter, and both the scrolling and the tutorials
 * then look for their target among what it has placed. A click on a button leads to the page of
 * that region's levels or, for a closed story, to the block page. The event entries are worked out
 * from the calendar whenever they are needed.
 */
#include "screens/home/ui_stage_select.h"

#include <algorithm>

#include "core/daily_quest_manager.h"
#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "engine/clock.h"
#include "engine/enum_names.h"
#include "screens/battle/ui_hashtag_select.h"
#include "screens/home/ui_dungeon_event.h"
#include "screens/home/ui_event_reward.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::Record;
using tables::EventRewardType;
using tables::LevelTableData;
using tables::LevelType;
using ui::UITAG;

// A story region further than this from the middle of the view is scrolled to.
constexpr qreal kNearby = 500;

std::vector<const LevelTableData*> OpenLevels() {
  std::vector<const LevelTableData*> levels;
  for (int id : Record().BattleTags) {
    // An id without a row in the level table is passed over.
    if (const LevelTableData* row = tables::Tables()._LevelTable.find(id)) levels.push_back(row);
  }
  return levels;
}

std::vector<EventRewardType> RunningEvents() {
  const core::GlobalDefine& calendar = core::Constants();
  // The order matters: OnClickEventReward opens the first running event, so New Year goes before a
  // dungeon event that runs on the same day.
  std::vector<EventRewardType> events;
  if (calendar.IsDuringNewYear()) events.push_back(EventRewardType::NewYear);
  if (calendar.IsDuringRabbitHunt()) events.push_back(EventRewardType::RabbitHunting);
  if (calendar.IsDuringDungeonEvent()) events.push_back(EventRewardType::Dungeon);
  if (calendar.IsDuringSealEvent()) events.push_back(EventRewardType::SealEvent);
  if (calendar.IsDuringTreasureHuntEvent()) events.push_back(EventRewardType::TreasureHunt);
  return events;
}

// Each region's buttons stand in a row, in the order of the level types.
void LineUp(std::vector<RegionButton>& buttons) {
  std::ranges::stable_sort(buttons, {}, &RegionButton::levelType);
  for (auto button = buttons.begin(); button != buttons.end(); ++button) {
    // The place is the number of earlier buttons in the same region. With region 3 type 1, region
    // 5 type 1 and region 3 type 4, the places are 0, 0, 1 and the row lengths 2, 1, 2.
    button->place = int(std::ranges::count(buttons.begin(), button, button->region, &RegionButton::region));
    button->rowLength = int(std::ranges::count(buttons, button->region, &RegionButton::region));
  }
}

}  // namespace

TEMPLATE_TYPE(UIStageSelect);

// Every filter starts switched on. The types entered here are the ones that the map can show,
// since PlacePins leaves out a type without an entry.
UIStageSelect::UIStageSelect() {
  using enum LevelType;
  for (const LevelType type :
       {STORY, DAILYMISSION, WEEKLYMISSION, SIDESTORY, NEWYEARSTORY, EVENTDAILYMISSION, PRIDEPARADE, PANDEMIC}) {
    FilterTags[type] = true;
  }
  UpdateFilterTag();
}

// The pins must be placed before the tutorial, which searches them for its target and stops the
// glide that placing them may have started.
void UIStageSelect::Show() {
  UIControllerBasic::Show();
  ShowRunningEvents();
  ShowAvailableLabel();
  UpdateUIAfterPopup();
  ShowTutorial();
}

// A tutorial's pin is in view before its ring is placed. The weekly one waits until the filter lets its pin onto
// the map, for it tells the player to look there.
void UIStageSelect::ShowTutorial() {
  // The old value decides and the new one is stored in the same step, so this tutorial opens once.
  // Returning here leaves the weekly one for a later Show.
  if (!std::exchange(Record().Newbie_Map, true)) {
    BringIntoView(std::nullopt);
    return ui::Page(UITAG::Newbie_Map).Show();
  }
  // The flag is set only once a pin has been found. Until then each Show tries again.
  if (Record().Newbie_Mission || !BringIntoView(LevelType::WEEKLYMISSION)) return;
  Record().Newbie_Mission = true;
  ui::Page(UITAG::Newbie_WeeklyMission).Show();
}

bool UIStageSelect::BringIntoView(std::optional<LevelType> kind) {
  const auto open = [kind](const RegionButton& button) {
    return !button.locked && (!kind || button.levelType == int(*kind));
  };
  const auto button = std::ranges::find_if(Buttons, open);
  if (button == Buttons.end()) return false;
  // A glide still under way would carry the view off the spot again.
  StopRoutine(glide_);
  spotRequested(regionSpots.value().value(button->region).toPointF());
  return true;
}

void UIStageSelect::OnPressBackButton() {
  // With the filter open, the first press closes it and the next one leaves the page.
  if (!FilterPage) return UIControllerBasic::OnPressBackButton();
  FilterPage = false;
}

void UIStageSelect::UpdateUIAfterPopup() { DailyQuestDot = core::DailyQuestManager::Get().CheckIsDailyQuestComplete(); }

// The view stays where the player has scrolled it.
void UIStageSelect::UpdatePage() {
  ShowRunningEvents();
  PlacePins();
  UpdateUIAfterPopup();
}

void UIStageSelect::ShowRunningEvents() {
  QStringList events;
  for (const EventRewardType event : RunningEvents()) events.append(engine::EnumName(event));
  EventButtons = events;
}

void UIStageSelect::ShowAvailableLabel() {
  const int newestStory = PlacePins();
  if (newestStory == 0) return;
  const qreal goal = regionSpots.value().value(newestStory).toPointF().y();
  // With the view centred on 1200, a story at 1600 is 400 away and the view stays, while one at
  // 1900 is 700 away and is scrolled to.
  if (std::abs(goal - viewCentre) > kNearby) glide_ = StartRoutine(MoveTo(goal, 0.6f));
}

int UIStageSelect::PlacePins() {
  std::vector<RegionButton> buttons;
  int newestStory = 0;
  for (const LevelTableData* row : OpenLevels()) {
    const bool* filter = FilterTags.find(row->Type);
    if (!filter || !*filter || row->RegionType == tables::BattleRegionType::None) continue;
    const bool isStory = row->Type == LevelType::STORY;
    // The comparisons below cover every field. They work because place and rowLength are still
    // alike in all buttons; LineUp fills them only after the loop.
    RegionButton button{int(row->RegionType), int(row->Type), engine::EnumName(row->Type)};
    // An open story's button also stands for the closed ones that follow it.
    if (std::ranges::count(buttons, button) > 0) continue;
    // Set between the two comparisons: the first looks for an open button, the second for one in
    // this button's own state. An open story followed by a closed one in its region gives one open
    // button, and two closed ones give one locked button.
    button.locked = isStory && !row->Available;
    if (std::ranges::count(buttons, button) > 0) continue;
    buttons.push_back(button);
    // The last open story button to be added wins, so the order of the record's battle tags
    // decides which is the newest.
    if (isStory && !button.locked) newestStory = button.region;
  }
  LineUp(buttons);
  Buttons.Assign(std::move(buttons));
  return newestStory;
}

engine::Routine UIStageSelect::MoveTo(qreal goal, float seconds) {
  co_await engine::Seconds{0.1f};
  // Read after the wait, so the glide starts from wherever the view is by then.
  const qreal start = viewCentre;
  for (float elapsed = 0; elapsed < seconds;) {
    co_await engine::EndOfFrame{};
    elapsed += engine::DeltaTime();
    // The share is capped at 1, so the last step lands on the goal itself: at 0.3 of 0.6 seconds
    // the view is halfway, and a late frame at 0.62 does not overshoot.
    scrollRequested(std::lerp(start, goal, std::min(elapsed / seconds, 1.f)));
  }
}

void UIStageSelect::OnClickRegion(int type, int levelType) {
  const auto region = static_cast<tables::BattleRegionType>(type);
  const auto kind = static_cast<LevelType>(levelType);
  const auto isClosedStory = [region](const LevelTableData* row) {
    return row->RegionType == region && row->Type == LevelType::STORY && !row->Available;
  };
  // Asks the levels again and not the button: one closed story in the region is enough to lead to
  // the block page.
  if (kind == LevelType::STORY && std::ranges::any_of(OpenLevels(), isClosedStory)) return ShowStoryBlock();
  ui::Page<UIHashtagSelect>(UITAG::HashtagSelect).ShowWithRegion(region, kind);
}

void UIStageSelect::ShowStoryBlock() { ui::Screens().RegisterDelayShowUI(UITAG::StoryBlockEP); }
void UIStageSelect::OnClickDailyQuest() { ui::Page(UITAG::DailyQuest).Show(); }

void UIStageSelect::OnClickEventReward() {
  const std::vector<EventRewardType> events = RunningEvents();
  if (events.empty()) return;
  const EventRewardType event = events.front();
  if (event == EventRewardType::Dungeon || event == EventRewardType::TreasureHunt) {
    ui::Page<UIDungeonEvent>(UITAG::DungeonEvent).Show(event);
  } else {
    ui::Page<UIEventReward>(UITAG::EventReward).Show(event);
  }
}

void UIStageSelect::OnClickFilterClose() {
  FilterPage = false;
  // The switches change only the tags and their names. The pins are placed anew here, and the view
  // may glide to the newest story that the filter lets through.
  ShowAvailableLabel();
}

void UIStageSelect::OnClickFilterAll() {
  for (auto& [type, on] : FilterTags) on = true;
  UpdateFilterTag();
}

void UIStageSelect::Toggle(std::initializer_list<LevelType> types) {
  // Each type flips by itself. The two behind the New Year button stay in step because they are
  // switched only together.
  for (const LevelType type : types) FilterTags[type] = !FilterTags[type];
  UpdateFilterTag();
}

void UIStageSelect::UpdateFilterTag() {
  QStringList names;
  for (const auto& [type, on] : FilterTags) {
    if (on) names.append(engine::EnumName(type));
  }
  // Compares counts: the names hold one entry for each type that is on, so equal sizes mean that
  // none is off.
  FilterAll = size_t(names.size()) == size_t(FilterTags.size());
  FiltersOn = names;
}

}  // namespace screens

#include "moc_ui_stage_select.cpp"
