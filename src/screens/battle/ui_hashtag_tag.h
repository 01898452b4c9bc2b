// A hashtag as a coloured chip, and rows of such chips.
#pragma once

#include <QColor>
#include <functional>
#include <vector>

#include "engine/view/element.h"

namespace screens {

QColor HashtagColor(int tagID);

class UIHashtag_tag : public view::Element {
  Q_OBJECT
  PAGE_STATE(QString, text)
  PAGE_STATE(QColor, color)
  PAGE_STATE(bool, CloseX)
  // Without callbacks the chip leaves the pointer to the canvas that it sticks on.
  PAGE_STATE(bool, TakesPointer)

 public:
  using IdCallback = std::function<void(int id)>;

  // From the template that suits the player's script.
  static UIHashtag_tag* Create(QQuickItem* parent);

  void SetText(int tagID);
  void SetItemText(int tagID);
  void Listen(IdCallback onClick, IdCallback onHover = {}, engine::Callback onHoverExit = {});

  Q_INVOKABLE void OnPointerEnter();
  Q_INVOKABLE void OnPointerExit() { engine::Call(HoverExitCallback); }
  // A long press is a look at the chip, not a tap.
  Q_INVOKABLE void OnClick();

  int ID = 0;
  int ItemID = 0;

 protected:
  void Update() override;

 private:
  IdCallback OnClickCallback;
  IdCallback HoverCallback;
  engine::Callback HoverExitCallback;
  bool isClick = false;
  float clickTime = 0;
};

// The content of a view that scrolls sideways: it makes itself as wide as its chips need.
class UIHashtagLayout : public view::Element {
  Q_OBJECT
  PAGE_STATE(int, rows, 2)
  PAGE_STATE(qreal, row_spacing, 80)
  PAGE_STATE(QPointF, offset, QPointF(0, 350))
  PAGE_STATE(qreal, viewWidth)

 public:
  void AddHashtag(int tagID, UIHashtag_tag::IdCallback onClick, bool ShowClose);
  void AddItemHashTag(int ItemID, UIHashtag_tag::IdCallback onClick, bool ShowClose, UIHashtag_tag::IdCallback onHover,
                      engine::Callback onHoverExit);
  void RemoveHashtag(int tagID);
  void RemoveAll();
  bool HasHashtag(int tagID) const;
  std::vector<int> GetBattleTags() const;
  // Each chip joins the shortest row, and the rows are centred.
  void SortHashtag();

 protected:
  void Start() override { SortHashtag(); }

 private:
  UIHashtag_tag& AddChip(int tagID, bool ShowClose);

  std::vector<UIHashtag_tag*> HashtagList;
};

}  // namespace screens
