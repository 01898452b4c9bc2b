/*
 * Greets a player whose record has a name and asks for one otherwise. A valid name is stored and
 * leads through Close to the news feed, while Login goes on to the main scene's loading state.
 */
#include "ui/front/ui_login_page_fake.h"

#include "core/player/player_controller.h"
#include "ui/front/ui_login_page.h"
#include "ui/ui_manager.h"

namespace ui {
namespace {

constexpr float kCloseSeconds = 0.8f;

}  // namespace

TEMPLATE_TYPE(UILoginPageFake);

void UILoginPageFake::Show() {
  RegistPage = core::Record().PlayerName.isEmpty();
  LoginPage = !RegistPage;
  LoadingPage = false;
  WarnText = false;
  HelloText = Greeting();
  UIControllerBasic::Show();
}

void UILoginPageFake::Close() {
  RegistPage = false;
  LoginPage = false;
  // The page itself stays for 0.8 seconds after its panels go. The base's Close is named in full,
  // since a plain Close() would enter this override again and never finish.
  After(kCloseSeconds, [this] {
    UIControllerBasic::Close();
    Page(UITAG::Newsfeed).Show();
  });
}

void UILoginPageFake::OnClickRegist() {
  // Spaces alone count as a blank name.
  WarnText = playerName.value().trimmed().isEmpty();
  if (WarnText) return;
  core::Player().SetPlayerName(playerName);
  Close();
  // Seen during the delay that Close has started; the next Show resets it.
  LoadingPage = true;
}

void UILoginPageFake::Login() {
  LoginPage = false;
  flow::Game().SwitchState(flow::GameState::LoadMainScene);
}

}  // namespace ui

#include "moc_ui_login_page_fake.cpp"
