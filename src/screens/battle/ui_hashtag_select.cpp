/*
 * Gathers what a level is to be started with. ShowWithRegion clears the last visit's choices,
 * reads the player's levels of one region into RegionBattleDataCache and shows a default. The
 * pickers and difficulty buttons change that choice through ShowLevel, which rebuilds the preview
 * and sets BattleTag. Removals on the sticker canvas come back through OnStickerRemoved, which
 * resets the matching choice. OnClickGo hands the choices to the game and uses up a pending
 * doubling.
 */
#include "screens/battle/ui_hashtag_select.h"

#include <algorithm>

#include "core/gallery_manager.h"
#include "core/player/player_controller.h"
#include "engine/enum_names.h"
#include "engine/resources.h"
#include "engine/view/raster_item.h"
#include "engine/view/window.h"
#include "flow/game_controller.h"
#include "platform/analytics.h"
#include "screens/home/ui_weekly_mission_rewarded.h"
#include "services/ad_manager.h"
#include "services/audio_manager.h"
#include "services/resource_loader.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::Record;
using tables::LevelType;
using tables::Tables;
using ui::UITAG;

constexpr int kItemLesson = 10005;
constexpr int kOffersTitle = 179;

// One doubling that the player can get for watching an ad. Its position in kOffers serves as its
// id in the picker, and GrantDoubling gets that position back.
struct Offer {
  const char* operation;
  const char* adID;
  const char* icon;
  int nameID;  // its description has the next id
};
// Must stay the index of the coin row in kOffers, because GrantDoubling compares against it to
// decide which flag to set.
constexpr int kCoinOffer = 0;
constexpr Offer kOffers[] = {
    {"OnConfirmDoubleCoin", "HashtagDoubleCoin", "Live/DoubleCoin.svg", 11910},
    {"OnConfirmDoubleSubscriber", "HashtagDoubleSubscriber", "Live/DoubleSubscriber.svg", 11912}};

bool IsDaily(LevelType type) { return type == LevelType::DAILYMISSION || type == LevelType::EVENTDAILYMISSION; }

}  // namespace

TEMPLATE_TYPE(UIHashtagSelect);

void UIHashtagSelect::componentComplete() {
  UIControllerBasic::componentComplete();
  // Connected here and not in a constructor, because the values that QML assigns to the page's
  // properties, such as the canvas, are in place only once the component is complete.
  tagObjectRoot->OnRemoved = [this](Sticker sticker) { OnStickerRemoved(sticker); };
}

void UIHashtagSelect::ShowWithRegion(tables::BattleRegionType type, LevelType levelType) {
  Show();
  view::RasterItem::TrimHidden(0);
  view::Window::Get().Preload({"UIComponent/LiveStreaming.qml", "UIComponent/BattleUI.qml", "UIComponent/Battle",
                               "Prefabs/BattleScene/MainCamera.qml", "Prefabs/BattleScene/Parts", "Prefabs/Puppet"});
  delete StageSceneObject;
  for (const Sticker sticker : {Sticker::Theme, Sticker::Item, Sticker::BattleTag}) {
    tagObjectRoot->Remove(sticker);
    // Clears the page's own tag as well, so that it is 0 whether or not the canvas reports the
    // removal. Doing it twice changes nothing.
    OnStickerRemoved(sticker);
  }
  // A doubling has been paid for, so it waits until a level uses it.
  if (!RewardedDoubleCoin && !RewardedDoubleSubscirbe) tagObjectRoot->Remove(Sticker::Doubling);

  // The region has to be set before ReadRegion, which filters by it, and SetDefault in turn picks
  // from the list that ReadRegion fills.
  RegionType = type;
  Region = static_cast<int>(type);
  ReadRegion();
  SetDefault(levelType);
  selectHashtagPanel->CloseSelectHashtagPanel();
  ShareStoryWaringText = core::GalleryManager::Get().IsGalaryFull();
  RewardedButton =
      !RewardedDoubleCoin && services::ADManager::Get().isRewardedReady() && Record().BattleRewarededADCounter > 0;
  DifficultyButton = IsDaily(levelType);
  isSaveBattleState = levelType == LevelType::DUNGEON;
}

