/*
 * Turns coins, equipment or an item into a cell and a text for the same popup. The three setters
 * gather the data from the tables, and Describe fills both states before it shows the page.
 */
#include "ui/popups/ui_item_info_pop_up.h"

#include "services/image_loader.h"
#include "ui/texts.h"

namespace ui {
namespace {

constexpr int kCoinInfoText = 333;

QString NameAndIntro(const QString& name, const QString& intro) { return "<b>" + name + "</b>\n" + intro; }

}  // namespace

using services::ImageLoader;
using tables::Tables;

TEMPLATE_TYPE(UIItemInfoPopUp);

void UIItemInfoPopUp::SetCoin(int quantity) {
  // Coins have no table row here, so the cell is filled by hand with a picture found by name.
  Describe({.ItemImage = ImageLoader::LoadItemImageByName("Item_Coin"), .Amount = QString::number(quantity)},
           Text(kCoinInfoText));
}

void UIItemInfoPopUp::SetEquipment(int equipID) {
  // The id must have a row in the equipment table.
  const auto& row = Tables()._EquipmentTable.at(equipID);
  // No inventory index is given, so the cell has no level: this describes the kind of equipment,
  // not a piece that the player holds.
  Describe(ItemTemplate::Init(equipID, 1, /*isEquipment=*/true, /*showAmount=*/false),
           NameAndIntro(Tables().GetEquipmentContentText(row.NameID), Tables().GetEquipmentContentText(row.IntroID)));
}

void UIItemInfoPopUp::SetItemData(int itemID, int quantity) {
  const auto& row = Tables()._ItemTable.at(itemID);
  Describe(ItemTemplate::Init(itemID, quantity, /*isEquipment=*/false, /*showAmount=*/false),
           NameAndIntro(Tables().GetItemContentText(row.NameID), Tables().GetItemContentText(row.IntroID)));
}

void UIItemInfoPopUp::Describe(const ItemTemplate& cell, const QString& text) {
  mainItem = cell;
  ItemInfo = text;
  Show();
}

}  // namespace ui

#include "moc_ui_item_info_pop_up.cpp"
