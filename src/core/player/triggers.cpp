// The trigger engine. Firing a pair of kind and id runs the target of every row that listens to it; targets fire in
// turn, so one firing can unfold a chain.
#include <QScopeGuard>
#include <algorithm>
#include <map>

#include "core/player/player_controller.h"
#include "core/presenter.h"
#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/random.h"

namespace core {
namespace {

using tables::BattleRegionType;
using tables::TriggerType;

// The level that teaches stage items, and the good that is sold while it is open.
constexpr int kStageItemLevel = 10005;
constexpr int kStageItemGood = 8;

// Special steps.
constexpr int kStartPileOn = 2;
// Each of the two region ranges spans five steps, one for each entry of kMissionRegions: 8 to 12
// for weekly missions and 18 to 22 for daily ones.
constexpr int kFirstWeeklyRegion = 8;
constexpr int kFirstDailyRegion = 18;
constexpr int kIdleStep = 27;
constexpr int kEnvelopeThanks = 32;
constexpr int kEnvelopeThanksOnly = 38;
constexpr int kNewYearStoryEnd = 49;
constexpr int kEnvelopeSteps[] = {29, 33, 34};
// Steps that run one random listener instead of all. The thanks step belongs here, so calling
// InvokeSpecial with it picks a single reply.
constexpr int kOneOfManySteps[] = {30, 31, kEnvelopeThanks, 37};

// In the order of the steps that unlock them.
constexpr BattleRegionType kMissionRegions[] = {BattleRegionType::Forest, BattleRegionType::Mountain,
                                                BattleRegionType::Starlake, BattleRegionType::OhfBlvd,
                                                BattleRegionType::Labyrinth};

// How a story step treats its page: PageOnly shows it and fires nothing, FireThenPage runs the
// listeners if there are some and shows it in either case, and PageUnlessFired shows it only when
// the step has no listeners.
struct PageStep {
  enum Rule { PageOnly, FireThenPage, PageUnlessFired };

