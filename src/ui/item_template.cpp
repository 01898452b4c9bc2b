/*
 * Builds the value that a cell draws: the picture by id, and badge texts that stay empty when
 * there is nothing to show. The level comes from the player's inventory rather than from the id,
 * so it needs the piece's index.
 */
#include "ui/item_template.h"

#include "core/player/player_controller.h"
#include "services/image_loader.h"

namespace ui {
namespace {

// Ores have no level.
QString LevelAt(int index) {
  const std::vector<core::EquipmentPtr>& inventory = core::Record().EquipmentInvetory;
  // Covers kNotHeld, which is -1, and an index past the end of the inventory.
  if (index < 0 || index >= std::ssize(inventory)) return {};
  const tables::EquipmentTableData* row = inventory[index]->data();
  if (!row || row->EquipmentType == tables::EquipmentType::None) return {};
  return QString::number(inventory[index]->GetLevelForUI());
}

}  // namespace

// With showAmount, an amount of 5 gives "5" and an amount of 1 gives no badge. An index passed for
// a plain item is replaced by kNotHeld, so it cannot make equal cells compare as different.
ItemTemplate ItemTemplate::Init(int targetId, int amount, bool isEquipment, bool showAmount, int referenceIndex) {
  using services::ImageLoader;
  return {.ItemImage = isEquipment ? ImageLoader::LoadEquipmentImage(targetId) : ImageLoader::LoadItemImage(targetId),
          .Amount = showAmount && amount > 1 ? QString::number(amount) : QString(),
          .Level = isEquipment ? LevelAt(referenceIndex) : QString(),
          .id = targetId,
          .isEquipment = isEquipment,
          .referenceIndex = isEquipment ? referenceIndex : kNotHeld};
}

ItemTemplate ItemTemplate::OfInventory(int index) {
  // The index must be valid here: at() throws for one out of range, where LevelAt returns an empty
  // text.
  return Init(core::Record().EquipmentInvetory.at(index)->id, 1, /*isEquipment=*/true, /*showAmount=*/false, index);
}

}  // namespace ui

#include "moc_item_template.cpp"
