// The end of the pile-on: the account is blocked for an hour, which a questionnaire shortens. Leaving the page gives
// the account back.
#pragma once

#include "ui/ui_controller_basic.h"

namespace screens {

class UIAccountBlock : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(int, questionCount)
  PAGE_STATE(bool, fisrtPage)
  // The question on screen, or -1.
  PAGE_STATE(int, Question, -1)
  PAGE_STATE(bool, LastPage)
  PAGE_STATE(QString, timerText)

 public:
  void Show() override;
  void Close() override;
  Q_INVOKABLE void OnClickContinue();
  Q_INVOKABLE void OnClickRightAnswerAndContinue();

 protected:
  void Update() override;

 private:
  void SetQuestion();
  engine::Routine cooldown();

  int index = -1;
  float CountdownTimer = 3600;
};

}  // namespace screens