void UIHashtagSelect::ReadRegion() {
  RegionBattleDataCache.clear();
  for (int id : Record().BattleTags) {
    // An id in the record that has no row in the level table is skipped. The list keeps the
    // record's order, on which SetDefault and OnClickDifficulty both rely.
    const LevelRow* row = Tables()._LevelTable.find(id);
    if (row && row->RegionType == RegionType) RegionBattleDataCache.push_back(row);
  }
  QList<int> difficulties;
  for (const LevelRow* row : DailyLevels()) {
    // Several missions may share a grade, but each grade is listed once: 3, 1, 3 becomes 1, 3
    // after the sort.
    if (!difficulties.contains(row->BasicLevel)) difficulties.append(row->BasicLevel);
  }
  std::ranges::sort(difficulties);
  Difficulties = difficulties;
}

// The pickers offer only what is still open. A popup that comes or goes over the page also refreshes it, to no change.
void UIHashtagSelect::UpdatePage() {
  if (!IsShow()) return;
  ReadRegion();
  // A BattleTag of 0 means that the player took the sticker off. That is no reason to close, so
  // only a chosen level that has dropped out of the list ends the page.
  if (BattleTag != 0 && std::ranges::count(RegionBattleDataCache, BattleTag, &LevelRow::Id) == 0) Close();
}

std::vector<const tables::LevelTableData*> UIHashtagSelect::DailyLevels() const {
  // Works on a copy, since the level picker still needs the region's other kinds.
  std::vector<const LevelRow*> levels = RegionBattleDataCache;
  std::erase_if(levels, [](const LevelRow* row) { return !IsDaily(row->Type); });
  return levels;
}

// The first level of the kind, or the hardest daily mission that the player has won.
void UIHashtagSelect::SetDefault(LevelType levelType) {
  const LevelRow* chosen = nullptr;
  for (const LevelRow* row : RegionBattleDataCache) {
    if (row->Type != levelType) continue;
    // The first match is taken even if it has not been won, so there is something to show. Later
    // ones replace it only if they are daily, harder and won: with grades 1, 2 and 3, of which 1
    // and 2 are won, the result is 2.
    if (!chosen ||
        (IsDaily(levelType) && row->BasicLevel > chosen->BasicLevel && core::Player().IsBattleFinished(row->Id))) {
      chosen = row;
    }
  }
  // Without a level of the wanted kind the region's first one stands in. An empty region passes
  // null, which ShowLevel logs without touching the page.
  ShowLevel(chosen || RegionBattleDataCache.empty() ? chosen : RegionBattleDataCache.front());
}

void UIHashtagSelect::ShowLevel(const LevelRow* row) {
  if (!row) return engine::LogError("BattleTag is not found in " + engine::EnumName(RegionType));
  SetRegionScene(*row);
  SetBattleTag(*row);
}

void UIHashtagSelect::SetRegionScene(const LevelRow& row) {
  using services::ResourceLoader;
  // Deleting null is harmless, and the QPointer becomes null by itself, so the early return below
  // leaves no pointer to the old preview.
  delete StageSceneObject;
  // Few levels have a preview of their own, so its absence is no error.
  const QString id = QString::number(row.Id);
  const QUrl source = ResourceLoader::LoadStateSelectScene(
      ResourceLoader::HasStateSelectScene(id) ? id : engine::EnumName(row.RegionType));
  if (source.isEmpty()) return engine::LogWarning("StageScene is not found, Id:" + id);
  StageSceneObject = view::Instantiate(source, stageSceneRoot);
  // The strip of rewards hangs on the preview, so it can only be added once that has been made.
  if (row.Type != LevelType::WEEKLYMISSION) return;
  const QUrl strip = engine::FindResource("UIComponent/Setup/WeeklyRewards.qml");
  view::Instantiate<UIWeeklyMissionRewarded>(strip, StageSceneObject)->SetDataByBattleID(row.Id);
}

void UIHashtagSelect::SetBattleTag(const LevelRow& row) {
  BattleTag = row.Id;
  LevelSummary = DescribeLevel(row);
  Difficulty = row.BasicLevel;
  tagObjectRoot->SetBattleTag(row.Id);
  if (!Record().Newbie_Item && row.Id == kItemLesson) ui::Page(UITAG::Newbie_Item).Show();
}

void UIHashtagSelect::OnClickBattleTag(int ID) {
  selectHashtagPanel->CloseSelectHashtagPanel();
  const auto row = std::ranges::find(RegionBattleDataCache, ID, &LevelRow::Id);
  // The list may have been read anew while the picker was open, so an id that is no longer in it
  // is ignored.
  if (row != RegionBattleDataCache.end()) ShowLevel(*row);
}

