// The rune board of the phone in use, whose runes make the battle deck, and the pool from which they are chosen.
#pragma once

#include <QRectF>

#include "screens/battle/rune_face.h"
#include "ui/ui_controller_basic.h"

namespace screens {

struct RuneSlot {
  Q_GADGET
  // Column × 100 + row.
  VALUE_FIELD(int, SlotTag)
  // Its centre on the board, with y growing upward.
  VALUE_FIELD(QPointF, position)
  VALUE_FIELD(bool, hasRune)
  // The rune is built into the phone.
  VALUE_FIELD(bool, isPreset)
  VALUE_FIELD(screens::RuneFace, face)

 public:
  bool operator==(const RuneSlot&) const = default;
};

class UICardDeck : public ui::UIControllerBasic {
  Q_OBJECT
  PAGE_LIST(screens::RuneSlot, RuneSlots)
  // The box round the centres of the slots.
  PAGE_STATE(QRectF, SlotArea)
  // The tag of the slot that wears the frame.
  PAGE_STATE(int, SelectedFrame, core::ActionCard::kNoSlot)
  PAGE_STATE(bool, OpenGacha)

  PAGE_STATE(bool, isSelectUIShow)
  PAGE_LIST(screens::RuneFace, poolObject)
  // Whether one rune is described in place of the pool.
  PAGE_STATE(bool, SelectInfoPage)
  PAGE_STATE(QString, SkillName)
  PAGE_STATE(QString, SkillDescription)
  PAGE_STATE(screens::RuneFace, SkillImage)
  PAGE_STATE(QString, FunctionButtonText)
  PAGE_STATE(bool, UpgradeButton)

 public:
  void Show() override;
  void UpdatePage() override;
  void OnPressBackButton() override;

  Q_INVOKABLE void OnClickSlot(int tag);
  Q_INVOKABLE void OnPressDownSlot(int tag);
  Q_INVOKABLE void OnPressDownRune(int index);
  // A release comes before the tap that it may complete, so only a hold's details go away with it.
  Q_INVOKABLE void OnPressUpSlot() { CloseSelectInfoUI(); }
  Q_INVOKABLE void OnPressUpRune() { CloseSelectInfoUI(); }
  Q_INVOKABLE void CloseSelectUI() { isSelectUIShow = false; }
  Q_INVOKABLE void CloseSelectInfoUI() { SelectInfoPage = false; }
  Q_INVOKABLE void OnClickEquip();
  Q_INVOKABLE void OnClickEmpty();
  Q_INVOKABLE void OnClickLevelUp();
  Q_INVOKABLE void OnClickGacha();

 private:
  void UpdateGrid();
  void UpdateRunes();
  void UpdatePool();
  void ShowDueTutorial();
  void ShowSelectUI();
  void ShowSelectInfoUI(const core::CardPtr& ac);
  void UpdateInfomation(const core::CardPtr& ac);

  int CurrentSelectedSlotTag = core::ActionCard::kNoSlot;
  core::CardPtr currentSelectRune;
};

}  // namespace screens
