// What the player's bar and the enemies' widgets share: state icons, floating messages and effects laid over them.
#pragma once

#include <functional>
#include <vector>

#include "core/record/battle_state_data.h"
#include "ui/button_press_catcher.h"

namespace screens {

using StateCallback = std::function<void(const core::BattleStateData& data)>;

// The icon of a battle state, which describes the state for as long as it is pressed.
class BuffEffectObject : public ui::ButtonPressCatcher {
  Q_OBJECT
  PAGE_STATE(QString, Icon)

 public:
  BuffEffectObject();

  core::BattleStatePtr cacheData;  // null for the shield's icon
  StateCallback OnPressDownCardCallBack;
  engine::Callback OnPressUpCardCallBack;
};

// A number or a word that floats away from whoever was hit or healed.
class BattleInformation : public view::Element {
  Q_OBJECT
  PAGE_STATE(QString, info)
  PAGE_STATE(bool, hurts)
  PAGE_STATE(bool, atPlayer)
  // Counts the messages, so that those of a volley do not cover one another.
  PAGE_STATE(int, lane)
};

// Keeps one combatant's icons in step with its states, reusing them from frame to frame.
class StateIcons {
 public:
  void Show(QQuickItem* area, bool hasBlock, std::vector<core::BattleStatePtr> states, const StateCallback& onPress,
            const engine::Callback& onRelease);
  void Clear() { Shorten(0); }

 private:
  void Shorten(size_t count);

  std::vector<BuffEffectObject*> icons_;
};

// "40/120", and any block in a coloured bracket.
QString HpText(float currentHp, float MaxHP, float block);

QUrl BattlePiece(const QString& name);
// Throws when there is no such effect.
QUrl BattleEffect(const QString& name);
// Does nothing where an effect lies already.
void LayEffectOver(QQuickItem* area, const QString& name, const QString& trigger);
// Takes the item off the screen at once. It may be in the middle of a call, so it is deleted with the frame.
void Discard(view::Element* item);
void DiscardChildren(QQuickItem* area);

}  // namespace screens
