/*
 * Fills the panels of the hero's sheet from the player's record and passes attribute changes on to
 * the player object. A setter rebuilds its whole panel, so a change to the record reaches the
 * screen when that setter runs again. Added points stay pending until they are confirmed. Opening
 * or closing an overlay also scrolls the page, through a single routine that is restarted each
 * time.
 */
#include "screens/home/ui_hero_info.h"

#include <algorithm>

#include "core/global_define.h"
#include "core/item_bag_manager.h"
#include "engine/markup.h"
#include "ui/popups/text_pop_up.h"
#include "ui/popups/ui_game_info.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::BasicParameterType;
using core::Player;
using core::Record;
using tables::SubscriberType;
using ui::UITAG;

constexpr int kResetScroll = 15;
constexpr int kFreeResetQuestion = 202, kScrollResetQuestion = 268, kNoResetLeftText = 269;
constexpr int kAudienceHelp = 203;

}  // namespace

TEMPLATE_TYPE(UIHeroInfo);

void UIHeroInfo::Show() {
  UIControllerBasic::Show();
  Name = engine::Literal(Record().PlayerName);
  Level = "Lv " + QString::number(Record().playerCharacter.Level);
  OpenOverlay = NoOverlay;
  PlayerIcon = PlayerIconSelectItem::Of(Record().currentMode);
  DelaySwitchPanel(Profile);
  SetProfile();
  SetEquipmentPage();
  AnalysisReddot = Player().IsLevelRewardReady();
}

// The setter runs before `Panel` changes, so the panel comes up with fresh values.
void UIHeroInfo::SwitchPanel(PanelState state) {
  if (state == Profile) SetProfile();
  if (state == Equipment) SetEquipmentPage();
  if (state == Analysis) SetAnalysis();
  Panel = state;
}

void UIHeroInfo::DelaySwitchPanel(PanelState state) {
  AtEndOfFrame([this, state] { SwitchPanel(state); });
}

void UIHeroInfo::SetProfile() {
  using enum BasicParameterType;
  std::vector<HeroStat> stats;
  for (const BasicParameterType type : {ATK, DEF, INT, LUK, CHR, HUM, MAXHP}) {
    stats.push_back({.attribute = static_cast<int>(type),
                     .value = Player().GetBasicPoint(type),
                     .isPending = Player().tempLevelUpDic.at(type) > 0});
  }
  Stats.Assign(std::move(stats));

  const core::Character& hero = Record().playerCharacter;
  UnallocatePoint = Player().GetTempUnallocated();
  UnallocatePointConfirmButton = Player().tempallocated > 0;
  // The dot and the reset button exclude each other: one needs points left to spend, the other
  // needs none. A level 1 hero without points gets neither.
  HeroInfoReddot = hero.UnallocatedPoint > 0;
  ResetButton = hero.UnallocatedPoint <= 0 && hero.Level > 1;
  FreeResetUsed = Record().HasResetAttribute;
}

// `attribute` is the number that `SetProfile` put into the `HeroStat`. With no point left the call
// changes nothing but still redraws.
void UIHeroInfo::AddBasicPoint(int attribute) {
  if (Player().GetTempUnallocated() > 0) Player().AddLevelUpPoint(static_cast<BasicParameterType>(attribute), 1);
  SetProfile();
}

void UIHeroInfo::SubstractBasicPoint(int attribute) {
  if (Player().tempallocated > 0) Player().AddLevelUpPoint(static_cast<BasicParameterType>(attribute), -1);
  SetProfile();
}

void UIHeroInfo::OnConfirmLevelUp() {
  Player().ApplyLevelUp();
  SetProfile();
}

// The free reset is offered first, then a scroll from the bag. With neither, the message has an
// empty callback, so answering it resets nothing.
void UIHeroInfo::OnClickResetAttribute() {
  if (!Record().HasResetAttribute) {
    ui::AskQuestion(ui::Text(kFreeResetQuestion), Guard([this] { OnConfirmreset(); }));
  } else if (core::ItemBagManager::Get().CheckItemQuantity(kResetScroll) > 0) {
    ui::AskQuestion(ui::Text(kScrollResetQuestion), Guard([this] { OnConfirmUseResetScroll(); }));
  } else {
    ui::AskQuestion(ui::Text(kNoResetLeftText), {});
  }
}

