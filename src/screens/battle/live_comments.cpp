/*
 * Gives each floating reaction a random trail as it starts, and a random style if it has any.
 */
#include "screens/battle/live_comments.h"

#include "engine/random.h"

namespace screens {

TEMPLATE_TYPE(CommentObject);
TEMPLATE_TYPE(BulletComment);
TEMPLATE_TYPE(BattleCommentIcon);

void BattleCommentIcon::Start() {
  // The upper bound is exclusive, hence the + 1.
  SetTrigger("Trail" + QString::number(engine::RandomInt(1, trailAmount + 1)));
  if (styleAmount > 0) SetTrigger("Style" + QString::number(engine::RandomInt(1, styleAmount + 1)));
}

}  // namespace screens

#include "moc_live_comments.cpp"
