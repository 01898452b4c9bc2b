/*
 * Builds the small parts of the battle page: state icons, health text and effects laid over an
 * area. Template addresses are looked up in one place, which throws if there is none, so callers
 * need not test for an empty one. Icons are reused by position from one Show to the next, and
 * whatever is removed goes through Discard.
 */
#include "screens/battle/battle_pieces.h"

#include "core/global_define.h"
#include "engine/format.h"
#include "engine/numbers.h"
#include "engine/resources.h"

namespace screens {
namespace {

QUrl Template(const QString& path) {
  const QUrl source = engine::FindResource(path, {".qml"});
  if (source.isEmpty()) throw engine::Error("There is no template " + path);
  return source;
}

}  // namespace

TEMPLATE_TYPE(BuffEffectObject);
TEMPLATE_TYPE(BattleInformation);

BuffEffectObject::BuffEffectObject() {
  OnPointerDownCallback = [this] {
    // The icon for block has no state and so answers no press, though its release is still
    // reported.
    if (cacheData) engine::Call(OnPressDownCardCallBack, *cacheData);
  };
  OnPointerUpCallback = [this] { engine::Call(OnPressUpCardCallBack); };
}

void StateIcons::Show(QQuickItem* area, bool hasBlock, std::vector<core::BattleStatePtr> states,
                      const StateCallback& onPress, const engine::Callback& onRelease) {
  // A null state stands for block and comes first: with block, A and B become null, A, B. Below it
  // gets the defend icon.
  if (hasBlock) states.insert(states.begin(), nullptr);
  // Surplus icons go first, so icons_ is never longer than states and the loop only refills or
  // appends.
  Shorten(states.size());
  for (size_t i = 0; i < states.size(); ++i) {
    if (i == icons_.size()) {
      icons_.push_back(view::Instantiate<BuffEffectObject>(BattlePiece("StateIcon"), area));
      // Attached only on creation: an icon keeps the callbacks of the call that made it.
      icons_[i]->OnPressDownCardCallBack = onPress;
      icons_[i]->OnPressUpCardCallBack = onRelease;
    } else if (icons_[i]->cacheData == states[i]) {
      // Same state, same icon, so it is left alone. A new icon skips this test, as its empty
      // cacheData would equal the null of block and leave it without a picture.
      continue;
    }
    icons_[i]->cacheData = states[i];
    icons_[i]->Icon =
        core::GlobalDefine::BattleStatePath + (states[i] ? states[i]->Icon() : "BuffIcon_Defend") + ".svg";
  }
}

void StateIcons::Shorten(size_t count) {
  for (; icons_.size() > count; icons_.pop_back()) Discard(icons_.back());
}

QString HpText(float currentHp, float MaxHP, float block) {
  const QString text = engine::Format("{0}/{1}", engine::Truncate(currentHp), MaxHP);
  // Block of zero or less is left out; otherwise it follows in brackets in its own colour.
  return block > 0 ? text + engine::Format("<color=#B6E9F0FF>({0})</color>", engine::Truncate(block)) : text;
}

QUrl BattlePiece(const QString& name) { return Template("UIComponent/Battle/" + name); }

QUrl BattleEffect(const QString& name) { return Template(core::GlobalDefine::BattleEffectPath + name); }

void LayEffectOver(QQuickItem* area, const QString& name, const QString& trigger) {
  // An area holds one effect at a time; calls are ignored until the present one is gone.
  if (area->childItems().isEmpty()) view::Instantiate<view::Element>(BattleEffect(name), area)->SetTrigger(trigger);
}

void Discard(view::Element* item) {
  if (!item) return;
  item->setVisible(false);
  // Takes the item out of the area's children at once, whenever Destroy takes effect, so
  // LayEffectOver finds the area empty.
  item->setParentItem(nullptr);
  item->Destroy();
}

void DiscardChildren(QQuickItem* area) {
  // childItems returns a list of its own, so unparenting does not disturb the loop. Children that
  // are not view elements cast to null and are left in place.
  for (QQuickItem* child : area->childItems()) Discard(qobject_cast<view::Element*>(child));
}

}  // namespace screens

#include "moc_battle_pieces.cpp"
