/*
 * Turns the record's stock into tiles and sells from them. A purchase checks the price, delivers
 * the good, takes the coins, marks the good as sold and rebuilds the tiles at once. Other changes
 * only raise a flag, which the next Update turns into a rebuild, while the two countdowns are
 * written on every Update.
 */
#include "screens/home/ui_shop.h"

#include <ranges>

#include "core/equipment_manager.h"
#include "core/global_define.h"
#include "core/item_bag_manager.h"
#include "core/save_port.h"
#include "engine/enum_names.h"
#include "screens/home/countdown.h"
#include "screens/home/equipment_info.h"
#include "services/image_loader.h"
#include "ui/popups/text_pop_up.h"
#include "ui/texts.h"

namespace screens {
namespace {

using core::Player;
using core::Record;
using services::ImageLoader;
using tables::CommodityTableData;
using tables::CommodityType;
using tables::Tables;

constexpr int kTooFewCoinsText = 48, kSoldOutText = 61, kEquipNowText = 101;
constexpr int kRestockText = 191, kUseNowText = 193, kKeptInBagText = 194, kComeBackText = 207;

ShopGood TileOf(const core::CommodityItemData& stock) {
  const CommodityTableData& row = Tables()._CommidityTable.at(stock.ID);
  const bool isOffered = !stock.IsSoldOut;
  // A sold good shows the sold-out text in place of its price and loses its new, sale and hot
  // tags. The tile itself carries a price only for a sold good or one that has an original price.
  ShopGood good{.Id = row.Id,
                .ProductName = Tables().GetCommidityContentText(row.NameID),
                .ProductContent = Tables().GetCommidityContentText(row.ContentID),
                .Price = isOffered ? QString::number(row.Price) : ui::Text(kSoldOutText),
                .PriceOnTile = !isOffered || row.OriginalPrice > 0,
                .NewTag = isOffered && stock.IsNew,
                .OnSaleTag = isOffered && row.OnSaleTag,
                .HotTag = isOffered && row.HotTag,
                .SoldOutTag = !isOffered};
  // Needs the sale tag as well as a figure, so a sold good, whose tag is already off, shows no
  // original price.
  if (good.OnSaleTag && row.OriginalPrice > 0) good.OriginalPrice = QString::number(row.OriginalPrice);
  if (row.Type == CommodityType::Equipment) {
    const tables::EquipmentTableData& piece = Tables()._EquipmentTable.at(row.ReferenceID);
    good.ItemImage = ImageLoader::LoadEquipmentImageByName(row.ImageName);
    // Ore has no slot, and its figures count only at the forge.
    if (piece.EquipmentType == tables::EquipmentType::None) return good;
    good.EquipmentIndicator = ImageLoader::LoadEquipmentImageByName(engine::EnumName(piece.EquipmentType));
    good.ProductContent += EquipmentInfo::Of(row.ReferenceID, 0).statLines;
  } else {
    good.ItemImage = row.Type == CommodityType::Skill ? ImageLoader::LoadRuneImageByFilename(row.ImageName)
                                                      : ImageLoader::LoadItemImageByName(row.ImageName);
  }
  return good;
}

bool CanRestock() { return engine::Now() > Record().RefreshADTimer; }

}  // namespace

TEMPLATE_TYPE(UIShop);

void UIShop::Show() {
  RefreshItem();
  WriteTimes();
}

bool UIShop::OnPressBackButton() {
  // Read before the closing, which clears it. The result is true when there was no panel to close,
  // and the store page then goes on to the menu.
  const bool wasOpen = isInfoShow;
  OnClickCloseInfo();
  return !wasOpen;
}

void UIShop::Update() {
  // The flag is cleared as it is read, so several requests between two frames cost one rebuild.
  if (std::exchange(refreshFlag, false)) RefreshItem();
  WriteTimes();
}

void UIShop::WriteTimes() {
  const QDateTime now = engine::Now();
  // Counts to the start of the next date in UTC: at 21:30 on a UTC clock, 2.5 hours or 9,000,000
  // ms remain.
  NextRefreshTime = CountdownText(now.msecsTo(now.date().addDays(1).startOfDay(Qt::UTC)));
  RefreshButton = CanRestock();
  RefreshButtonText =
      RefreshButton ? ui::Text(kRestockText) : CooldownText(now.msecsTo(Record().RefreshADTimer) / 1000);
}

// The pinned goods lead; the others follow, the one drawn last first.
void UIShop::RefreshItem() {
  std::vector<ShopGood> tiles;
  // The walk is backwards, and a pinned good goes to the front, so pinned goods end in list order
  // and the others in reverse. The list A, B pinned, C, D pinned grows as D, then D C, then B D C,
  // then B D C A.
  for (const core::CommodityItemData& stock : Record().CommodityList | std::views::reverse) {
    tiles.insert(stock.IsSetTotop ? tiles.begin() : tiles.end(), TileOf(stock));
  }
  productObjects.Assign(std::move(tiles));
}

void UIShop::OnClickItem(int index) {
  InfoPanel = productObjects.at(index);
  isInfoShow = true;
}

void UIShop::OnClickBuy() {
  if (InfoPanel.value().SoldOutTag) return;
  // Closing only hides the panel. InfoPanel keeps its good, whose Id the next line still reads.
  OnClickCloseInfo();
  const CommodityTableData& good = Tables()._CommidityTable.at(InfoPanel.value().Id);
  // Checked before the delivery, since nothing below takes a good back. Coins equal to the price
  // are enough: 300 buy a good at 300.
  if (Record().Coin < good.Price) return ui::ShowNotice(ui::Text(kTooFewCoinsText));
  Deliver(good);
  Player().AddCoin(-good.Price);
  Player().LogCoinsSpent(Tables().GetCommidityContentText(good.NameID), good.Price);
  Record().SetCommoditySold(good.Id);
  // A unique good is also entered as unavailable, besides being marked as sold in the present
  // stock.
  if (good.IsUnique) Record().AddUnavailableCommodity(good.Id);
  RefreshItem();
}

bool UIShop::CheckInstantUse(tables::ItemFunctionType type) {
  return type == tables::ItemFunctionType::Gacha || type == tables::ItemFunctionType::NormalGacha;
}

void UIShop::Deliver(const CommodityTableData& good) {
  const int id = good.ReferenceID;
  if (good.Type == CommodityType::Item) {
    if (CheckInstantUse(Tables()._ItemTable.at(id).FunctionType)) {
      // The answer decides only whether the item is used now. It goes into the bag below in either
      // case, which is why declining needs no more than a notice.
      ui::AskQuestion(
          ui::Text(kUseNowText), [id] { OnUseItemInstantly(id); }, Guard([this] { NotUseItemDirectly(); }));
    }
    core::ItemBagManager::Get().AddItem(id, good.Amount);
  } else if (good.Type == CommodityType::Skill) {
    Player().AddToCardPool(core::MakePlayerCard(id));
  } else if (good.Type == CommodityType::Equipment) {
    const tables::EquipmentType type = Tables()._EquipmentTable.at(id).EquipmentType;
    // Read before the piece is added, so that it tells of earlier pieces alone. OnConfirmEquip
    // clears the mark only if it was off here; otherwise an older piece still needs it.
    const bool isRedotBefore = Player().GetIsNewEquipment(type);
    core::EquipmentManager::Get().AddNewEquipment(id, 1);
    // Ore has no slot to be worn in.
    if (type == tables::EquipmentType::None) return;
    ui::AskQuestion(ui::Text(kEquipNowText), [=] { OnConfirmEquip(type, isRedotBefore); });
  }
}

void UIShop::OnUseItemInstantly(int itemID) { core::ItemBagManager::Get().OnUseItem(itemID, /*isRefreshPage=*/false); }

void UIShop::NotUseItemDirectly() {
  After(0.2f, [] { ui::ShowNotice(ui::Text(kKeptInBagText)); });
}

void UIShop::OnConfirmEquip(tables::EquipmentType type, bool isRedotBefore) {
  if (!isRedotBefore) Player().ResetNewequipmentFlag(type);
  // Takes the new piece to be the last in the inventory: with 12 pieces its index is 11. This
  // holds only while nothing is added, removed or sorted between the purchase and the answer.
  Record().playerCharacter.Equip(type, static_cast<int>(Record().EquipmentInvetory.size()) - 1);
}

void UIShop::OnClickRefresh() {
  if (CanRestock()) return RefreshProduct();
  ui::ShowFirmNotice(ui::Text(kComeBackText));
}

void UIShop::RefreshProduct() {
  Player().RestockShop();
  // The cooldown starts at the restock, so CanRestock is false from here until that time has
  // passed. The tiles follow on the next Update.
  Record().RefreshADTimer = engine::Now().addSecs(static_cast<qint64>(core::GlobalDefine::RefreshCooldown));
  core::SavePort::Get().SetSaveFlag();
  SetRefreshFlag();
}

}  // namespace screens

#include "moc_ui_shop.cpp"
