/*
 * Lists the openable items in the bag and rebuilds the rows after each use. Subclasses choose the
 * items through Items and extend Init and ReInitAfterUse, while the base class fills the rows and
 * closes the page when nothing is left.
 */
#include "screens/home/gacha_list.h"

#include <algorithm>

#include "core/global_define.h"
#include "core/item_bag_manager.h"
#include "services/image_loader.h"
#include "ui/ui_manager.h"

namespace screens {

using core::ItemBagManager;
using tables::ItemFunctionType;

TEMPLATE_TYPE(SkillGachaList);
TEMPLATE_TYPE(NormalGachaList);

// The rows are filled before the page appears. Init is virtual, so a subclass's additions run here
// too.
void GachaList::Show() {
  Init();
  UIControllerBasic::Show();
}

void GachaList::Init() {
  std::vector<GachaListComponent> rows;
  for (const auto& [id, amount] : Items()) {
    const tables::ItemTableData& item = tables::Tables()._ItemTable.at(id);
    rows.push_back({.Id = id,
                    .Icon = services::ImageLoader::LoadItemImageByName(item.ImageName),
                    .Name = tables::Tables().GetItemContentText(item.NameID),
                    .Amount = "x" + QString::number(amount)});
  }
  ComponentArea.Assign(std::move(rows));
}

void GachaList::OnClickUseOne(int id) {
  ItemBagManager::Get().OnUseItem(id, false, Guard([this] { ReInitAfterUse(); }));
}

void GachaList::ReInitAfterUse() { Items().empty() ? Close() : Init(); }

engine::Routine GachaList::ScrollToTop() {
  // Works on its own copy of the position. From 0.75 it sends 0.85, 0.95 and then 1, as the cap
  // makes the last step end exactly at the top; a list already there sends nothing.
  for (qreal position = scrollPosition; position < 1;) {
    co_await engine::Seconds{0.025f};
    position = std::min(position + 0.1, 1.0);
    scrolled(position);
  }
}

core::ItemCounts SkillGachaList::Items() const { return core::Player().GetGachaItemList(ItemFunctionType::Gacha); }

void SkillGachaList::OnClickUseAll(int id) {
  // A page can leave the stack only from its top, so the list goes before the reward popup comes.
  if (Items().size() == 1 && Items().contains(id)) Close();
  ItemBagManager::Get().OnUseItemAll(id);
  ReInitAfterUse();
}

void SkillGachaList::ReInitAfterUse() {
  GachaList::ReInitAfterUse();
  // The card deck is refreshed only when the last pack is gone, not after each use.
  if (Items().empty()) ui::Page(ui::UITAG::CardDeck).UpdatePage();
}

core::ItemCounts NormalGachaList::Items() const {
  return core::Player().GetGachaItemList(ItemFunctionType::NormalGacha);
}

void NormalGachaList::OnClickUseAll(int id) {
  ItemBagManager::Get().OnUseItemAll(id, Guard([this] { ReInitAfterUse(); }));
}

void NormalGachaList::Init() {
  constexpr int kNewYearTitle = 286, kTreasureHuntTitle = 348;
  GachaList::Init();
  // New Year wins if both events run. With neither, titleId keeps its value.
  if (core::Constants().IsDuringNewYear()) {
    titleId = kNewYearTitle;
  } else if (core::Constants().IsDuringTreasureHuntEvent()) {
    titleId = kTreasureHuntTitle;
  }
}

}  // namespace screens

#include "moc_gacha_list.cpp"
