/*
 * Lets animations hold up a battle and make its sounds. Elements are listed while they block, and
 * the end hooks take them off again. The list holds guarded pointers, so an element destroyed
 * without its hook counts as finished.
 */
#include "screens/battle/battle_effect_object.h"

#include <algorithm>

#include "core/player/player_controller.h"
#include "services/resource_loader.h"

namespace screens {

TEMPLATE_TYPE(BattleEffectObject);

void BattleAnimationController::PlayAnimator(view::Element* ac) {
  if (std::ranges::count(CurrentActionAnimator, ac, &QPointer<view::Element>::data) == 0)
    CurrentActionAnimator.emplace_back(ac);
}

void BattleAnimationController::EndAnimation(view::Element* ac) { std::erase(CurrentActionAnimator, ac); }

bool BattleAnimationController::CheckPlaying() const {
  return std::ranges::all_of(CurrentActionAnimator, &QPointer<view::Element>::isNull);
}

void BattleEffectObject::OnEnterBattleAnimationEnd() {
  OnEnterBattleCameraEnd();
  // The health display is updated after the block is lifted and before the effect is destroyed,
  // while its callback is still there.
  OnUpdateHp();
  Destroy();
}

void BattleEffectObject::OnEnterBattleCameraEnd() {
  if (const auto blocking = controller.lock()) blocking->EndAnimation(this);
}

void BattleEffectObject::PlaySound(const char* name, int voice) {
  if (!core::Record().IsPlaySE) return;
  // A voice is made at its first sound and then reused; at() throws for a voice outside 0 to 2.
  std::optional<engine::AudioSource>& source = voices_.at(voice);
  if (!source) source.emplace();
  source->SetClip(services::ResourceLoader::LoadAudio(name));
  source->Play();
}

}  // namespace screens

#include "moc_battle_effect_object.cpp"
