/*
 * Builds a list that says how to reach each page: a tag, a step that sets the scene and a step
 * that opens the page. PageOpeners combines two handwritten lists with simple entries for the
 * remaining tags that have a template. The steps are closures that do nothing until the caller
 * runs them, and they act on the shared player record, item bag, clock and game controller. The
 * pages of a level build on one another, so they come last and must run in their order.
 */
#include "drive/page_openers.h"

#include <QMetaEnum>
#include <algorithm>

#include "core/global_define.h"
#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "drive/commands.h"
#include "engine/clock.h"
#include "engine/enum_names.h"
#include "engine/loop.h"
#include "engine/resources.h"
#include "flow/game_controller.h"
#include "flow/screens.h"
#include "screens/battle/ui_hashtag_select.h"
#include "screens/home/ui_dungeon_event.h"
#include "screens/home/ui_event_reward.h"
#include "screens/home/ui_rune_upgrade.h"
#include "screens/social/news_content.h"
#include "screens/social/ui_audience_profile.h"
#include "screens/social/ui_story_content.h"
#include "ui/front/download_hint.h"
#include "ui/popups/text_pop_up.h"
#include "ui/popups/ui_game_info.h"
#include "ui/popups/ui_item_info_pop_up.h"
#include "ui/popups/ui_reward_pop_up.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace drive {
namespace {

using core::Player;
using core::Record;
using tables::EventRewardType;
using tables::Tables;
using ui::Page;
using ui::UITAG;
using Step = std::function<void()>;

constexpr int kFirstLevel = 10001, kRunePack = 2001, kLuckyBag = 21, kAppAccount = 30000;
constexpr int kHeroHelp = 203, kResetQuestion = 202;

template <class Table>
int FirstId(const Table& table) {
  // Takes whichever row comes first, so no id has to be fixed here. The table must have at least
  // one row.
  return table.begin()->first;
}

// Run reports a failure in its answer rather than by throwing, so it is turned back into an
// exception here to stop the opener.
void Tap(const QString& control) {
  const QJsonObject answer = Run("tap " + control);
  if (!answer["ok"].toBool()) throw engine::Error(answer["error"].toString());
}

void RunUntil(const std::function<bool()>& isDone) {
  // One minute at 60 frames a second.
  constexpr int kMostFrames = 60 * 60;
  // The condition is tested before the first frame, so no time passes when it already holds.
  for (int frame = 0; !isDone(); ++frame) {
    if (frame == kMostFrames) throw engine::Error("The page did not come");
    engine::RunFrames(1);
  }
}

bool IsShown(UITAG tag) { return ShownPages().contains(engine::EnumName(tag)); }

// Hidden rather than closed, since closing some pages leads on to others.
void HideAllBut(std::initializer_list<UITAG> kept) {
  while (ui::Screens().CheckCurrentUI()) ui::Screens().RemoveFromStack();
  // Emptying the stack need not hide everything, so pages still shown and not in the kept list are
  // switched off one by one.
  for (ui::UIControllerBasic* page : ui::Screens().ShownPages()) {
    if (std::ranges::count(kept, page->uiTag) == 0) page->SetActive(false);
  }
}

Step Show(UITAG tag) {
  // The tag is captured by value because the step runs long after this call has returned.
  return [tag] { Page(tag).Show(); };
}

// Makes the step that brings up the page from which another is opened. The preparation comes after
// the hiding and before the page is shown, so that the page finds the prepared data. Without a
// preparation the function is empty and must not be called, hence the test.
Step From(UITAG tag, Step prepare = {}) {
  return [=] {
    HideAllBut({UITAG::HomePage, UITAG::PushNotification});
    if (prepare) prepare();
    Page(tag).Show();
    // Gives the page 30 frames before the next step opens something over it.
    engine::RunSeconds(0.5);
  };
}

Step Give(int item) {
  // Adds two more each time the step runs.
  return [item] { core::ItemBagManager::Get().AddItem(item, 2); };
}

// Moves the clock to one day after the start and marks both events as opened, so the same step
// serves either of them. It does not put the clock or the flags back.
Step During(const QDateTime& eventStart) {
  return [eventStart] {
    engine::SetNow(eventStart.addDays(1));
    Record().isDownloadAsset = true;
    Record().newYearEventData.IsNewYearOpened = true;
    Record().TreasureHuntData.IsTreasureHuntEventOpened = true;
  };
}

std::vector<PageOpener> PagesWithContent() {
  using enum UITAG;
  // The event dates are read while the list is built, and During copies them into its step.
  const core::GlobalDefine& calendar = core::Constants();
  return {
      {Newsfeed, From(Menu), Show(Newsfeed)},
      {Message, From(MessageList), [] { Tap("OnClickMessageComponent"); }},
      {NewsContent, From(Newsfeed), [] { Page<screens::NewsContent>(NewsContent).Show(Record().PostList.at(0)); }},
      {AudienceProfile, From(Newsfeed), [] { screens::ShowProfile(kAppAccount); }},
      {StoryContent, From(Newsfeed, [] { Player().AddStoryData(FirstId(Tables()._StoryTable)); }),
       [] {
         auto& viewer = Page<screens::UIStoryContent>(StoryContent);
         // The story added by the preparation is what this account lookup is meant to find, so
         // that step has to run first.
         viewer.Init(Player().GetStoryByAccount(), 0, 0);
         viewer.Show();
       }},
      {PushNotification, From(Newsfeed),
       [] {
         // The page is not shown from here: the inserted notification should bring it up, and the
         // step waits until it has.
         Player().InsertPushNotification(FirstId(Tables()._PushNotificationTable));
         RunUntil([] { return IsShown(PushNotification); });
       }},
      {TextPopUp, From(HeroInfo), [] { ui::AskQuestion(ui::Text(kResetQuestion), {}); }},
      {GameInfo, From(HeroInfo), [] { ui::ShowGameInfo(kHeroHelp); }},
      {LevelReward, From(HeroInfo), Show(LevelReward)},
      {Newbie_Rune, From(CardDeck), Show(Newbie_Rune)},
      {Newbie_Rune_Support, From(CardDeck), Show(Newbie_Rune_Support)},
      {Rune_Upgrade, From(CardDeck),
       [] {
         auto& offer = Page<screens::UIRune_Upgrade>(Rune_Upgrade);
         // This page is shown first and given its card afterwards. The card is the first in the
         // pool, so the pool must not be empty.
         offer.Show();
         offer.SetPageWithData(Record().playerCharacter.CardPool.at(0), {});
       }},
      {SkillGachaList, From(CardDeck, Give(kRunePack)), Show(SkillGachaList)},
      {SkillGacha, From(ItemBag), [] { core::ItemBagManager::Get().OnUseItem(kRunePack, true); }},
      {RewardPopUp, From(ItemBag), [] { core::ItemBagManager::Get().OnUseItemAll(kRunePack); }},
      {Newbie_Map, From(StageSelect), Show(Newbie_Map)},
      {Newbie_WeeklyMission, From(StageSelect), Show(Newbie_WeeklyMission)},
      {DailyQuest, From(StageSelect), Show(DailyQuest)},
      {ItemInfoPopUp, From(StageSelect), [] { Page<ui::UIItemInfoPopUp>(ItemInfoPopUp).SetItemData(kRunePack, 2); }},
      {HashtagSelect, From(StageSelect, [] { Player().InsertBattleTag(kFirstLevel); }),
       [] {
         // Region and type come from the row of the same level whose battle tag the preparation
         // inserted.
         const tables::LevelTableData& level = Tables()._LevelTable.at(kFirstLevel);
         Page<screens::UIHashtagSelect>(HashtagSelect).ShowWithRegion(level.RegionType, level.Type);
       }},
      {DownloadHint_Selectable, From(StageSelect),
       [] { Page<ui::DownloadHint>(DownloadHint_Selectable).ShowWithSelectable(); }},
      {DungeonEvent, From(StageSelect, During(calendar.TreasureHuntEventStart)),
       [] { Page<screens::UIDungeonEvent>(DungeonEvent).Show(EventRewardType::TreasureHunt); }},
      {EventReward, From(StageSelect, During(calendar.NewYearEventStart)),
       [] { Page<screens::UIEventReward>(EventReward).Show(EventRewardType::NewYear); }},
      {NormalGachaList, From(StageSelect, Give(kLuckyBag)), Show(NormalGachaList)},
  };
}

// The first opener starts a level and the second only waits until its battle has begun. The others
// rely on that battle, so they cannot run alone or ahead of these two.
std::vector<PageOpener> PagesOfALevel() {
  using enum UITAG;
  // Clears away what the previous opener left on top, but keeps the stream and the battle beneath.
  const Step inBattle = [] { HideAllBut({LiveStreaming, BattleUI}); };
  // Also hides the battle page and pauses the battle, so that it does not go on behind the event
  // and result pages.
  const Step betweenBattles = [] {
    HideAllBut({LiveStreaming});
    flow::Game().SetBattlePause(true);
  };
  return {
      {LiveStreaming, [] { HideAllBut({HomePage}); },
       [] { flow::Game().StartLevel(kFirstLevel, 0, 0, false, false, false); }},
      {BattleUI, [] {}, [] { RunUntil([] { return flow::Game().gamestate == flow::GameState::Battle; }); }},
      {BattlePause, inBattle, [] { Run("back"); }},
      {Newbie_FirstBattle, inBattle, Show(Newbie_FirstBattle)},
      {Newbie_SkillQueue, inBattle, Show(Newbie_SkillQueue)},
      {Newbie_Audience, inBattle, Show(Newbie_Audience)},
      {BattleEvent, betweenBattles,
       [] { flow::LevelScreens::Get().ShowBattleEvent(FirstId(Tables()._BattleEventTable), {}); }},
      {BattleResult, betweenBattles,
       [] {
         // The figures are supplied here, so the result page can be filled without winning the
         // level. Items, equipment and runes get one entry each.
         flow::LevelScreens::Get().ShowResult({.coinGain = 120,
                                               .subscriber = 35,
                                               .finalSubscriber = 35,
                                               .PlayerLevel = 1,
                                               .items = {kRunePack},
                                               .equipment = {FirstId(Tables()._EquipmentTable)},
                                               .runes = {FirstId(Tables()._PlayerActionCardTable)}},
                                              {});
       }},
  };
}

}  // namespace

