/*
 * Lists the inventory pieces that qualify as target or as material and tracks which are marked.
 * Show sets the mode, the callback and the starting marks, then builds the cells; each accepted
 * click updates the marks and redraws them.
 */
#include "screens/home/ui_blacksmith_select.h"

#include <algorithm>

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "screens/home/equipment_info.h"
#include "ui/texts.h"

namespace screens {
namespace {

constexpr int kChooseTargetText = 221, kChooseMaterialText = 224;

// Pieces of type None can never be a target, though they may still serve as materials.
bool CanBeEnhanced(const core::PlayerEquipment& piece) {
  return piece.level < core::GlobalDefine::EquipmentMaxLevel &&
         tables::Tables()._EquipmentTable.at(piece.id).EquipmentType != tables::EquipmentType::None;
}

}  // namespace

TEMPLATE_TYPE(UIBlacksmithSelect);

void Toggle(Pieces& pieces, const core::EquipmentPtr& piece) {
  if (std::erase(pieces, piece) == 0) pieces.push_back(piece);
}

// The change list starts empty while the marks start from the current selection. The mode must be
// set before SetSelectItem, which filters by it, and the cells must exist before ShowMarks.
void UIBlacksmithSelect::Show(bool isSingleSelect, std::function<void(const Pieces&)> callback, Pieces currentSelection,
                              const core::EquipmentPtr& targetEquipment) {
  IsSingleSelect = isSingleSelect;
  Callback = std::move(callback);
  marked_ = std::move(currentSelection);
  selectList.clear();
  selectTitle = ui::Text(isSingleSelect ? kChooseTargetText : kChooseMaterialText);
  SetSelectItem(targetEquipment);
  ShowMarks();
  SetActive(true);
}

void UIBlacksmithSelect::SetSelectItem(const core::EquipmentPtr& target) {
  const Pieces& inventory = core::Record().EquipmentInvetory;
  std::vector<BlacksmithSelectItem> cells;
  material.clear();
  // `i` counts inventory entries, not cells: if entries 0 and 2 qualify, they become cells 0 and
  // 1. Both lists grow together to keep that mapping.
  for (int i = 0; i < std::ssize(inventory); ++i) {
    const core::EquipmentPtr& piece = inventory[i];
    const bool qualifies = IsSingleSelect ? CanBeEnhanced(*piece) : !IsWorn(piece) && piece != target;
    if (!qualifies) continue;
    material.push_back(piece);
    cells.push_back({.cell = ui::ItemTemplate::OfInventory(i), .isWorn = IsWorn(piece)});
  }
  objectList.Clear();
  objectList.Assign(std::move(cells));
}

void UIBlacksmithSelect::OnClickSelectItem(int index) {
  const core::EquipmentPtr& piece = material.at(index);
  // In single mode the old mark gives way to the new one. Otherwise a seventh mark is refused,
  // while unmarking works even when full.
  if (std::ranges::count(marked_, piece) == 0) {
    if (IsSingleSelect) marked_.clear();
    if (GetCurrentSelectCount() >= kMostMaterials) return;
  }
  Toggle(marked_, piece);
  // Marking and then unmarking a piece cancels out here, so it is not reported as a change.
  Toggle(selectList, piece);
  ShowMarks();
}

void UIBlacksmithSelect::ShowMarks() {
  for (int i = 0; i < objectList.size(); ++i) {
    BlacksmithSelectItem item = objectList.at(i);
    item.isMarked = std::ranges::count(marked_, material[i]) > 0;
    objectList.Set(i, std::move(item));
  }
  SelectCount = engine::Format("{0}/{1}", GetCurrentSelectCount(), kMostMaterials);
}

}  // namespace screens

#include "moc_ui_blacksmith_select.cpp"
