/*
 * Runs the page where one piece of equipment is enhanced at the cost of coins and other pieces.
 * The chosen target and the list of materials are the page's whole working state, and the shown
 * texts, pictures and bars are recomputed from them after a change. The picker panel changes
 * either one through a callback. Confirming checks coins and materials, asks first if the piece
 * may be lost, then enhances and opens the result panel. Confirming that panel returns the page to
 * an empty list of materials.
 */
#include "screens/home/ui_blacksmith.h"

#include "core/player/player_controller.h"
#include "services/image_loader.h"
#include "ui/popups/text_pop_up.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::EquipmentEnhanceState;
using core::EquipmentManager;
using ui::Text;
using ui::UITAG;

constexpr int kChooseTargetText = 221, kSuccessChance = 230, kNoChangeChance = 231, kFailChance = 232;
constexpr int kTooFewCoinsText = 236, kMayBreakQuestion = 237, kNoMaterialText = 238, kNoTargetText = 240;

}  // namespace

TEMPLATE_TYPE(UIBlacksmith);
TEMPLATE_TYPE(UIHint_Blacksmith);

void UIBlacksmith::Show() {
  Init();
  UIControllerBasic::Show();
}

void UIBlacksmith::Init() {
  enchantTarget.reset();
  selectPanel->SetActive(false);
  resultPanel->SetActive(false);
  ResumeToSlelectMaterialPhase();
}

// The innermost panel goes first. Closing the picker skips its callback, so the earlier choice
// stands. The result panel is confirmed rather than just hidden, because OnConfirmResult must
// still drop a lost target and the used materials.
void UIBlacksmith::OnPressBackButton() {
  if (selectPanel->IsActive()) return selectPanel->SetActive(false);
  if (resultPanel->IsActive()) return resultPanel->OnConfirm();
  ui::Page(UITAG::Menu).Show();
}

// The list is emptied before SetMaterial, which redraws slots, cost and chances from it. The
// target stays.
void UIBlacksmith::ResumeToSlelectMaterialPhase() {
  materialList.clear();
  SetMaterial();
  SetTargetEquipment();
}

// Without a target only the title and the attributes are replaced; picture, level and description
// keep their last values, so HasTarget tells whether they count.
void UIBlacksmith::SetTargetEquipment() {
  HasTarget = enchantTarget != nullptr;
  if (!enchantTarget) {
    equipmentTitle = Text(kChooseTargetText);
    attributeArea.Clear();
    return;
  }
  const EquipmentInfo info = EquipmentInfo::Of(enchantTarget->id, enchantTarget->level);
  equipmentImage = info.picture;
  equipmentTitle = info.name;
  equipmentLevel = "LV" + QString::number(enchantTarget->GetLevelForUI());
  equipmentDescription = info.intro;
  attributeArea.Assign(BlacksmithAttributeItem::ListOf(*enchantTarget));
}

void UIBlacksmith::SetMaterial() {
  std::vector<QUrl> pictures;
  for (const core::EquipmentPtr& piece : materialList) {
    pictures.push_back(services::ImageLoader::LoadEquipmentImage(piece->id));
  }
  materialSlot.Assign(std::move(pictures));
  costText = QString::number(enchantTarget ? EquipmentManager::Get().GetEnchantCost(enchantTarget) : 0);
  SetProbabilityBar();
}

// The bars are cumulative. Chances of 0.5, 0.3 and 0.2 give reaches of 0.5, 0.8 and 1, while the
// captions state 50, 30 and 20 percent. With no materials all three are blanked and no odds are
// requested.
void UIBlacksmith::SetProbabilityBar() {
  if (materialList.empty()) {
    for (QProperty<OutcomeBar>* bar : {&successBar, &noChangeBar, &failBar}) *bar = OutcomeBar();
    return;
  }
  const auto odds = EquipmentManager::Get().GetEnhanceProbability(materialList, enchantTarget);
  float reach = 0;
  // Each call adds to `reach`, so the three calls below must keep their order.
  const auto next = [&](EquipmentEnhanceState outcome, int caption) {
    const float chance = odds.at(outcome);
    reach += chance;
    return OutcomeBar{reach, chance > 0 ? Text(caption) + engine::FormatNumber(chance * 100, u"f1") + "%" : QString()};
  };
  successBar = next(EquipmentEnhanceState::Success, kSuccessChance);
  noChangeBar = next(EquipmentEnhanceState::NoChange, kNoChangeChance);
  failBar = next(EquipmentEnhanceState::Fail, kFailChance);
}

void UIBlacksmith::OnClickSelectTargetEquipment() {
  selectPanel->Show(/*isSingleSelect=*/true, [this](const Pieces& answer) { OnSelectTargetEquipment(answer); },
                    enchantTarget ? Pieces{enchantTarget} : Pieces(), nullptr);
}

// A new target discards the materials, since it may be one of them: the picker left out only the
// target of that time.
void UIBlacksmith::OnSelectTargetEquipment(const Pieces& answer) {
  enchantTarget = answer.empty() ? nullptr : answer.front();
  ResumeToSlelectMaterialPhase();
  selectPanel->SetActive(false);
}

void UIBlacksmith::OnClickSelectMaterial() {
  if (!enchantTarget) return ui::ShowNotice(Text(kNoTargetText));
  selectPanel->Show(/*isSingleSelect=*/false, [this](const Pieces& answer) { OnSelectMaterial(answer); }, materialList,
                    enchantTarget);
}

// The answer holds changes, not the full list. With A and B chosen, an answer of B and C leaves A
// and C.
void UIBlacksmith::OnSelectMaterial(const Pieces& answer) {
  selectPanel->SetActive(false);
  for (const core::EquipmentPtr& piece : answer) Toggle(materialList, piece);
  SetMaterial();
}

void UIBlacksmith::OnConfirmEnchant() {
  if (!enchantTarget) return;
  const EquipmentManager& smith = EquipmentManager::Get();
  if (core::Record().Coin < smith.GetEnchantCost(enchantTarget)) return ui::ShowNotice(Text(kTooFewCoinsText));
  if (materialList.empty()) return ui::ShowNotice(Text(kNoMaterialText));
  const bool mayBreak = smith.GetEnhanceProbability(materialList, enchantTarget).at(EquipmentEnhanceState::Fail) > 0;
  mayBreak ? HintForWeaponMissing() : ContinueEnhance();
}

void UIBlacksmith::HintForWeaponMissing() {
  ui::AskQuestion(Text(kMayBreakQuestion), Guard([this] { ContinueEnhance(); }));
}

void UIBlacksmith::ContinueEnhance() {
  const EquipmentEnhanceState state = EquipmentManager::Get().EnhanceEquipment(enchantTarget, materialList);
  resultPanel->Show(*enchantTarget, state, [this](EquipmentEnhanceState result) { OnConfirmResult(result); });
}

// Only a failure gives up the target; after the other outcomes it stays chosen for another try.
void UIBlacksmith::OnConfirmResult(EquipmentEnhanceState state) {
  if (state == EquipmentEnhanceState::Fail) enchantTarget.reset();
  resultPanel->SetActive(false);
  ResumeToSlelectMaterialPhase();
}

void UIHint_Blacksmith::OnClickGo() { ui::Page(UITAG::Blacksmith).Show(); }

}  // namespace screens

#include "moc_ui_blacksmith.cpp"