std::vector<PageOpener> PageOpeners() {
  // Built first, because the loop below needs both lists to tell which tags are already covered.
  const std::vector<PageOpener> withContent = PagesWithContent(), ofALevel = PagesOfALevel();
  // Any other tag that has a template needs only to be shown.
  std::vector<PageOpener> openers;
  const QMetaEnum tags = QMetaEnum::fromType<UITAG>();
  for (int i = 0; i < tags.keyCount(); ++i) {
    const auto tag = static_cast<UITAG>(tags.value(i));
    const auto isIn = [tag](const auto& list) { return std::ranges::count(list, tag, &PageOpener::tag) > 0; };
    // Tags without a QML template of their name get no simple entry.
    const bool hasTemplate = !engine::FindResource("UIComponent/" + engine::EnumName(tag), {".qml"}).isEmpty();
    if (hasTemplate && !isIn(withContent) && !isIn(ofALevel))
      openers.push_back({tag, From(UITAG::Newsfeed), Show(tag)});
  }
  // Simple pages go first and those of a level last, since starting a level changes the state that
  // the other openers begin from.
  openers.insert(openers.end(), withContent.begin(), withContent.end());
  openers.insert(openers.end(), ofALevel.begin(), ofALevel.end());
  return openers;
}

}  // namespace drive