void UIHashtagSelect::OnClickDifficulty(int diff) {
  const std::vector<const LevelRow*> levels = DailyLevels();
  // Searched from the back, so the latest entry of a grade wins: if levels 7 and 9 both have grade
  // 2, in that order, 9 is shown.
  const auto row = std::ranges::find(levels.rbegin(), levels.rend(), diff, &LevelRow::BasicLevel);
  ShowLevel(row == levels.rend() ? nullptr : *row);
}

void UIHashtagSelect::ShowSelectThemePanel() {
  selectHashtagPanel->ShowThemes([this](int id) {
    const tables::ItemTableData& theme = Tables()._ItemTable.at(id);
    // The picker returns an item id, but a theme is kept by its hashtag id. ItemTag, by contrast,
    // holds the item id itself.
    ThemeTag = theme.HashtagID;
    tagObjectRoot->SetThemeTag(theme);
  });
}

void UIHashtagSelect::ShowSelectItemPanel() {
  selectHashtagPanel->ShowItems([this](int id) {
    ItemTag = id;
    tagObjectRoot->SetItemTag(id);
  });
}

void UIHashtagSelect::ShowSelectBattleTagPanel() {
  selectHashtagPanel->ShowLevels(RegionBattleDataCache, [this](int id) { OnClickBattleTag(id); });
}

void UIHashtagSelect::ShowSelectDifficultyPanel() {
  selectHashtagPanel->ShowLevels(DailyLevels(), [this](int id) { OnClickBattleTag(id); });
}

void UIHashtagSelect::ShowRewardedADPanel() {
  std::vector<PickerEntry> entries;
  for (const Offer& offer : kOffers) {
    // The size is read before the entry goes in, so the ids run 0, 1 and match the positions in
    // kOffers.
    entries.push_back({.ID = int(entries.size()),
                       .operation = offer.operation,
                       .ItemIcon = engine::FindResource(offer.icon),
                       .Content = PickerCaption(ui::Text(offer.nameID), ui::Text(offer.nameID + 1))});
  }
  selectHashtagPanel->ShowEntries(kOffersTitle, std::move(entries), [this](int offer) { GrantDoubling(offer); });
}

void UIHashtagSelect::GrantDoubling(int offer) {
  // The sticker goes up before the flag is set, because a removal reported in between would clear
  // both flags.
  tagObjectRoot->SetDoubling(engine::FindResource(kOffers[offer].icon));
  --Record().BattleRewarededADCounter;
  (offer == kCoinOffer ? RewardedDoubleCoin : RewardedDoubleSubscirbe) = true;
  RewardedButton = false;
  platform::LogEvent("custom_rewardedad_click", {{"AD_ID", QString(kOffers[offer].adID)}});
}

void UIHashtagSelect::OnStickerRemoved(Sticker sticker) {
  switch (sticker) {
    case Sticker::BattleTag: BattleTag = 0; break;
    case Sticker::Theme: ThemeTag = 0; break;
    case Sticker::Item: ItemTag = 0; break;
    // One sticker stands for either doubling, so taking it off drops both flags.
    case Sticker::Doubling: RewardedDoubleCoin = RewardedDoubleSubscirbe = false; break;
  }
}

void UIHashtagSelect::OnClickGo() {
  if (BattleTag == 0) return;
  // A level that is not available is not started. Another page is queued instead, and the choices
  // and the doubling stay as they are.
  if (!Tables()._LevelTable.at(BattleTag).Available) return ui::Screens().RegisterDelayShowUI(UITAG::StoryBlockEP);
  Close();
  ui::Screens().PopAllFromUIStack();
  // The exchanges clear the doublings as they are handed over, so one that was paid for counts for
  // a single level.
  flow::Game().StartLevel(BattleTag, ItemTag, ThemeTag, std::exchange(RewardedDoubleCoin, false),
                          std::exchange(RewardedDoubleSubscirbe, false), isSaveBattleState);
  services::AudioManager::Get().PlaySE(services::SoundEffect::ButtonSE);
}

void UIHashtagSelect::OnPressBackButton() {
  // With a picker open, the key closes only the picker. The next press reaches the page.
  if (selectHashtagPanel->isSelectPanelShow) return selectHashtagPanel->CloseSelectHashtagPanel();
  UIControllerBasic::OnPressBackButton();
}

}  // namespace screens

#include "moc_ui_hashtag_select.cpp"
