// Whatever is animated in a battle: an effect, an enemy's figure, the player or the camera. Its clips call these
// operations at chosen moments to land hits, make sounds and let the battle go on.
#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/sound.h"
#include "engine/view/element.h"

namespace core {
class Character;
}

namespace screens {

// The effects that hold a battle up. While there is one, no event is presented and battle time stands still.
class BattleAnimationController {
 public:
  void PlayAnimator(view::Element* ac);
  void EndAnimation(view::Element* ac);
  // True when nothing blocks. An effect that went down with its anchor blocks no longer.
  bool CheckPlaying() const;

 private:
  std::vector<QPointer<view::Element>> CurrentActionAnimator;
};

class BattleEffectObject : public view::Element {
  Q_OBJECT

 public:
  void Init(core::Character* target) { targetCharacter = target; }

  Q_INVOKABLE void OnAnimationEvent(const QString& e) { engine::Call(AnimationCallBack, targetCharacter, e); }
  Q_INVOKABLE void OnCameraAnimationEvent(const QString& e) { engine::Call(CameraAnimationCallBack, e); }
  Q_INVOKABLE void OnHitPointAnimationEvent() { engine::Call(HitPointInformationCallback); }
  Q_INVOKABLE void OnUpdateHp() { engine::Call(UpdatePlayerHpCallback); }

  // The end hooks. The first is for an effect, which it destroys; the second for what stays.
  Q_INVOKABLE void OnEnterBattleAnimationEnd();
  Q_INVOKABLE void OnEnterBattleCameraEnd();

  Q_INVOKABLE void PlayNormalAttack() { PlaySound("Attack"); }
  Q_INVOKABLE void PlayWaterBall() { PlaySound("Waterball"); }
  Q_INVOKABLE void PlayFireBomb() { PlaySound("Fireball"); }
  Q_INVOKABLE void PlayThunder() { PlaySound("Thunder"); }
  Q_INVOKABLE void PlaySinging() { PlaySound("Singing"); }
  Q_INVOKABLE void PlayThrowStone() { PlaySound("ThrowStone"); }
  Q_INVOKABLE void PlaySlap() { PlaySound("Slap"); }
  Q_INVOKABLE void PlayPunch() { PlaySound("Punch_1"); }
  Q_INVOKABLE void PlayPunch2() { PlaySound("Punch_2"); }
  Q_INVOKABLE void PlaySealMermaidAttack() { PlaySound("Seal_Mermay_Attack"); }
  Q_INVOKABLE void PlaySealAttack() { PlaySound("Seal_Attack"); }
  Q_INVOKABLE void PlayRabbitWarriorAttack() { PlaySound("Rabbit_Warrior_Attack"); }
  Q_INVOKABLE void PlayRabbitArcherAttack() { PlaySound("Rabbit_Archer_Attack"); }
  Q_INVOKABLE void PlayDonateMoney() { PlaySound("Donate_Money"); }
  Q_INVOKABLE void PlayBatAttack() { PlaySound("Bat_Attack"); }
  Q_INVOKABLE void PlayDropBomb1() { PlaySound("DropBomb1"); }
  Q_INVOKABLE void PlayDropBomb2() { PlaySound("DropBomb2", 1); }
  Q_INVOKABLE void PlayDropBomb3() { PlaySound("DropBomb3", 2); }
  Q_INVOKABLE void PlayHello() { PlaySound("Hello"); }
  Q_INVOKABLE void PlayThrowRock1_1() { PlaySound("ThrowRock1_1"); }
  Q_INVOKABLE void PlayThrowRock1_2() { PlaySound("ThrowRock1_2"); }
  Q_INVOKABLE void PlayThrowRock2() { PlaySound("ThrowRock2"); }

  core::Character* targetCharacter = nullptr;
  std::function<void(core::Character* target, const QString& trigger)> AnimationCallBack;
  std::function<void(const QString& trigger)> CameraAnimationCallBack;
  engine::Callback HitPointInformationCallback;
  engine::Callback UpdatePlayerHpCallback;
  std::weak_ptr<BattleAnimationController> controller;

 private:
  // A sound cuts off the one before it on the same voice.
  void PlaySound(const char* name, int voice = 0);

  std::array<std::optional<engine::AudioSource>, 3> voices_;
};

}  // namespace screens
