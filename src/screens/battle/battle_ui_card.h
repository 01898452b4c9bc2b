// A rune card of the hand. A tap plays it; a longer press only tells what it does.
#pragma once

#include <functional>

#include "screens/battle/rune_face.h"
#include "ui/button_press_catcher.h"

namespace screens {

class BattleUICard : public ui::ButtonPressCatcher {
  Q_OBJECT
  PAGE_STATE(screens::RuneFace, Face)

 public:
  using SlotCallback = std::function<void(int slot, BattleUICard& view)>;

  BattleUICard();

  void SetCardByData(core::CardPtr ac);
  void CheckCardCost(int extraCost);
  void SetUsableColor(bool isUsable);
  void SetTouchEnable(bool enable) { setEnabled(enable); }
  void PlayEnter();
  // The clip ends by destroying the view.
  void PlayUse();

  core::CardPtr currentActionCard;
  int index = 0;
  SlotCallback OnClickCardCallBack;
  SlotCallback OnPressDownCardCallBack;
  SlotCallback OnPressUpCardCallBack;

 protected:
  void Update() override;
  void OnPointerUp(const view::PointerEvent& event) override;
  void OnPointerCancel(const view::PointerEvent& event) override { ButtonPressCatcher::OnPointerUp(event); }

 private:
  bool isClick = false;
  float clickTime = 0;
};

}  // namespace screens
