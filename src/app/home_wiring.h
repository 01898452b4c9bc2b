// Carries the calls of the rules, the game controller and the screen manager to the pages at home.
#pragma once

#include "core/presenter.h"
#include "flow/screens.h"
#include "ui/ui_manager.h"

namespace app {

// Turns requests from the rules into calls on pages that are looked up anew each time, so no page
// reference is kept here.
class Presenter : public core::Presenter {
 public:
  void ShowPage(core::UITAG tag) override { ui::Page(tag).Show(); }
  void UpdatePage(core::UITAG tag) override { ui::Page(tag).UpdatePage(); }
  void RegisterDelayShowUI(core::UITAG tag) override { ui::Screens().RegisterDelayShowUI(tag); }
  void UpdateCoinInfo() override;
  void PushMessage(std::shared_ptr<core::NotificationData> notification, float delaySeconds) override;
  void ShowText(const QString& text) override;
  void AskQuestion(const QString& text, engine::Callback onYes, engine::Callback onNo) override;
  // Uses the line's `kind` as an index into the picture loaders, so the kinds must stay in the
  // order item, equipment, rune. An empty `afterClose` leaves the popup's callback as it is.
  void ShowRewards(const std::vector<core::RewardLine>& lines, engine::Callback afterClose) override;
  void ShowRuneRewards(const std::vector<std::pair<int, int>>& runes) override;
  void ShowSelectActionCard(const std::vector<std::shared_ptr<core::ActionCard>>& cards, int itemID, bool isRefreshPage,
                            engine::Callback callback) override;
};

class HomeScreens : public flow::HomeScreens {
 public:
  void InitScene() override;
  void ClearAllUI() override { ui::Screens().ClearAllUI(); }
  // Goes down from the top and stops after the first page that is no popup and is still open. With
  // a popup over two stacked pages, the popup and the upper page are updated.
  void UpdateTopPage() override;
  void ShowHomePage() override { ui::Page(ui::UITAG::HomePage).Show(); }
  void CloseHomePage() override { ui::Page(ui::UITAG::HomePage).Close(); }
  void ShowNewsfeed() override { ui::Page(ui::UITAG::Newsfeed).Show(); }
  void ShowAccountBlock() override { ui::Page(ui::UITAG::AccountBlock).Show(); }
  void ShowDownloadHint() override { ui::Page(ui::UITAG::DownloadHint).Show(); }
  void ShowBattleEndGuide() override { ui::Page(ui::UITAG::Newbie_BattleEnd).Show(); }
  void ShowHint(flow::Hint hint) override;
};

class HomeBar : public ui::HomeBar {
 public:
  // Sets the home state, the tab and, for a `Normal` page, the bar's darkness. A page without an
  // entry in the tab table leaves the tab alone.
  void Serve(const ui::UIControllerBasic& page) override;
  void UpdateTitle() override;
};

}  // namespace app
