/*
 * Runs an encounter: it shows an event with two options, then the result of the chosen one, then a
 * linked event or the end. SetBattleEvent starts each round, Choose takes the answer, setResult
 * shows the outcome and OnPressClose moves on. BattleEventID, Answer and NextEventID carry the
 * state between these steps.
 */
#include "screens/battle/ui_battle_event.h"

#include "services/resource_loader.h"
#include "tables/table_manager.h"

namespace screens {
namespace {

using flow::EncounterOption;
using tables::Tables;

constexpr float kResultDelay = 0.5f;

QString CombineOptionText(int contentID, int effectID) {
  return Tables().GetBattleEventContentText(contentID) + "<color=##FFFFFF>" +
         Tables().GetBattleEventContentText(effectID) + "</color>";
}

}  // namespace

TEMPLATE_TYPE(UIBattleEvent);

// An event without a prefab name or a resource leaves the animator unset, and Animate then moves
// only the page itself.
void UIBattleEvent::InitEventView(int EventID, QQuickItem* root) {
  const QString& name = Tables()._BattleEventTable.at(EventID).PrefabName;
  if (name.isEmpty()) return;
  const QUrl object = services::ResourceLoader::LoadBattleEventObject(name);
  if (!object.isEmpty()) eventViewAnimator = view::Instantiate<view::Element>(object, root);
}

void UIBattleEvent::SetBattleEvent(int id) {
  const tables::BattleEventData& row = Tables()._BattleEventTable.at(id);
  BattleEventID = id;
  NextEventID = 0;
  HasNextEvent = false;
  // Opens the choice again; a linked event would otherwise ignore both buttons.
  Answer = 0;
  TwoButtonsNode = true;
  OneButtonsNode = false;
  Content = Tables().GetBattleEventContentText(row.ContentText);
  RightButtonText = CombineOptionText(row.LeftText, row.LeftMessage);
  LeftButtonText = CombineOptionText(row.RightText, row.RightMessage);
}

void UIBattleEvent::Choose(EncounterOption option) {
  // Only the first press counts, also during the delay before the result. Since 0 stands for no
  // answer, this relies on every option having another value.
  if (Answer != 0) return;
  Answer = static_cast<int>(option);
  Animate(option == EncounterOption::Left ? "Left" : "Right");
  // When this returns false there is no result to show, and the page closes at once.
  if (flow::AnswerEncounter(BattleEventID, option)) {
    After(kResultDelay, [this, option] { setResult(option); });
  } else {
    ContinueLevel();
  }
}

void UIBattleEvent::setResult(EncounterOption option) {
  TwoButtonsNode = false;
  OneButtonsNode = true;
  RightButtonText = QString();
  LeftButtonText = QString();
  const flow::EncounterResult result = flow::ResolveEncounter(BattleEventID, option);
  Content = result.text;
  NextEventID = result.NextEventID;
  HasNextEvent = NextEventID != 0;
}

void UIBattleEvent::OnPressClose() {
  if (!HasNextEvent) return ContinueLevel();
  SetBattleEvent(NextEventID);
  Animate("Next");
}

void UIBattleEvent::OnClickBackground() {
  // A tap on the background does nothing while the two options are up, which includes the delay
  // after an answer.
  if (!TwoButtonsNode) OnPressClose();
}

void UIBattleEvent::Animate(const QString& objectTrigger) {
  if (eventViewAnimator) eventViewAnimator->SetTrigger(objectTrigger);
  SetTrigger("Transition");
}

void UIBattleEvent::ContinueLevel() {
  Close();
  // The member is emptied before the call, so the callback runs at most once even if it leads back
  // here.
  engine::Call(std::exchange(CloseUICallback, {}));
}

}  // namespace screens

#include "moc_ui_battle_event.cpp"
