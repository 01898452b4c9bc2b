// The blacksmith, who melts spare equipment and ore into one piece for a chance at its next level.
#pragma once

#include "screens/home/ui_blacksmith_result.h"
#include "screens/home/ui_blacksmith_select.h"
#include "ui/ui_controller_basic.h"

namespace screens {

// One outcome's stretch of the bar of chances.
struct OutcomeBar {
  Q_GADGET
  // Where it ends, from 0 to 1. All begin at the left end, each drawn over the next.
  VALUE_FIELD(float, reach)
  // Empty for an outcome that cannot happen.
  VALUE_FIELD(QString, text)
};

class UIBlacksmith : public ui::UIControllerBasic {
  Q_OBJECT
  // The main panel is shown while neither of these is.
  PAGE_STATE(screens::UIBlacksmithSelect*, selectPanel)
  PAGE_STATE(screens::UIBlacksmithResult*, resultPanel)
  PAGE_STATE(bool, HasTarget)
  PAGE_STATE(QUrl, equipmentImage)
  PAGE_STATE(QString, equipmentTitle)
  PAGE_STATE(QString, equipmentLevel)
  PAGE_STATE(QString, equipmentDescription)
  PAGE_LIST(screens::BlacksmithAttributeItem, attributeArea)
  PAGE_LIST(QUrl, materialSlot)
  PAGE_STATE(QString, costText)
  PAGE_STATE(screens::OutcomeBar, successBar)
  PAGE_STATE(screens::OutcomeBar, noChangeBar)
  PAGE_STATE(screens::OutcomeBar, failBar)

 public:
  void Show() override;
  void OnPressBackButton() override;

  Q_INVOKABLE void OnClickSelectTargetEquipment();
  Q_INVOKABLE void OnClickSelectMaterial();
  Q_INVOKABLE void OnConfirmEnchant();

 private:
  void Init();
  void SetTargetEquipment();
  void SetMaterial();
  void SetProbabilityBar();
  void OnSelectTargetEquipment(const Pieces& answer);
  void OnSelectMaterial(const Pieces& answer);
  void HintForWeaponMissing();
  void ContinueEnhance();
  void OnConfirmResult(core::EquipmentEnhanceState state);
  void ResumeToSlelectMaterialPhase();

  core::EquipmentPtr enchantTarget;
  Pieces materialList;
};

// After a lost battle: better equipment would help.
class UIHint_Blacksmith : public ui::UIControllerBasic {
  Q_OBJECT

 public:
  Q_INVOKABLE void OnClickGo();
};

}  // namespace screens
