/*
 * Offers the runes drawn from a pack and exchanges the pack for the chosen one.
 * ShowSelectActionCard sets up the choice, a click marks an option, and the confirmation takes the
 * pack from the bag and adds the card. The list of options runs parallel to offered_, so an index
 * from the template serves both.
 */
#include "screens/home/ui_skill_gacha.h"

#include "core/gacha_manager.h"
#include "core/item_bag_manager.h"
#include "services/ad_manager.h"
#include "services/image_loader.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::Record;

ItemOptionComponent OptionOf(const core::CardPtr& card) {
  const RuneOption option = RuneOption::Of(card);
  return {.Face = option.face, .Title = option.Name, .Content = option.Content.trimmed()};
}

}  // namespace

TEMPLATE_TYPE(UISkillGacha);

void UISkillGacha::ShowSelectActionCard(const std::vector<core::CardPtr>& candidate, int usedItemId, bool isRefreshPage,
                                        engine::Callback callback) {
  // With nothing to choose the page does not open, and the callback is dropped without being run.
  if (candidate.empty()) return;
  offered_ = candidate;
  itemID = usedItemId;
  selectedOption.reset();
  this->isRefreshPage = isRefreshPage;
  refreshCallback = std::move(callback);

  ItemOption.Clear();
  for (const core::CardPtr& card : offered_) ItemOption.Append(OptionOf(card));
  PackImage = services::ImageLoader::LoadItemImage(itemID);
  ConfirmButton = false;
  RerollButton = services::ADManager::Get().isRewardedReady() && Record().RerollRewarededADCounter > 0;
  Show();
}

void UISkillGacha::OnClickOption(int index) {
  selectedOption = index;
  for (int i = 0; i < ItemOption.size(); ++i) {
    // The options are held by value, so each is copied, marked and written back. This also clears
    // the mark of the option chosen before.
    ItemOptionComponent option = ItemOption.at(i);
    option.Grid = i == index;
    ItemOption.Set(i, option);
  }
  ConfirmButton = true;
}

void UISkillGacha::OnConfirm() {
  core::ItemBagManager& bag = core::ItemBagManager::Get();
  // Both checks come before the bag is touched, so a confirmation without a choice or a pack costs
  // nothing.
  if (bag.CheckItemQuantity(itemID) <= 0 || !selectedOption) return;
  bag.AddItem(itemID, -1);
  // The choice is emptied as it is used, so a second confirmation stops at the check above.
  core::Player().AddToCardPool(offered_.at(*std::exchange(selectedOption, {})));
  // Before the callback, which may close the page below: a page can leave the stack only from its top.
  Close();
  if (isRefreshPage) ui::Page(ui::UITAG::ItemBag).UpdatePage();
  engine::Call(refreshCallback);
}

void UISkillGacha::Reroll(int index) {
  RerollButton = false;
  const int list = tables::Tables()._ItemTable.at(itemID).GachaReferenceID;
  const auto drawn = core::GachaManager::Get().DrawRune(list, 1, true, offered_.at(index)->ID);
  // A draw that gives nothing leaves the option and the counter as they were, though the button is
  // already gone until the next opening.
  if (drawn.empty()) return;
  --Record().RerollRewarededADCounter;
  offered_[index] = drawn.front();
  ItemOption.Set(index, OptionOf(drawn.front()));
  rerolled(index);
}

void UISkillGacha::Update() {
  // The request is emptied as it is read, so one PrepareReroll leads to one reroll.
  if (const auto index = std::exchange(rerollIndex, {})) Reroll(*index);
}

}  // namespace screens

#include "moc_ui_skill_gacha.cpp"
