#include "ui/ui_controller_basic.h"

#include "engine/enum_names.h"
#include "platform/analytics.h"
#include "ui/ui_manager.h"

namespace ui {

TEMPLATE_TYPE(UIControllerBasic);

void UIControllerBasic::Show() {
  if (Screens().CheckCurrentUI() == this) return;
  SetActive(true);
  PlayUIAnimation(true);
  const QString name = engine::EnumName(uiTag);
  platform::LogEvent(platform::kEventScreenView,
                     {{"AnalyticsParameterScreenName", name}, {"AnalyticsParameterScreenClass", name}});
  Screens().CheckHomePageState(*this);
}

void UIControllerBasic::Close() {
  if (uiType == StackedNormal) {
    if (Screens().CheckCurrentUI() == this) Screens().RemoveFromStack();
    Screens().ModifyPreviousUI(true);
    // The page below is uncovered while this one still slides away.
    Screens().ServeTopPage();
  }
  PlayUIAnimation(false);
}

void UIControllerBasic::SwitchUIState(bool IsShow) {
  UIManager& screens = Screens();
  if (!IsShow) {
    // One closed beneath another leaves the stack too: hidden there, it would take a back key and show nothing.
    screens.RemoveFromStack(this);
    SetActive(false);
    if (uiType == Normal || uiType == StackedNormal) screens.ServeTopPage();
    return;
  }
  switch (uiType) {
    case Normal: screens.PopAllFromUIStack(/*keepOpen=*/this); break;
    case PopUp: screens.ModifyPreviousUI(true); break;
    case StackedNormal: screens.ModifyPreviousUI(false); break;
    case Standalone: return;
  }
  screens.PushToUIStack(this);
}

}  // namespace ui

#include "moc_ui_controller_basic.cpp"
