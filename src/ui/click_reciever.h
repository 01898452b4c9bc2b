// One half of a story page. It tells a tap from a hold, and from a hold that ends in an upward flick.
#pragma once

#include <functional>

#include "engine/view/pointer_area.h"

namespace ui {

class ClickReciever : public view::PointerArea {
  Q_OBJECT

 public:
  void Init(engine::Callback function) { PointerUpClickCallback = std::move(function); }
  void OnClick() { engine::Call(PointerUpClickCallback); }

  // False on a press, true on a release.
  std::function<void(bool)> PointerDownCallback;
  engine::Callback PointerUpClickCallback;
  engine::Callback SlideDownCallback;

 protected:
  void Update() override;
  void OnPointerDown(const view::PointerEvent&) override;
  void OnPointerUp(const view::PointerEvent& event) override;
  void OnPointerCancel(const view::PointerEvent&) override { engine::Call(PointerDownCallback, true); }

 private:
  float responseTime = 0;
  // A release now is a tap.
  bool isUpResopnse = true;
};

}  // namespace ui
