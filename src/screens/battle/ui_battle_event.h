// The page of an encounter: a short scene with two options, and what came of the one chosen.
#pragma once

#include <QPointer>

#include "flow/encounter.h"
#include "ui/ui_controller_basic.h"

namespace screens {

class UIBattleEvent : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_STATE(QString, Content)
  // Named from the stage's side: the first holds the left option's text, the second the right option's.
  PAGE_STATE(QString, RightButtonText)
  PAGE_STATE(QString, LeftButtonText)
  // Whether the options show, and whether the button that closes the result does.
  PAGE_STATE(bool, TwoButtonsNode)
  PAGE_STATE(bool, OneButtonsNode)
  // The number of the option taken, 0 while the encounter is unanswered.
  PAGE_STATE(int, Answer)
  PAGE_STATE(bool, HasNextEvent)

 public:
  // Puts the encounter's object, if it has one, on an anchor of its stage.
  void InitEventView(int EventID, QQuickItem* root);
  void SetBattleEvent(int id);

  Q_INVOKABLE void OnPressLeftOption() { Choose(flow::EncounterOption::Left); }
  Q_INVOKABLE void OnPressRightOption() { Choose(flow::EncounterOption::Right); }
  Q_INVOKABLE void OnPressClose();
  Q_INVOKABLE void OnClickBackground();
  // Merely closing the page would leave the level waiting for ever.
  void OnPressBackButton() override { OnClickBackground(); }

  int BattleEventID = 0;
  engine::Callback CloseUICallback;

 private:
  void Choose(flow::EncounterOption option);
  void setResult(flow::EncounterOption option);
  void Animate(const QString& objectTrigger);
  void ContinueLevel();

  int NextEventID = 0;
  QPointer<view::Element> eventViewAnimator;
};

}  // namespace screens
