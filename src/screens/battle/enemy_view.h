// An enemy's figure on the stage. It is its own animator, with the triggers "Attack", "Cast", "Hit" and "Die".
#pragma once

#include <functional>

#include "screens/battle/battle_effect_object.h"

namespace battle {
class Enemy;
}

namespace screens {

// The item is the figure's box, about 420 units square (a boss more), with the middle of its bottom edge on the anchor.
// Centre an effect or a marker in it.
class EnemyView : public BattleEffectObject {
  Q_OBJECT
  // A point at the top of the head.
  PAGE_STATE(QQuickItem*, headAnchor)

 public:
  using ClickCallback = std::function<void(battle::Enemy*)>;

  // `parent` is an anchor of a stage, and owns the figure.
  static EnemyView* Create(battle::Enemy* character, QQuickItem* parent, ClickCallback callback);

  void PlayDie();
  Q_INVOKABLE void OnClickEnemy() { engine::Call(OnClickCallback, cacheCharacter); }
  // The point of the stage's canvas just above the head: put the middle of the widget's bottom edge there. A widget
  // of up to 260 by 170 units covers no neighbour.
  QPointF WidgetPosition() const;

  battle::Enemy* cacheCharacter = nullptr;
  bool Dead = false;

 private:
  ClickCallback OnClickCallback;
};

}  // namespace screens
