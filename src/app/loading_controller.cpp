/*
 * Puts the login page on its own window layer and hands the game controller a set of callbacks
 * that lead to it. `Start` resets the controller, binds the callbacks and then calls `Init`. When
 * two saves conflict, both are copied here, and the player's choice on the page sends one of them
 * back through `UseSaveAfterSelect`.
 */
#include "app/loading_controller.h"

#include "engine/resources.h"
#include "engine/view/window.h"
#include "ui/front/ui_login_page.h"

namespace app {

using ui::UILoginPage;

// By then the login page is drawn, and waits for the player.
constexpr float kQuietSeconds = 0.3f;

// `layer_` is declared before `loginPage` and so is built first, as the page is instantiated into
// it.
LoadingController::LoadingController()
    : layer_(view::Window::Get().NewLayer(0)),
      loginPage(view::Instantiate<UILoginPage>(engine::FindResource("UIComponent/LoginPage.qml"), layer_.get())) {}

void LoadingController::Start() {
  // Binds a page method to `loginPage`, so that the controller's arguments pass straight to it.
  const auto toPage = [this](auto operation) { return Guard(std::bind_front(operation, loginPage)); };
  flow::GameController::ResetStatus();
  flow::GameController& game = flow::Game();
  game.HandleDownloadFail = Guard(std::bind_front(&LoadingController::OndownloadFail, this));
  game.SetToLoading = toPage(&UILoginPage::ShowLoading);
  game.SetToLogin = toPage(&UILoginPage::Show);
  game.SetDownloadText = toPage(&UILoginPage::SetDownLoadingText);
  game.SetLoadingText = toPage(&UILoginPage::SetLoadingText);
  game.SetDownloadTip = toPage(&UILoginPage::SetDownloadHint);
  game.SetSaveSelect = Guard(std::bind_front(&LoadingController::OnSaveConflict, this));
  game.ShowVersionTip = toPage(&UILoginPage::ShowVersionTip);
  game.ShowUnreadableSaveTip = toPage(&UILoginPage::ShowUnreadableSaveTip);
  game.ShowAndroidPopup = toPage(&UILoginPage::ShowAndroidLoginPopup);
  game.SetDebugText = toPage(&UILoginPage::SetDebugText);
  // Comes after the bindings, so that `Init` can already report through them.
  game.Init();
  After(kQuietSeconds, [] {
    view::Window::Get().Preload({"UIComponent/HomePage.qml", "UIComponent/Newsfeed.qml", "UIComponent/Social/Post.qml",
                                 "UIComponent/PushNotification.qml"});
  });
}

void LoadingController::OndownloadFail(int textID) { loginPage->ShowDownLoadFail(textID); }

void LoadingController::OnSaveConflict(const core::GameData& local, const core::GameData& remote) {
  // The arguments are references and the player answers later, so the callbacks below need copies
  // that outlast this call.
  localData = std::make_shared<core::GameData>(local);
  remoteData = std::make_shared<core::GameData>(remote);
  loginPage->UseLocalCallback = Guard([this] { UseLocalSave(); });
  loginPage->UseRemoteCallback = Guard([this] { UseRemoteSave(); });
  loginPage->CallSelectSavePage(local, remote);
}

void LoadingController::UseLocalSave() { flow::Game().UseSaveAfterSelect(*localData); }

void LoadingController::UseRemoteSave() { flow::Game().UseSaveAfterSelect(*remoteData); }

}  // namespace app