  UITAG page;
  Rule rule;
};

// InvokeSpecial looks here first, so a step in this map doesn't reach the later branches.
const std::map<int, PageStep> kPageSteps = {
    {17, {UITAG::StoryContinueEP_1, PageStep::PageOnly}},     {13, {UITAG::StoryContinueEP_2, PageStep::PageOnly}},
    {14, {UITAG::StoryContinueEP_3, PageStep::PageOnly}},     {16, {UITAG::StoryContinueEP_4, PageStep::FireThenPage}},
    {25, {UITAG::StoryContinueEP_5, PageStep::FireThenPage}}, {36, {UITAG::StoryContinueEP_6, PageStep::FireThenPage}},
    {40, {UITAG::StoryContinueEP_7, PageStep::FireThenPage}}, {15, {UITAG::StoryBlockEP, PageStep::PageUnlessFired}},
    {24, {UITAG::StoryBlockEP_5, PageStep::PageUnlessFired}}, {44, {UITAG::BookPromotePopUp, PageStep::PageOnly}},
};

// The rows are pointers into the trigger table, in the table's own order; the list is empty when
// nothing listens.
std::vector<const tables::TriggerTableData*> Listeners(TriggerType type, int id) {
  std::vector<const tables::TriggerTableData*> rows;
  for (const auto& [key, row] : tables::Tables()._TriggerTable) {
    if (row.TriggerType == type && row.TriggerUUID == id) rows.push_back(&row);
  }
  return rows;
}

bool UnlocksRegion(int step, int firstStep) {
  return step >= firstStep && step < firstStep + std::ssize(kMissionRegions);
}

}  // namespace

// Goes depth first: a target finishes whatever it sets off directly before the next row's target
// starts.
void PlayerController::InvokeTrigger(TriggerType triggerType, int triggerID) {
  for (const auto* row : Listeners(triggerType, triggerID)) InvokeTarget(row->TargetType, row->TargetUUID);
}

// Despite its name, targetUUID is the id that the rows listen to; the row that is drawn supplies
// the real target.
void PlayerController::TriggerOnlyOneTarget(int targetUUID, TriggerType triggerType) {
  const auto rows = Listeners(triggerType, targetUUID);
  if (rows.empty()) return;
  // Relies on RandomInt leaving out its upper bound: with 3 rows the index has to stay within 0 to
  // 2. The check above keeps an empty list from being indexed.
  const auto* row = rows[engine::RandomInt(0, static_cast<int>(rows.size()))];
  InvokeTarget(row->TargetType, row->TargetUUID);
}

void PlayerController::InvokeFlexibleBattle() {
  // A copy: the firings may open further flexible tags, which are dropped with the rest.
  for (int tag : std::vector(gameData->FlexibleBattleTags)) InvokeTrigger(TriggerType::BATTLEOPEN, tag);
  gameData->FlexibleBattleTags.clear();
}

// Looks without firing, and only at direct listeners; a post further down the chain isn't seen.
bool PlayerController::CheckNextPostActive(TriggerType triggerType, int triggerID) const {
  return std::ranges::count(Listeners(triggerType, triggerID), TriggerType::POST,
                            &tables::TriggerTableData::TargetType) > 0;
}

void PlayerController::InvokeTarget(TriggerType targetType, int targetUUID) {
  // No target runs inside its own chain, so a chain is never deeper than the table is long.
  const std::pair target(targetType, targetUUID);
  // Only a target that is still running is refused. The same target may run again later in the
  // firing, once its earlier run has ended.
  if (std::ranges::count(runningTargets_, target) > 0) {
    engine::LogError(QString("Trigger loop at %1, ID:%2").arg(engine::EnumName(targetType)).arg(targetUUID));
    return;
  }
  runningTargets_.push_back(target);
  // Takes the target off on exceptions too, such as the one InsertMessage throws for an unknown
  // id. An entry left behind would make later runs of that target look like loops.
  const QScopeGuard leave([this] { runningTargets_.pop_back(); });

  switch (targetType) {
    case TriggerType::POST: return InsertPost(targetUUID);
    case TriggerType::PUSHNOTIFICATION: return InsertPushNotification(targetUUID);
    case TriggerType::MESSAGE: return InsertMessage(targetUUID);
    case TriggerType::BATTLEEVENT: return InstertBattleEvent(targetUUID);
    case TriggerType::STORY: return AddStoryData(targetUUID);
    case TriggerType::SPECIAL: return InvokeSpecial(targetUUID);
    case TriggerType::BATTLEOPEN:
      InsertBattleTag(targetUUID);
      if (targetUUID == kStageItemLevel) gameData->AddCertainCommodity(kStageItemGood, true);
      return;
    case TriggerType::BATTLECLOSE:
      // The tag is gone before the listeners run, so they see the battle as closed. A row that
      // answers this closing with the same closing is stopped by the loop check.
      RemoveBattleTag(targetUUID);
      InvokeTrigger(TriggerType::BATTLECLOSE, targetUUID);
      if (targetUUID == kStageItemLevel) gameData->RemoveCertainCommodityByID(kStageItemGood);
      return;
    default: return;
  }
}

// The branches are tried in order and one of them handles the step. Nested calls to InvokeSpecial
// bypass the loop check, which sits in InvokeTarget.
void PlayerController::InvokeSpecial(int step) {
  if (kPageSteps.contains(step)) {
    const auto [page, rule] = kPageSteps.at(step);
    // Step 15 with a listener fires it and shows no page; without one it shows its page. Step 16
    // shows its page in both cases.
    const bool fires = rule != PageStep::PageOnly && !Listeners(TriggerType::SPECIAL, step).empty();
    if (fires) InvokeTrigger(TriggerType::SPECIAL, step);
    if (!fires || rule == PageStep::FireThenPage) Presenter::Get().RegisterDelayShowUI(page);
  } else if (UnlocksRegion(step, kFirstWeeklyRegion)) {
    // Step 10 gives index 2, Starlake. The region is listed before UpdateWeeklyBattle is called,
    // so the first update already finds it.
    gameData->WeeklyMissionRegionList.push_back(kMissionRegions[step - kFirstWeeklyRegion]);
    if (step == kFirstWeeklyRegion) UpdateWeeklyBattle();
  } else if (UnlocksRegion(step, kFirstDailyRegion)) {
    // Counted from 18, so step 21 gives index 3, OhfBlvd.
    gameData->DailyMissionRegionRandomList.push_back(kMissionRegions[step - kFirstDailyRegion]);
    if (step == kFirstDailyRegion) UpdateDailyBattle();
  } else if (std::ranges::count(kEnvelopeSteps, step) > 0) {
    // An envelope step is answered with one random thanks, and about half the time one random
    // listener of the step itself follows. The thanks come first in either case.
    const bool isLucky = engine::RandomFloat(0, 1) > 0.5f;
    InvokeSpecial(kEnvelopeThanks);
    if (isLucky) TriggerOnlyOneTarget(step, TriggerType::SPECIAL);
  } else if (std::ranges::count(kOneOfManySteps, step) > 0) {
    TriggerOnlyOneTarget(step, TriggerType::SPECIAL);
  } else if (step == kEnvelopeThanksOnly) {
    InvokeSpecial(kEnvelopeThanks);
  } else if (step == kStartPileOn) {
    gameData->bullyingStep = BullyingStep::Start;
  } else if (step == kNewYearStoryEnd) {
    gameData->newYearEventData.isStoryEnd = true;
  } else if (step != kIdleStep) {
    // Remaining steps have no rule of their own and are passed to their listeners. The idle step
    // ends here without running even those.
    InvokeTrigger(TriggerType::SPECIAL, step);
  }
}

}  // namespace core
