/*
 * Shows the slots of the current phone's rune board and lets the player fill them from the pool.
 * Tapping a slot records its tag and opens the pool; holding a rune opens its details, which also
 * makes it the rune that equipping and upgrading act on. Both therefore depend on an earlier
 * selection. Changes go to the hero's record, and the board is then rebuilt from it.
 */
#include "screens/home/ui_card_deck.h"

#include <QPolygonF>
#include <algorithm>

#include "core/player/player_controller.h"
#include "core/player/reward.h"
#include "screens/home/ui_rune_upgrade.h"
#include "ui/popups/text_pop_up.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::ActionCard;
using core::CardPtr;
using core::Record;
using tables::RuneType;
using tables::Tables;
using ui::UITAG;

constexpr int kEquipText = 33, kTakeOffText = 34, kCopiesText = 96, kPresetSlotText = 313;

core::Character& Hero() { return Record().playerCharacter; }
const auto& Board() { return Tables()._PhoneEquipmentTable.at(Hero().GetExtendPhoneEquipment()).SlotData; }

// Null both for an empty slot and for a tag that the hero's runes do not contain.
CardPtr RuneIn(int tag) {
  const CardPtr* card = Hero().EquipedRune.find(tag);
  return card ? *card : nullptr;
}

// Odd rows lie half a slot to the right.
QPointF PositionOf(int tag) {
  constexpr qreal tile_x = 127, tile_y = 440;
  // Tag 203 is column 2, row 3, so it lies at x = (4 + 1) × 127 = 635 and y = 3 × 440 / 2 = 660.
  const int column = tag / 100, row = tag % 100;
  return {(2 * column + row % 2) * tile_x, row * tile_y / 2};
}

// A preset rune takes precedence over an equipped one. Its card is made just to draw the face and
// never gets an upgrade label.
RuneSlot SlotOf(int tag, const std::optional<tables::FixedRune>& preset) {
  RuneSlot slot{.SlotTag = tag, .position = PositionOf(tag), .hasRune = preset || RuneIn(tag), .isPreset = !!preset};
  if (preset) {
    const CardPtr card = core::MakePlayerCard(preset->CardID);
    card->Level = preset->Level;
    slot.face = RuneFace::Of(card);
  } else if (const CardPtr card = RuneIn(tag)) {
    slot.face = RuneFace::Of(card);
    slot.face.SetUpgradeLebel(card->IsLevelUpAvaliable());
  }
  return slot;
}

}  // namespace

TEMPLATE_TYPE(UICardDeck);

void UICardDeck::Show() {
  UIControllerBasic::Show();
  UpdateGrid();
  UpdatePage();
  CloseSelectUI();
  CloseSelectInfoUI();
  SelectedFrame = ActionCard::kNoSlot;
  ShowDueTutorial();
}

// std::exchange sets the flag as it reads it, so each introduction opens once, and at most one per
// visit. Ownership is tested first, so that the support flag stays unset until the player has such
// a rune.
void UICardDeck::ShowDueTutorial() {
  core::GameData& record = Record();
  const bool ownsSupport = std::ranges::count(Hero().CardPool, RuneType::Support, &ActionCard::Type) > 0;
  if (!std::exchange(record.Newbie_Rune, true)) {
    ui::Page(UITAG::Newbie_Rune).Show();
  } else if (ownsSupport && !std::exchange(record.Newbie_Rune_Support, true)) {
    ui::Page(UITAG::Newbie_Rune_Support).Show();
  }
}

void UICardDeck::UpdatePage() {
  OpenGacha = !core::Player().GetGachaItemList(tables::ItemFunctionType::Gacha).empty();
  UpdateRunes();
}

void UICardDeck::OnPressBackButton() { isSelectUIShow ? CloseSelectUI() : Close(); }

void UICardDeck::UpdateGrid() {
  QPolygonF centres;
  for (const auto& [tag, preset] : Board()) centres << PositionOf(tag);
  SlotArea = centres.boundingRect();
}

void UICardDeck::UpdateRunes() {
  std::vector<RuneSlot> board;
  for (const auto& [tag, preset] : Board()) board.push_back(SlotOf(tag, preset));
  RuneSlots.Assign(std::move(board));
}

