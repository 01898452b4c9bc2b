/*
 * Lists the held equipment and item stacks, and describes the tapped one on a sheet with a single
 * action. `ShowInfo` stores the description together with its cell, and `OnClickFunctionButton`
 * later acts on that stored cell. Equipment is handed to the hero page to be worn, while items are
 * used here through the bag manager.
 */
#include "screens/home/ui_item_bag.h"

#include "core/item_bag_manager.h"
#include "screens/home/ui_hero_info.h"
#include "ui/popups/text_pop_up.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::ItemBagManager;
using tables::Tables;
using ui::ItemTemplate;
using ui::Text;
using ui::UITAG;

constexpr int kEquipmentTitle = 86, kNoEquipmentText = 116, kItemTitle = 85, kNoItemText = 115;
constexpr int kEquipText = 33, kUseText = 156, kAttributesResetText = 219;

QString SectionTitle(int title, int emptyNote, bool isEmpty) {
  return Text(title) + (isEmpty ? "\n" + Text(emptyNote) : QString());
}

// A notification may name a piece that is no longer held; another piece must not be worn in its place.
UIBagInfo DescribeEquipment(int id, int index) {
  const std::vector<core::EquipmentPtr>& inventory = core::Record().EquipmentInvetory;
  const bool isHeld = index >= 0 && index < std::ssize(inventory) && inventory[index]->id == id;
  const bool isWearable = Tables()._EquipmentTable.at(id).EquipmentType != tables::EquipmentType::None;
  const EquipmentInfo info = EquipmentInfo::Of(id, isHeld ? inventory[index]->level : 0);
  // With 5 pieces held, an index of 7 fails the check: the piece is described at level 0, its cell
  // gets `kNotHeld`, and the button text stays empty.
  return {.cell = ItemTemplate::Init(id, 1, true, false, isHeld ? index : ItemTemplate::kNotHeld),
          .Title = info.name,
          .InfoContent = isWearable ? info.intro + info.statLines : info.intro,
          .FunctionButtonText = isWearable && isHeld ? Text(kEquipText) : QString()};
}

// The button text depends on whether the item's function can be used from the bag, not on the
// quantity, which is shown in the cell.
UIBagInfo DescribeItem(int id) {
  const tables::ItemTableData& row = Tables()._ItemTable.at(id);
  return {.cell = ItemTemplate::Init(id, ItemBagManager::Get().CheckItemQuantity(id), false, true),
          .Title = Tables().GetItemContentText(row.NameID),
          .InfoContent = Tables().GetItemContentText(row.IntroID),
          .FunctionButtonText = ItemBagManager::Get().IsUseByBag(row.FunctionType) ? Text(kUseText) : QString()};
}

}  // namespace

TEMPLATE_TYPE(UIItemBag);

// The sheet is closed first, so one left open on an earlier visit does not return with its old
// description.
void UIItemBag::Show() {
  CloseInfo();
  Init();
  UIControllerBasic::Show();
}

void UIItemBag::Init() {
  std::vector<ItemTemplate> pieces, items;
  for (int i = 0; i < std::ssize(core::Record().EquipmentInvetory); ++i) pieces.push_back(ItemTemplate::OfInventory(i));
  for (const auto& [id, amount] : ItemBagManager::Get().Bag()) {
    items.push_back(ItemTemplate::Init(id, amount, /*isEquipment=*/false, /*showAmount=*/true));
  }
  // Both titles are made before the lists are moved into the page, since they depend on whether
  // each list is empty.
  EquipTitle = SectionTitle(kEquipmentTitle, kNoEquipmentText, pieces.empty());
  ItemTitle = SectionTitle(kItemTitle, kNoItemText, items.empty());
  equipmentObjectList.Assign(std::move(pieces));
  itemObjectList.Assign(std::move(items));
  // `UpdatePage` comes through here as well, so a refresh also marks the equipment as read.
  core::Player().SetAllEquipmentAsRead();
}

void UIItemBag::OnPressBackButton() { ui::Page(UITAG::Menu).Show(); }

// `referenceIndex` is ignored for items, which are found by `id` alone.
void UIItemBag::ShowInfo(int id, bool isEquipment, int referenceIndex) {
  infoPanel = isEquipment ? DescribeEquipment(id, referenceIndex) : DescribeItem(id);
  IsInfoShown = true;
}

// Call it only while `FunctionButtonText` is not empty, as neither branch tests that again.
void UIItemBag::OnClickFunctionButton() {
  const ItemTemplate cell = infoPanel.value().cell;
  if (cell.isEquipment) {
    OnClickEquip(Tables()._EquipmentTable.at(cell.id).EquipmentType, cell.referenceIndex);
  } else {
    OnClickUseItem(cell.id);
  }
  CloseInfo();
}

void UIItemBag::OnClickEquip(tables::EquipmentType type, int index) {
  Close();
  auto& hero = ui::Page<UIHeroInfo>(UITAG::HeroInfo);
  // `Show` queues the profile panel for the end of the frame, so the equipment panel is queued
  // after it. `Equip` comes last, so a question it raises appears with the hero page already open.
  hero.Show();
  hero.DelaySwitchPanel(UIHeroInfo::Equipment);
  hero.Equip(type, index);
}

void UIItemBag::OnClickUseItem(int id) {
  const bool used = ItemBagManager::Get().OnUseItem(id, /*isRefreshPage=*/true);
  // The notice needs both a successful use and an item that resets attributes.
  if (used && Tables()._ItemTable.at(id).FunctionType == tables::ItemFunctionType::ResetAttribute) {
    ui::ShowNotice(Text(kAttributesResetText));
  }
}

}  // namespace screens

#include "moc_ui_item_bag.cpp"
