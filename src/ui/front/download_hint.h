// Offers the download of the game's assets, which a restart then carries out.
#pragma once

#include "ui/ui_controller_basic.h"

namespace ui {

class DownloadHint : public UIControllerBasic {
  Q_OBJECT

 public:
  // Marks the choice as made, whatever the player answers.
  void Show() override;
  // Leaves the choice open.
  void ShowWithSelectable() { UIControllerBasic::Show(); }

  Q_INVOKABLE void OnClick();
};

}  // namespace ui
