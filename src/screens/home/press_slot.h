// Tells a tap from a hold on an equipment slot or a slot of the rune board.
#pragma once

#include "engine/view/element.h"

namespace screens {

class PressSlot : public view::Element {
  Q_OBJECT

 public:
  Q_INVOKABLE void OnPointerDown();
  // The press turned into a scroll.
  Q_INVOKABLE void OnPointerCancel() { isClick = false; }
  Q_INVOKABLE void OnClickSlot();

  Q_SIGNAL void tapped();
  Q_SIGNAL void held();

 protected:
  void Update() override;
  void OnDisable() override { isClick = false; }

 private:
  bool isClick = false;
  float clickTime = 0;
};

}  // namespace screens
