// A titled piece of help.
#pragma once

#include "ui/ui_controller_basic.h"

namespace ui {

class UIGameInfo : public UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(QString, Title)
  PAGE_STATE(QString, Content)

 public:
  using UIControllerBasic::Show;
  void Show(int titleID, int contentID);

  Q_INVOKABLE void OnClickConfirm() { Close(); }
};

// For help whose text has the id after its title's.
void ShowGameInfo(int titleID);

}  // namespace ui
