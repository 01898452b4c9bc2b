// What came of an enhancement.
#pragma once

#include "core/equipment_manager.h"
#include "engine/view/element.h"
#include "screens/home/equipment_info.h"

namespace screens {

// Show must come before OnConfirm, since the callback is empty until then and calling an empty
// std::function throws.
class UIBlacksmithResult : public view::Element {
  Q_OBJECT
  PAGE_STATE(QString, resultText)
  PAGE_STATE(QString, equipmentResultTitle)
  PAGE_STATE(screens::EquipmentInfo, item)
  PAGE_STATE(QString, levelText)
  PAGE_STATE(bool, improved)
  PAGE_STATE(bool, broken)
  PAGE_LIST(screens::BlacksmithAttributeItem, attributeArea)

 public:
  void Show(const core::PlayerEquipment& piece, core::EquipmentEnhanceState state,
            std::function<void(core::EquipmentEnhanceState)> callback);

  // Hands back the state given to Show and leaves the panel open; hiding it is up to the callback.
  Q_INVOKABLE void OnConfirm() { confirmCallback(resultState); }

 private:
  std::function<void(core::EquipmentEnhanceState)> confirmCallback;
  core::EquipmentEnhanceState resultState = core::EquipmentEnhanceState::None;
};

}  // namespace screens
