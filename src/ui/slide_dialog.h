// The slider of a story. The first answer is kept in the record, and then shown beside everybody's average.
#pragma once

#include <functional>

#include "engine/view/pointer_area.h"

namespace ui {

class SlideDialog : public view::PointerArea {
  Q_OBJECT
  PAGE_STATE(QQuickItem*, slideBarBack)
  PAGE_STATE(QString, Content)
  // The filled part of the bar and the place of the handle, from 0 to 1.
  PAGE_STATE(float, valuePercentage)
  PAGE_STATE(float, SlideIcon)
  PAGE_STATE(int, averagePercentage)
  PAGE_STATE(bool, dragBar)
  PAGE_STATE(bool, isInteract)

 public:
  void Init(int content, bool isInteract, int averagePercentage, int dataIndex, float selectedPercentage);

  // False on a press, true on a release.
  std::function<void(bool)> TimelineCallback;

 protected:
  void OnPointerDown(const view::PointerEvent& event) override;
  void OnDrag(const view::PointerEvent& event) override;
  void OnPointerUp(const view::PointerEvent&) override;

 private:
  int dataIndex = 0;
};

}  // namespace ui
