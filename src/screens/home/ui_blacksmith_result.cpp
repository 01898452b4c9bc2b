/*
 * Fills the result panel from the enhanced piece and its outcome, then shows it and fires its
 * animation trigger.
 */
#include "screens/home/ui_blacksmith_result.h"

#include "ui/texts.h"

namespace screens {
namespace {

constexpr int kSuccessText = 226, kNoChangeText = 227, kFailText = 228;
constexpr int kKeptTitle = 222, kLostTitle = 229;

}  // namespace

TEMPLATE_TYPE(UIBlacksmithResult);

// A state that is neither Success nor Fail gets the no-change text under the kept title. A lost
// piece still shows its name and level, but its attribute list stays empty.
void UIBlacksmithResult::Show(const core::PlayerEquipment& piece, core::EquipmentEnhanceState state,
                              std::function<void(core::EquipmentEnhanceState)> callback) {
  confirmCallback = std::move(callback);
  resultState = state;
  improved = state == core::EquipmentEnhanceState::Success;
  broken = state == core::EquipmentEnhanceState::Fail;
  resultText = ui::Text(improved ? kSuccessText : broken ? kFailText : kNoChangeText);
  equipmentResultTitle = ui::Text(broken ? kLostTitle : kKeptTitle);
  item = EquipmentInfo::Of(piece.id, piece.level);
  levelText = "LV." + QString::number(piece.GetLevelForUI());
  attributeArea.Clear();
  if (!broken) attributeArea.Assign(BlacksmithAttributeItem::ListOf(piece));
  SetActive(true);
  SetTrigger("Strike");
}

}  // namespace screens

#include "moc_ui_blacksmith_result.cpp"
