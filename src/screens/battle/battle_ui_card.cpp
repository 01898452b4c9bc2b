/*
 * Tells a tap from a longer press and keeps the card's face current. Pressing arms isClick and
 * Update disarms it after kLongestTap; a release while it is armed and over the card calls
 * OnClickCardCallBack, once the base class has handled the release.
 */
#include "screens/battle/battle_ui_card.h"

#include "engine/clock.h"
#include "engine/view/window.h"

namespace screens {
namespace {

constexpr float kLongestTap = 0.5f;

}  // namespace

TEMPLATE_TYPE(BattleUICard);

BattleUICard::BattleUICard() {
  OnPointerDownCallback = [this] {
    isClick = true;
    clickTime = 0;
    engine::Call(OnPressDownCardCallBack, index, *this);
  };
  OnPointerUpCallback = [this] { engine::Call(OnPressUpCardCallBack, index, *this); };
}

void BattleUICard::SetCardByData(core::CardPtr ac) {
  currentActionCard = std::move(ac);
  Face = RuneFace::Of(currentActionCard);
}

void BattleUICard::CheckCardCost(int extraCost) {
  RuneFace face = Face;
  // Starts from the card's own cost, so the surcharge does not pile up over repeated calls: cost 2
  // with 1 extra stays 3.
  face.Cost = currentActionCard->Cost() + extraCost;
  Face = face;
}

void BattleUICard::SetUsableColor(bool isUsable) {
  RuneFace face = Face;
  face.SetUsableColor(isUsable);
  Face = face;
}

void BattleUICard::PlayEnter() { SetTrigger("Enter_" + QString::number(index + 1)); }

void BattleUICard::PlayUse() {
  // Keeps the card from being tapped again while its clip runs.
  SetTouchEnable(false);
  SetUsableColor(true);
  SetTrigger("Use");
}

void BattleUICard::Update() {
  if (!isClick) return;
  clickTime += engine::DeltaTime();
  isClick = clickTime <= kLongestTap;
}

void BattleUICard::OnPointerUp(const view::PointerEvent& event) {
  ButtonPressCatcher::OnPointerUp(event);
  const bool isOnCard = contains(mapFromItem(view::Window::Get().Canvas(), event.position));
  if (isClick && isOnCard) engine::Call(OnClickCardCallBack, index, *this);
}

}  // namespace screens

#include "moc_battle_ui_card.cpp"
