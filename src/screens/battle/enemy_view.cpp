/*
 * Puts an enemy's figure on a stage anchor, shrinks it to the room there and finds the spot for
 * its widget. Create and WidgetPosition both cast the parent to StageAnchor by reference, which
 * throws for any other parent.
 */
#include "screens/battle/enemy_view.h"

#include <algorithm>

#include "battle/enemy.h"
#include "screens/battle/battle_scene_facade.h"
#include "services/resource_loader.h"

namespace screens {

TEMPLATE_TYPE(EnemyView);

EnemyView* EnemyView::Create(battle::Enemy* character, QQuickItem* parent, ClickCallback callback) {
  const auto& anchor = dynamic_cast<StageAnchor&>(*parent);
  auto* view = view::Instantiate<EnemyView>(services::ResourceLoader::LoadEnemy(character->modelName), parent);
  view->cacheCharacter = character;
  view->OnClickCallback = std::move(callback);
  view->setTransformOrigin(Bottom);
  view->setPosition({-view->width() / 2, -view->height()});
  // Only ever shrinks: a width of 420 at anchor size 1 with room for 300 gives about 0.71. The
  // bottom transform origin keeps the feet in place.
  view->setScale(std::min(1.0, anchor.room / (view->width() * anchor.size)));
  return view;
}

void EnemyView::PlayDie() {
  // The flag is set on the first call, so a repeated death does not restart the animation.
  if (!std::exchange(Dead, true)) SetTrigger("Die");
}

QPointF EnemyView::WidgetPosition() const {
  const auto& anchor = dynamic_cast<const StageAnchor&>(*parentItem());
  return anchor.OnCanvas(headAnchor.value()->mapToItem(&anchor, QPointF()));
}

}  // namespace screens

#include "moc_enemy_view.cpp"
