// The hero page's equipment slots, and the sheet in which a piece is chosen, put on or taken off.
#include "core/equipment_manager.h"
#include "core/player/player_controller.h"
#include "engine/enum_names.h"
#include "screens/home/ui_hero_info.h"
#include "services/image_loader.h"
#include "ui/texts.h"

namespace screens {
namespace {

using core::Player;
using tables::EquipmentType;

constexpr int kChooseText = 14, kEquipText = 33, kTakeOffText = 34, kNoEquipmentText = 116;

core::Character& Hero() { return core::Record().playerCharacter; }

// An empty slot keeps `isWorn` false and shows a picture looked up by the name of its enum value.
InfoEquipSlot SlotOf(EquipmentType type) {
  InfoEquipSlot slot{.type = static_cast<int>(type), .isNew = Player().GetIsNewEquipment(type)};
  if (const core::EquipmentPtr* worn = Hero().EquipmentDic.find(type)) {
    const EquipmentInfo info = EquipmentInfo::Of((*worn)->id, (*worn)->level);
    slot.isWorn = true;
    slot.picture = info.picture;
    slot.name = info.name;
    slot.level = QString::number((*worn)->GetLevelForUI());
  } else {
    slot.picture = services::ImageLoader::LoadEquipmentImageByName(engine::EnumName(type));
  }
  return slot;
}

}  // namespace

void UIHeroInfo::SetEquipmentPage() {
  using enum EquipmentType;
  std::vector<InfoEquipSlot> gear;
  for (const EquipmentType type : {Weapon, Armor, Accessory, Phone, Lens, PhoneAccessory}) gear.push_back(SlotOf(type));
  // Must be read before the next line moves `gear` away.
  EquipPageReddot = std::ranges::any_of(gear, &InfoEquipSlot::isNew);
  EquipGid.Assign(std::move(gear));
}

// A filled slot opens straight on its worn piece, an empty one on the choice list. For the empty
// one the new flag is cleared before the redraw, so that the slots and `EquipPageReddot` are built
// from the cleared flag.
void UIHeroInfo::OnClickEquipment(int type) {
  const auto slot = static_cast<EquipmentType>(type);
  if (Hero().CheckEquipmentExist(slot)) return DirectShowInfo(type);
  OpenChoice(slot);
  InfoPart = false;
  Player().ResetNewequipmentFlag(slot);
  SetEquipmentPage();
}

void UIHeroInfo::DirectShowInfo(int type) {
  const auto slot = static_cast<EquipmentType>(type);
  if (!Hero().CheckEquipmentExist(slot)) return;
  OpenChoice(slot);
  // Has to follow `OpenChoice`, which sets the index to `kWornPiece`; `ShowInfo` reads that index
  // to tell a worn piece opened from its slot from one picked in the list.
  ShowInfo(Hero().EquipmentDic.at(slot));
}

// Each cell is built from the piece's inventory index, the same kind of number that
// `OnClickNewEquipment` takes back.
void UIHeroInfo::OpenChoice(EquipmentType type) {
  CurrentSelectEquipment = type;
  CurrentEquipmentIndex = kWornPiece;
  std::vector<SelectEquimentItem> cells;
  for (const auto& [index, piece] : core::EquipmentManager::Get().GetEquipmentListByType(type)) {
    cells.push_back({.cell = ui::ItemTemplate::OfInventory(index), .isWorn = IsWorn(piece)});
  }
  SelectPartTitle = ui::Text(kChooseText) + (cells.empty() ? "\n\n\n\n" + ui::Text(kNoEquipmentText) : QString());
  SelectEquimentGrid.Assign(std::move(cells));
  SetOverlay(EquipmentChoice);
}

void UIHeroInfo::OnClickNewEquipment(int InvetoryIndex) {
  CurrentEquipmentIndex = InvetoryIndex;
  ShowInfo(core::Record().EquipmentInvetory.at(InvetoryIndex));
}

void UIHeroInfo::ShowInfo(const core::EquipmentPtr& piece) {
  Info = EquipmentInfo::Of(piece->id, piece->level);
  InfoLevel = QString::number(piece->GetLevelForUI());
  InfoFunctionButtonText = ui::Text(IsWorn(piece) ? kTakeOffText : kEquipText);
  // For a worn piece, index 4 from the list gives true, while -1 from the slot gives false.
  ChoseWornPiece = IsWorn(piece) && CurrentEquipmentIndex != kWornPiece;
  InfoPart = true;
}

// The slot stays selected, so another piece can be picked from the same list.
void UIHeroInfo::OnClickInfoPrevious() {
  InfoPart = false;
  CurrentEquipmentIndex = kWornPiece;
}

// An index of -1 means the worn piece is on show, so the button takes it off; any other index is
// put on.
void UIHeroInfo::OnClickEquipOnInfo() {
  if (CurrentEquipmentIndex == kWornPiece) return OnClickDisarm();
  Equip(CurrentSelectEquipment, CurrentEquipmentIndex);
  CloseSelectEquipment();
}

// The new piece replaces the worn one in a single step, so a change of phone is one question and "no" undoes it all.
void UIHeroInfo::Equip(EquipmentType type, int index) {
  // The slots are redrawn from the callback, because the change may wait for the player's answer.
  Hero().Equip(type, index, Guard([this] { SetEquipmentPage(); }));
}

void UIHeroInfo::OnClickDisarm() {
  Hero().Disarm(CurrentSelectEquipment, Guard([this] { SetEquipmentPage(); }));
  // Comes last because it resets `CurrentSelectEquipment` to `None`, which the line above still
  // needs.
  CloseSelectEquipment();
}

void UIHeroInfo::CloseSelectEquipment() {
  CurrentSelectEquipment = EquipmentType::None;
  CurrentEquipmentIndex = kWornPiece;
  SetOverlay(NoOverlay);
  SetEquipmentPage();
}

}  // namespace screens
