// The base of every page and popup: how it opens, closes and sits on the page stack.
#pragma once

#include "core/ui_tag.h"
#include "engine/view/element.h"

namespace ui {

using core::UITAG;

class UIControllerBasic : public view::Element {
  Q_OBJECT

 public:
  enum UIType {
    Normal,         // closes every stacked page
    PopUp,          // leaves the page below visible
    Standalone,     // is never stacked
    StackedNormal,  // replaces a page of its own kind on top
  };
  Q_ENUM(UIType)

  PAGE_STATE(UIType, uiType, Normal)
  // Never released by the screen manager.
  PAGE_STATE(bool, isCache)
  // The home bars take their colours from the page between them.
  PAGE_STATE(bool, dark)

 public:
  Q_INVOKABLE virtual void Show();
  Q_INVOKABLE virtual void Close();
  Q_INVOKABLE virtual void OnPressBackButton() { Close(); }
  virtual void UpdatePage() {}
  // A page with an opening or closing clip plays it here, and ends it with `EndUIAnimation`.
  virtual void PlayUIAnimation(bool isShow) { EndUIAnimation(isShow); }
  Q_INVOKABLE virtual void EndUIAnimation(bool isShow) { SwitchUIState(isShow); }

  // On screen, and not yet on the stack because its opening clip still runs.
  virtual bool IsOpening() const { return false; }

  void SwitchUIState(bool IsShow);
  bool IsShow() const { return isVisible(); }

  UITAG uiTag = UITAG::None;
};

}  // namespace ui
