// A notice with one button, or a question with two.
#pragma once

#include "ui/ui_controller_basic.h"

namespace ui {

class TextPopUp : public UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(QString, content)
  PAGE_STATE(bool, OneButton)

 public:
  using UIControllerBasic::Show;
  // The single button answers yes.
  void Show(const QString& text, engine::Callback yes, engine::Callback no, bool autoClose, bool OneOption,
            bool backgroundClose);

  Q_INVOKABLE void YesActionFunc() { Answer(yesAction); }
  Q_INVOKABLE void NoActionFunc() { Answer(noAction); }
  Q_INVOKABLE void OnClickBackground();
  void ClearCallback() { yesAction = noAction = {}; }

 private:
  void Answer(engine::Callback action);

  engine::Callback yesAction;
  engine::Callback noAction;
  bool AutoClose = true;
  bool backgroundClose = true;
};

// The two usual forms. A button or a tap beside the box closes them.
void ShowNotice(const QString& text);
void AskQuestion(const QString& text, engine::Callback yes, engine::Callback no = {});
// A notice that a tap beside the box leaves open.
void ShowFirmNotice(const QString& text);

}  // namespace ui
