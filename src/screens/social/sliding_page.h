// A page that slides in from the right and can be swiped away again: a post, or a chat.
#pragma once

#include "ui/drag_fallback_reciever.h"
#include "ui/ui_controller_basic.h"

namespace screens {

class SlidingPage : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(ui::DragFallbackReciever*, dragListener)

 public:
  void Show() override;
  void PlayUIAnimation(bool isShow) override;
  bool IsOpening() const override { return shield_->isVisible(); }

 protected:
  // A swipe whose last step is `closingStep` long closes the page, however short it was.
  explicit SlidingPage(float closingStep);

  void Update() override;
  void OnDisable() override { isPlayingAnimation = isRollBack = false; }
  virtual void OnDragEnd(float length);

  bool isPlayingAnimation = false;

 private:
  void OnDragMove(QPointF delta, bool isHorizontal);
  engine::Routine Slide(bool isShow);
  void JoinStack(size_t pagesBelow);

  float closingStep_;
  bool isRollBack = false;
  // Which of the pages began to slide in first.
  int slideOrder_ = 0;
  // Covers the screen while the page slides in: a tap on the page below would open another beside this one.
  QQuickItem* shield_;
};

}  // namespace screens
