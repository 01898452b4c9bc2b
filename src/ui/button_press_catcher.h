// Tells its owner when it is pressed and when it is let go.
#pragma once

#include "engine/view/pointer_area.h"

namespace ui {

class ButtonPressCatcher : public view::PointerArea {
  Q_OBJECT
  PAGE_STATE(bool, Pressed)

 public:
  engine::Callback OnPointerDownCallback;
  engine::Callback OnPointerUpCallback;

 protected:
  void OnPointerDown(const view::PointerEvent& event) override;
  void OnPointerUp(const view::PointerEvent& event) override;
};

}  // namespace ui
