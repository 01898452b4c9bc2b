// What the viewers send: a speech bubble, a comment that flies across the screen, a floating reaction.
#pragma once

#include "engine/view/element.h"

namespace screens {

class CommentObject : public view::Element {
  Q_OBJECT
  PAGE_STATE(QUrl, Portrait)
  PAGE_STATE(QString, Name)
  PAGE_STATE(QString, Comment)
  // From the foot of the chat to the bubble's own.
  PAGE_STATE(qreal, Lift)
};

class BulletComment : public view::Element {
  Q_OBJECT
  PAGE_STATE(QString, Comment)
};

// Its template answers the triggers "Trail1" to "Trail<trailAmount>", and likewise "Style1" and so on.
class BattleCommentIcon : public view::Element {
  Q_OBJECT
  PAGE_STATE(int, trailAmount, 1)
  PAGE_STATE(int, styleAmount)

 protected:
  void Start() override;
};

}  // namespace screens
