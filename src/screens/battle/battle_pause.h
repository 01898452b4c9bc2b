// The dialog of a paused battle: go on, or give the level up.
#pragma once

#include "ui/ui_controller_basic.h"

namespace screens {

class BattlePause : public ui::UIControllerBasic {
  Q_OBJECT

 public:
  Q_INVOKABLE void Resume();
  Q_INVOKABLE void QuitBattle();
};

}  // namespace screens
