// A copy of the login panels that can be shown inside the game.
#pragma once

#include "ui/ui_controller_basic.h"

namespace ui {

class UILoginPageFake : public UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(bool, RegistPage)
  PAGE_STATE(bool, LoginPage)
  PAGE_STATE(bool, LoadingPage)
  PAGE_STATE(bool, WarnText)
  PAGE_STATE(QString, playerName)
  PAGE_STATE(QString, HelloText)

 public:
  void Show() override;
  void Close() override;

  Q_INVOKABLE void OnClickRegist();
  Q_INVOKABLE void Login();
};

}  // namespace ui
