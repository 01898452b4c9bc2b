#include "screens/social/sliding_page.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/view/pointer_area.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

constexpr int kSlideFrames = 20;
constexpr float kRollBackSpeed = 1000;

int slidesBegun = 0;

}  // namespace

SlidingPage::SlidingPage(float closingStep) : closingStep_(closingStep), shield_(new view::PointerArea) {
  shield_->setParent(this);
  shield_->setParentItem(this);
  shield_->setZ(1);
  shield_->setVisible(false);
}

void SlidingPage::Show() {
  dragListener->OnDragMoveCallback = [this](QPointF delta, bool isHorizontal) { OnDragMove(delta, isHorizontal); };
  dragListener->OnDragEndCallback = [this](float length) { OnDragEnd(length); };
  // It slides in over the page that it is going to replace.
  if (QQuickItem* front = parentItem()->childItems().constLast(); front != this) stackAfter(front);
  UIControllerBasic::Show();
}

void SlidingPage::PlayUIAnimation(bool isShow) {
  if (!IsActive()) return EndUIAnimation(isShow);
  if (std::exchange(isPlayingAnimation, true)) return;
  isRollBack = false;
  StartRoutine(Slide(isShow));
}

engine::Routine SlidingPage::Slide(bool isShow) {
  const qreal away = 2 * width();
  const size_t pagesBelow = ui::Screens().Stack().size();
  if (isShow) {
    setX(away);
    slideOrder_ = ++slidesBegun;
  }
  shield_->setX(-away);
  shield_->setSize({away + width(), height()});
  shield_->setVisible(isShow);
  for (int frame = 0; frame < kSlideFrames; ++frame) {
    setX(x() + (isShow ? -away : away) / kSlideFrames);
    co_await engine::EndOfFrame{};
  }
  setX(isShow ? 0 : away);
  isPlayingAnimation = false;
  shield_->setVisible(false);
  isShow ? JoinStack(pagesBelow) : EndUIAnimation(false);
}

// A page that opened during the slide, as one may when a post is read, stays on top. One that began to slide in
// before this one only finished during its slide, and is replaced like any page below.
void SlidingPage::JoinStack(size_t pagesBelow) {
  ui::UIManager& screens = ui::Screens();
  std::vector<ui::UIControllerBasic*> earlier, later;
  for (; screens.Stack().size() > pagesBelow; screens.RemoveFromStack()) {
    ui::UIControllerBasic* page = screens.CheckCurrentUI();
    const auto* sliding = qobject_cast<const SlidingPage*>(page);
    std::vector<ui::UIControllerBasic*>& pages = sliding && sliding->slideOrder_ < slideOrder_ ? earlier : later;
    pages.insert(pages.begin(), page);
  }
  for (ui::UIControllerBasic* page : earlier) screens.PushToUIStack(page);
  EndUIAnimation(true);
  for (ui::UIControllerBasic* page : later) {
    // One of this kind replaces this page, as it would have done after the slide.
    if (page->uiType == StackedNormal) screens.ModifyPreviousUI(false);
    screens.PushToUIStack(page);
  }
}

void SlidingPage::OnDragMove(QPointF delta, bool isHorizontal) {
  if (!isHorizontal) return;
  isRollBack = false;
  setX(std::max(0.0, x() + delta.x()));
}

void SlidingPage::OnDragEnd(float length) {
  if (!IsActive()) return;
  if (length >= closingStep_ || x() >= 2 * width() / 5) return Close();
  isRollBack = true;
}

void SlidingPage::Update() {
  if (!isRollBack) return;
  setX(std::max(0.0, x() - kRollBackSpeed * engine::DeltaTime()));
  isRollBack = x() > 0;
}

}  // namespace screens

#include "moc_sliding_page.cpp"
