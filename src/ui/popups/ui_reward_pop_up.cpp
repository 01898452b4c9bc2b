/*
 * Turns pairs of a reward and its count into cells and shows them. The overloads differ in how
 * they describe one reward; ShowCells does the rest for all three.
 */
#include "ui/popups/ui_reward_pop_up.h"

#include "services/image_loader.h"
#include "tables/table_manager.h"

namespace ui {

using services::ImageLoader;

TEMPLATE_TYPE(UIRewardPopUp);

// The describe function gets the reward alone and leaves the count empty. A pair with count 3 then
// gets "3", and one with count 1 stays without a number.
void UIRewardPopUp::ShowCells(const auto& rewardList, auto describe) {
  std::vector<RewardCell> cells;
  for (const auto& [reward, count] : rewardList) {
    cells.push_back(describe(reward));
    if (count > 1) cells.back().count = QString::number(count);
  }
  ContentRoot.Clear();
  ContentRoot.Assign(std::move(cells));
  Show();
}

void UIRewardPopUp::ShowWithReward(const std::vector<std::pair<QUrl, int>>& rewardList) {
  ShowCells(rewardList, [](const QUrl& picture) { return RewardCell{.picture = picture}; });
}

void UIRewardPopUp::ShowWithReward(const std::vector<std::pair<int, int>>& rewardList) {
  ShowCells(rewardList, [](int id) {
    const tables::TableManager& tables = tables::Tables();
    // A card has the id of its skill or, being a support rune, of its support.
    const auto* skill = tables._PlayerSkillTable.find(id);
    // An id that is missing from the skill table must have a row in the support table.
    return RewardCell{.picture = ImageLoader::GetRuneImageByID(id),
                      .name = skill ? tables.GetPlayerSkillContentText(skill->NameID)
                                    : tables.GetRuneSupportContentText(tables._RuneSupportTable.at(id).NameID)};
  });
}

void UIRewardPopUp::ShowWithReward(const std::vector<std::pair<QString, int>>& rewardList) {
  ShowCells(rewardList,
            [](const QString& name) { return RewardCell{.picture = ImageLoader::LoadRewardedImageByName(name)}; });
}

void UIRewardPopUp::Close() {
  UIControllerBasic::Close();
  // The callback is taken out of the field before it runs, so one that it sets for a following
  // popup is kept for that popup's close. By then this page has already been closed.
  engine::Call(std::exchange(CallbackAfterClose, {}));
}

}  // namespace ui

#include "moc_ui_reward_pop_up.cpp"
