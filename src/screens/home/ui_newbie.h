// The tutorials, which show their steps one at a time, the request for a rating, and the hints after a defeat.
#pragma once

#include "ui/ui_controller_basic.h"

namespace screens {

class UINewbie : public ui::UIControllerBasic {
  Q_OBJECT
  // Its children are the steps of the template's guide, in order.
  PAGE_STATE(QQuickItem*, steps)
  // The step that comes next.
  PAGE_STATE(int, StepIndex)

 public:
  // Each starts at the first step. The last two also work the page that they explain.
  Q_INVOKABLE void SetSelectStageGuide() { SetPlainGuide(); }
  Q_INVOKABLE void SetPlainGuide() { Begin(Guide::Plain); }
  Q_INVOKABLE void SetCardDeckGuide() { Begin(Guide::CardDeck); }
  Q_INVOKABLE void SetHeroInfoGuide() { Begin(Guide::HeroInfo); }
  Q_INVOKABLE void NextStep();

 private:
  enum class Guide { None, Plain, CardDeck, HeroInfo };

  void Begin(Guide guide);

  Guide CurrentGuide = Guide::None;
};

// The battle stands still for as long as this tutorial is open.
class UINewbieBattle : public UINewbie {
  Q_OBJECT

 public:
  void Close() override;

 protected:
  void Update() override;
};

class UINewbie_Rating : public ui::UIControllerBasic {
  Q_OBJECT

 public:
  Q_INVOKABLE void OnClickRating();
};

class UIHint_Equipment : public ui::UIControllerBasic {
  Q_OBJECT

 public:
  Q_INVOKABLE void OnClickGo();
};

class UIHint_SkillLevelUp : public ui::UIControllerBasic {
  Q_OBJECT

 public:
  Q_INVOKABLE void OnClickGo();
};

}  // namespace screens
