// The developer panel: codes that hand things out, the story a range at a time, and the reset. The game never opens it.
#pragma once

#include "ui/ui_controller_basic.h"

namespace screens {

class Demo : public ui::UIControllerBasic {
  Q_OBJECT
  // Whether each is shown. Both start hidden, out of a visitor's reach.
  PAGE_STATE(bool, resetButton, true)
  PAGE_STATE(bool, GoldenFingerInput, true)
  PAGE_STATE(QString, code)

 public:
  Q_INVOKABLE void OnClickUnlock() { ShowTools(true); }
  Q_INVOKABLE void OnClickReset();
  Q_INVOKABLE void OnClickApply();
  // Replaces the feed and the chats with those of one range of ids.
  Q_INVOKABLE void OnShowPostByRange(int param);

 protected:
  void Start() override { ShowTools(false); }

 private:
  void ShowTools(bool shown);
};

// The place of the frame-rate text, which stays hidden.
class DebugInfo : public view::Element {
  Q_OBJECT
  PAGE_STATE(bool, FPS, true)

 protected:
  void Start() override { FPS = false; }
};

}  // namespace screens