// The faces must read IsNew before the pool is reported as read at the end.
void UICardDeck::UpdatePool() {
  std::vector<RuneFace> faces;
  for (const CardPtr& card : Hero().CardPool) {
    RuneFace& face = faces.emplace_back(RuneFace::Of(card));
    face.SetNewLabel(card->IsNew);
    face.SetUpgradeLebel(card->IsLevelUpAvaliable());
    // Compares what the slot really holds with this card, so a card that lies in no slot counts as
    // usable.
    face.SetUsableColor(RuneIn(card->CurrentEquipSlot) != card);
  }
  poolObject.Assign(std::move(faces));
  core::Player().SetCardPoolRead();
}

// The tag is stored before the details open, because the caption of their button depends on it. An
// empty slot opens the pool alone.
void UICardDeck::OnClickSlot(int tag) {
  if (!Board().contains(tag)) return;
  SelectedFrame = CurrentSelectedSlotTag = tag;
  CloseSelectInfoUI();
  if (const CardPtr card = RuneIn(tag)) ShowSelectInfoUI(card);
  ShowSelectUI();
}

void UICardDeck::ShowSelectUI() {
  isSelectUIShow = true;
  UpdatePool();
}

void UICardDeck::OnPressDownSlot(int tag) {
  if (RuneIn(tag)) OnClickSlot(tag);
}

// The index is a cell of poolObject, which UpdatePool fills in the order of CardPool.
void UICardDeck::OnPressDownRune(int index) { ShowSelectInfoUI(Hero().CardPool.at(index)); }

void UICardDeck::ShowSelectInfoUI(const CardPtr& ac) {
  UpdateInfomation(ac);
  SelectInfoPage = true;
}

void UICardDeck::UpdateInfomation(const CardPtr& ac) {
  SkillDescription = ac->Description() + "\n\n" + ui::Text(kCopiesText) + QString::number(ac->Count) + "/" +
                     QString::number(ac->LevelUpCount());
  SkillName = ac->Name() + "  Lv" + QString::number(ac->Level);
  RuneFace face = RuneFace::Of(ac);
  // The rune's own cost, whatever supports lie beside it.
  if (ac->Type() == RuneType::Skill && ac->SkillTableDataCache()) face.Cost = ac->SkillTableDataCache()->Cost;
  SkillImage = face;
  FunctionButtonText = ui::Text(RuneIn(CurrentSelectedSlotTag) == ac ? kTakeOffText : kEquipText);
  UpgradeButton = ac->IsLevelUpAvaliable();
  // Kept after the details close, so OnClickEquip and OnClickLevelUp can still use it.
  currentSelectRune = ac;
}

void UICardDeck::OnClickEquip() {
  if (!currentSelectRune || !Board().contains(CurrentSelectedSlotTag)) return;
  if (!Hero().CheckRuneRemovable(CurrentSelectedSlotTag)) return ui::ShowNotice(ui::Text(kPresetSlotText));
  // A rune that already lies in this slot takes the same call; EquipRune gets no hint of the
  // difference.
  Hero().EquipRune(CurrentSelectedSlotTag, currentSelectRune);
  CloseSelectInfoUI();
  CloseSelectUI();
  UpdateRunes();
}

void UICardDeck::OnClickEmpty() {
  Hero().RemoveRune(CurrentSelectedSlotTag);
  UpdateRunes();
  CloseSelectUI();
}

void UICardDeck::OnClickLevelUp() {
  auto& offer = ui::Page<UIRune_Upgrade>(UITAG::Rune_Upgrade);
  CloseSelectInfoUI();
  CloseSelectUI();
  offer.Show();
  // Only the board needs refreshing afterwards: the pool was closed above and is rebuilt whenever
  // it opens.
  offer.SetPageWithData(currentSelectRune, Guard([this] { UpdateRunes(); }));
}

void UICardDeck::OnClickGacha() { ui::Page(UITAG::SkillGachaList).Show(); }

}  // namespace screens

#include "moc_ui_card_deck.cpp"