void UIHeroInfo::OnConfirmreset() {
  Player().ResetCharacterAttribute();
  // From here on the next reset asks for a scroll. It must be set before `SetProfile`, which
  // copies it into `FreeResetUsed`.
  Record().HasResetAttribute = true;
  SetProfile();
}

void UIHeroInfo::OnConfirmUseResetScroll() {
  core::ItemBagManager::Get().OnUseItem(kResetScroll, /*isRefreshPage=*/false);
  SetProfile();
}

void UIHeroInfo::OnClickSelectIcon() {
  selectIconPanel->Show([this] { OnCloseSelectIcon(); });
  SetOverlay(ModeChoice);
}

void UIHeroInfo::OnCloseSelectIcon() {
  PlayerIcon = PlayerIconSelectItem::Of(Record().currentMode);
  SetOverlay(NoOverlay);
}

void UIHeroInfo::SetAnalysis() {
  const int total = Record().GetSubscriberCountByType(SubscriberType::Total);
  Subscriber = QString::number(total);

  std::vector<SubscriberShare> rows;
  float largest = 0;
  // Walks the enum by number, so it relies on the types from `Anti` to `Normal` having consecutive
  // values.
  for (int value = static_cast<int>(SubscriberType::Anti); value <= static_cast<int>(SubscriberType::Normal); ++value) {
    const auto type = static_cast<SubscriberType>(value);
    const float share = Record().GetSubscriberRatioByType(type);
    if (share <= 0) continue;
    largest = std::max(largest, share);
    rows.push_back({.type = value,
                    .name = core::GlobalDefine::GetSubscriberTypeLocalization(type),
                    .percent = engine::FormatNumber(share * 100, u"f2") + "%",
                    .fill = share});
  }
  // The longest bar grows with the channel.
  const float longest = static_cast<float>(total / core::GlobalDefine::SubscriberRatioCap) * 0.1f + 0.7f;
  // Bars are scaled against the largest share. A total equal to the cap makes `longest` 0.8, so
  // shares of 0.6 and 0.3 give bars of 0.8 and 0.4. Shares of zero were left out above, so
  // `largest` is positive whenever there is a row.
  for (SubscriberShare& row : rows) row.fill = std::min(1.0f, longest * row.fill / largest);
  SubscriberRatio.Assign(std::move(rows));
  AnalysisReddot = Player().IsLevelRewardReady();
}

void UIHeroInfo::OnClickAnalysisInfo() { ui::ShowGameInfo(kAudienceHelp); }
void UIHeroInfo::OnClickLevelReward() { ui::Page(UITAG::LevelReward).Show(); }

// The running glide is stopped first, or two routines would write `scrollPosition` in the same
// frames.
void UIHeroInfo::SetOverlay(Overlay overlay) {
  OpenOverlay = overlay;
  StopRoutine(glide_);
  glide_ = StartRoutine(Glide(/*toTop=*/overlay == NoOverlay));
}

engine::Routine UIHeroInfo::Glide(bool toTop) {
  constexpr int kFrames = 15;
  for (int frame = 0; frame < kFrames; ++frame) {
    co_await engine::EndOfFrame{};
    // The added 0.05 lets the climb leave 0, where multiplying alone would stay. In 15 frames it
    // goes from 0 to about 0.96, and the descent from 1 to about 0.24, so the line after the loop
    // sets the exact end.
    scrollPosition = toTop ? std::min(1.0f, (scrollPosition + 0.05f) * 1.03f) : scrollPosition / 1.1f;
  }
  scrollPosition = toTop ? 1 : 0;
}

}  // namespace screens

#include "moc_ui_hero_info.cpp"
