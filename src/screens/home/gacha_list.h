// The lists of the rune packs and of the boxes in the bag, to open one at a time or all at once.
#pragma once

#include "engine/ordered_map.h"
#include "ui/ui_controller_basic.h"

namespace screens {

struct GachaListComponent {
  Q_GADGET
  VALUE_FIELD(int, Id)
  VALUE_FIELD(QUrl, Icon)
  VALUE_FIELD(QString, Name)
  VALUE_FIELD(QString, Amount)
};

class GachaList : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_LIST(screens::GachaListComponent, ComponentArea)
  // From 0 at the end of the list to 1 at its top. The template keeps it up to date, and follows `scrolled`.
  PAGE_STATE(qreal, scrollPosition, 1)

 public:
  void Show() override;
  void StartResetScroll() { StartRoutine(ScrollToTop()); }
  Q_SIGNAL void scrolled(qreal position);

  Q_INVOKABLE void OnClickUseOne(int id);
  Q_INVOKABLE virtual void OnClickUseAll(int id) = 0;

 protected:
  virtual engine::OrderedMap<int, int> Items() const = 0;
  virtual void Init();
  // Closes the list once it is empty.
  virtual void ReInitAfterUse();

 private:
  engine::Routine ScrollToTop();
};

class SkillGachaList : public GachaList {
  Q_OBJECT

 public:
  void OnClickUseAll(int id) override;

 protected:
  engine::OrderedMap<int, int> Items() const override;
  void ReInitAfterUse() override;
};

class NormalGachaList : public GachaList {
  Q_OBJECT
  PAGE_STATE(int, titleId)

 public:
  void OnClickUseAll(int id) override;

 protected:
  engine::OrderedMap<int, int> Items() const override;
  void Init() override;
};

}  // namespace screens
