// The closing words of the game. Leaving them starts it anew.
#pragma once

#include "flow/game_controller.h"
#include "ui/ui_controller_basic.h"

namespace ui {

class UIEnding : public UIControllerBasic {
  Q_OBJECT

 public:
  void Close() override { flow::Game().ResetGame(); }
};

}  // namespace ui
