/*
 * Measures how long one page takes to open, first until it is laid out and then until it is drawn.
 * kOpenings maps a tag to the function that opens its page with data from the long record; a page
 * that is not listed is simply shown. ReportOpening brings the game to where the page is opened
 * from before it starts the timer, then calls the function and steps frames until IsShown.
 * LaunchLongGame must have run before, because the runes, posts, threads and stories come from the
 * record.
 */
#include "openings.h"

#include <map>

#include "bench/stopwatch.h"
#include "core/player/player_controller.h"
#include "core/presenter.h"
#include "engine/enum_names.h"
#include "engine/view/window.h"
#include "flow/game_controller.h"
#include "long_game.h"
#include "screens/home/ui_dungeon_event.h"
#include "screens/home/ui_event_reward.h"
#include "screens/home/ui_rune_upgrade.h"
#include "screens/social/news_content.h"
#include "screens/social/ui_audience_profile.h"
#include "screens/social/ui_message.h"
#include "screens/social/ui_story_content.h"
#include "ui/front/download_hint.h"
#include "ui/popups/text_pop_up.h"
#include "ui/popups/ui_game_info.h"
#include "ui/popups/ui_item_info_pop_up.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace bench {
namespace {

using namespace screens;
using core::Record;
using core::UITAG;
using tables::EventRewardType;
using ui::Page;

constexpr int kItem = 6, kRuneGacha = 2001, kTitle = 203, kText = 204, kEncounter = 1;

const std::vector<core::CardPtr>& Runes() { return Record().playerCharacter.CardPool; }
// Also serves as a mark: ReportOpening compares with this function to see that logging in is
// itself the opening.
void EnterMainScene(UITAG) { flow::Game().SwitchState(flow::GameState::LoadMainScene); }

// The pages that need more than `Show`. Those that open together are timed together.
const std::map<UITAG, void (*)(UITAG)> kOpenings = {
    {UITAG::HomePage, EnterMainScene},
    {UITAG::Newsfeed, EnterMainScene},
    {UITAG::LiveStreaming, [](UITAG) { StartCrowdedLevel(); }},
    {UITAG::BattleUI, [](UITAG) { StartCrowdedLevel(); }},
    {UITAG::BattleEvent, [](UITAG) { flow::LevelScreens::Get().ShowBattleEvent(kEncounter, {}); }},
    {UITAG::BattleResult,
     [](UITAG) {
       flow::LevelScreens::Get().ShowResult({100, 10, 10, 1, /*items=*/{1, 2, 3}, /*equipment=*/{1}, /*runes=*/{1}},
                                            {});
     }},
    {UITAG::Message,
     [](UITAG tag) {
       Page(tag).Show();
       // Picked by its length, so the long thread is found wherever it stands in the list.
       Page<UIMessage>(tag).SetTalk(std::ranges::max(Record().MessageList, {},
                                                     [](const auto& thread) { return thread->HistoryMessage.size(); }));
     }},
    {UITAG::StoryContent,
     [](UITAG tag) {
       Page<UIStoryContent>(tag).Init({Record().StoriesList}, 0, 0);
       Page(tag).Show();
     }},
    {UITAG::Rune_Upgrade,
     [](UITAG tag) {
       Page(tag).Show();
       Page<UIRune_Upgrade>(tag).SetPageWithData(Runes().front(), {});
     }},
    {UITAG::HashtagSelect, [](UITAG) { OpenLevelSetup(); }},
    {UITAG::SkillGacha,
     [](UITAG) {
       // Needs three runes in the pool at least, as the range is cut without a check.
       core::Presenter::Get().ShowSelectActionCard({Runes().begin(), Runes().begin() + 3}, kRuneGacha, false, {});
     }},
    {UITAG::RewardPopUp,
     [](UITAG) {
       core::Presenter::Get().ShowRuneRewards({{1, 1}, {7, 2}, {21, 1}});
     }},
    {UITAG::NewsContent, [](UITAG tag) { Page<NewsContent>(tag).Show(Record().PostList.back()); }},
    {UITAG::AudienceProfile, [](UITAG) { ShowProfile(Record().MessageList.back()->AcccountID); }},
    {UITAG::EventReward, [](UITAG tag) { Page<UIEventReward>(tag).Show(EventRewardType::RabbitHunting); }},
    {UITAG::DungeonEvent, [](UITAG tag) { Page<UIDungeonEvent>(tag).Show(EventRewardType::Dungeon); }},
    {UITAG::TextPopUp, [](UITAG) { ui::ShowNotice(ui::Text(kText)); }},
    {UITAG::GameInfo, [](UITAG tag) { Page<ui::UIGameInfo>(tag).Show(kTitle, kText); }},
    {UITAG::ItemInfoPopUp,
     [](UITAG tag) {
       Page<ui::UIItemInfoPopUp>(tag).SetItemData(kItem, 1);
       Page(tag).Show();
     }},
    {UITAG::DownloadHint_Selectable, [](UITAG tag) { Page<ui::DownloadHint>(tag).ShowWithSelectable(); }},
};

bool IsShown(UITAG tag) {
  // False until the manager exists and has the page, so the polling may begin before either is
  // there.
  const auto* page = ui::UIManager::Existing() ? ui::Screens().FindController(tag) : nullptr;
  return page && page->IsShow();
}

}  // namespace

void ReportOpening(UITAG tag) {
  const auto special = kOpenings.find(tag);
  // Both branches become a plain function pointer, which can be compared below. For that the
  // lambda must capture nothing.
  const auto open = special != kOpenings.end() ? special->second : [](UITAG tag) { Page(tag).Show(); };
  // For the two pages of the main scene the way from the login page is what gets timed, so it must
  // not be walked beforehand.
  if (open != EnterMainScene) LogIn();
  // These three open in the middle of a level, which must therefore be running before the timer
  // starts. BattleUI and LiveStreaming come with the start of the level, so for them the
  // preparation stops at the level setup.
  const bool isInLevel = tag == UITAG::BattleEvent || tag == UITAG::BattleResult || tag == UITAG::BattlePause;
  if (isInLevel || tag == UITAG::BattleUI || tag == UITAG::LiveStreaming) {
    OpenLevelSetup();
    Play(1);
  }
  if (isInLevel) {
    StartCrowdedLevel();
    Play(0.5);
  }

  QElapsedTimer timer;
  timer.start();
  open(tag);
  // The battle screen is built at once, but shows only after the walk.
  const UITAG awaited = tag == UITAG::BattleUI ? UITAG::LiveStreaming : tag;
  // One frame is stepped even when the page counts as shown at once, so each figure holds at least
  // one. After 60 frames, a second of game time, the page is given up.
  for (int frames = 0; frames == 0 || !IsShown(awaited); ++frames) {
    if (frames == 60) throw engine::Error("The page " + engine::EnumName(tag) + " did not open");
    engine::RunFrames(1);
  }
  // Both figures count from the same start, so drawn_ms contains laid_out_ms.
  Report("laid_out_ms", timer.nsecsElapsed() / 1e6);
  DrawFrame(view::Window::Get());
  Report("drawn_ms", timer.nsecsElapsed() / 1e6);
}

}  // namespace bench
