#include "app/home_wiring.h"

#include <ranges>

#include "screens/home/ui_home_page.h"
#include "screens/home/ui_skill_gacha.h"
#include "screens/social/ui_push_notification.h"
#include "services/image_loader.h"
#include "ui/popups/text_pop_up.h"
#include "ui/popups/ui_reward_pop_up.h"

namespace app {

using ui::Page;
using ui::UITAG;

void Presenter::UpdateCoinInfo() { screens::HomePage().UpdateCoinInfo(); }
void Presenter::ShowText(const QString& text) { ui::ShowNotice(text); }

void Presenter::PushMessage(std::shared_ptr<core::NotificationData> notification, float delaySeconds) {
  Page<screens::UIPushNotification>(UITAG::PushNotification).PushMessage(std::move(notification), delaySeconds);
}

void Presenter::AskQuestion(const QString& text, engine::Callback onYes, engine::Callback onNo) {
  ui::AskQuestion(text, std::move(onYes), std::move(onNo));
}

void Presenter::ShowRewards(const std::vector<core::RewardLine>& lines, engine::Callback afterClose) {
  using services::ImageLoader;
  constexpr QUrl (*kLoaders[])(const QString&) = {
      ImageLoader::LoadItemImageByName, ImageLoader::LoadEquipmentImageByName, ImageLoader::LoadRuneImageByFilename};
  std::vector<std::pair<QUrl, int>> pictures;
  for (const core::RewardLine& line : lines) {
    pictures.emplace_back(kLoaders[static_cast<int>(line.kind)](line.imageName), line.quantity);
  }
  auto& popup = Page<ui::UIRewardPopUp>(UITAG::RewardPopUp);
  popup.ShowWithReward(pictures);
  if (afterClose) popup.SetCloseCallback(std::move(afterClose));
}

void Presenter::ShowRuneRewards(const std::vector<std::pair<int, int>>& runes) {
  Page<ui::UIRewardPopUp>(UITAG::RewardPopUp).ShowWithReward(runes);
}

void Presenter::ShowSelectActionCard(const std::vector<core::CardPtr>& cards, int itemID, bool isRefreshPage,
                                     engine::Callback callback) {
  Page<screens::UISkillGacha>(UITAG::SkillGacha)
      .ShowSelectActionCard(cards, itemID, isRefreshPage, std::move(callback));
}

void HomeScreens::InitScene() {
  ui::UIManager::ResetStatus();
  ui::Screens().InitScene();
}

// A page under a popup is refreshed too: nothing does it when the popup closes, and its rows would be yesterday's. So
// is the page below one that closes because what it showed has ended.
void HomeScreens::UpdateTopPage() {
  const std::vector<ui::UIControllerBasic*> stack = ui::Screens().Stack();
  for (ui::UIControllerBasic* page : stack | std::views::reverse) {
    page->UpdatePage();
    const bool isStillOpen = std::ranges::count(ui::Screens().Stack(), page) > 0;
    if (page->uiType != ui::UIControllerBasic::PopUp && isStillOpen) break;
  }
}

void HomeScreens::ShowHint(flow::Hint hint) {
  constexpr UITAG kPages[] = {UITAG::Hint_BlackSmith, UITAG::Hint_SkillLevelUp, UITAG::Hint_Equipment};
  Page(kPages[static_cast<int>(hint)]).Show();
}

void HomeBar::Serve(const ui::UIControllerBasic& page) {
  using screens::HomePageState;
  // The menu's own pages select no tab, as the menu button does.
  constexpr std::pair<UITAG, UITAG> kTabs[] = {{UITAG::Newsfeed, UITAG::Newsfeed},
                                               {UITAG::MessageList, UITAG::Message},
                                               {UITAG::StageSelect, UITAG::LiveStreaming},
                                               {UITAG::CardDeck, UITAG::CardDeck},
                                               {UITAG::HeroInfo, UITAG::HeroInfo},
                                               {UITAG::StorePage, UITAG::StorePage},
                                               {UITAG::Menu, UITAG::Menu},
                                               {UITAG::ItemBag, UITAG::Menu},
                                               {UITAG::Blacksmith, UITAG::Menu},
                                               {UITAG::Setting, UITAG::Menu},
                                               {UITAG::NotificationPage, UITAG::NotificationPage}};
  screens::UIHomePage& home = screens::HomePage();
  home.SetHomePageState(page.uiTag == UITAG::StageSelect ? HomePageState::StageSelect
                        : page.uiTag == UITAG::HeroInfo  ? HomePageState::HeroInfo
                                                         : HomePageState::Normal);
  // A banner, a hint or the back key may lead to a page without its tab being tapped.
  for (const auto& [served, button] : kTabs) {
    if (page.uiTag == served) home.SwitchButton(button);
  }
  // A stacked page covers the bars, and they have to fit the page below when it leaves.
  if (page.uiType == ui::UIControllerBasic::Normal) home.dark = page.dark.value();
}

void HomeBar::UpdateTitle() { screens::HomePage().UpdateTitle(); }

}  // namespace app
