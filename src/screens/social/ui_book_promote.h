// The popup that advertises the book.
#pragma once

#include "ui/ui_controller_basic.h"

namespace screens {

class UIBookPromote : public ui::UIControllerBasic {
  Q_OBJECT

 public:
  Q_INVOKABLE void OnClickOpen();
};

}  // namespace screens
