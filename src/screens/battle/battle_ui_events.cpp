// How the battle screen turns the battle's events into animation, effects and floating messages.
#include "engine/numbers.h"
#include "screens/battle/battle_scene_manager.h"
#include "screens/battle/battle_ui.h"
#include "screens/battle/enemy_view.h"

namespace screens {
namespace {

using battle::UpdateType;

// The one effect that stays, and so cannot block.
constexpr QLatin1String kDefenceEffect("DefenceEffect");

BattleCamera& Camera() { return BattleSceneManager::Get().MainCamera(); }

}  // namespace

// Update hands over one event at a time. Clips and effects start here, while BattleMessage texts
// only join MessageQueue and appear later, one at each hit moment.
void BattleUI::Present(const battle::UpdateQueueData& data) {
  switch (data.Type) {
    case UpdateType::Effect:
      PlayerAnimation(data);
      PlayEffectPrefab(data);
      // With no effect to refresh them at its end, the bars would keep showing a block that the action used up.
      if (battleEffectController->CheckPlaying()) SetForceToUpdatePlayerHp();
      break;
    case UpdateType::BattleMessage:
      for (const core::Character* target : data.Target) {
        // A FloatParam of 12.7 becomes "HP -12"; 0 marks a message without damage, which shows
        // StringParam instead.
        const bool hurts = data.FloatParam != 0;
        // True damage arrives as dealt; HP only ever loses whole points.
        const QString lost = "HP -" + QString::number(engine::Truncate(data.FloatParam));
        MessageQueue.push_back({hurts ? lost : data.StringParam, target, hurts});
      }
      break;
    case UpdateType::EnemyDead:
      for (const core::Character* target : data.Target) {
        RemoveEnemyHpFromBattle(target);
        if (EnemyView* view = FindEnemyView(target)) view->PlayDie();
      }
      break;
    case UpdateType::UpdateCard:
      // at() throws for a slot outside the hand, before any view is changed.
      CardViews.at(data.IntParam)->SetCardByData(currentBattleManager->currentActionCard.at(data.IntParam));
      CardViews[data.IntParam]->PlayEnter();
      SetUpDeck();
      break;
    case UpdateType::InstantBattleMessage:
      // Goes past MessageQueue, so the text appears without waiting for a hit.
      for (const core::Character* target : data.Target) CreateBattleInfo({data.StringParam, target});
      break;
    case UpdateType::CreateCardEffect:
      for (QQuickItem* area : cardViewAnchors.value()->childItems())
        LayEffectOver(area, data.StringParam, data.StringParam2);
      break;
    case UpdateType::EnemyStatusUIEffect:
      for (const Opponent& opponent : opponents_) {
        if (opponent.info) opponent.info->CreateEnemyStatusEffect(data.StringParam, data.StringParam2);
      }
      break;
    default: break;
  }
}

void BattleUI::PlayerAnimation(const battle::UpdateQueueData& data) {
  const battle::AnimationSetting& setting = data.AnimationSetting.value();
  EnemyView* actor = FindEnemyView(data.User);
  // Null objects are skipped below. The third is null when User is the hero, who has no EnemyView,
  // or an enemy whose figure is marked Dead.
  const std::pair<BattleEffectObject*, const QString&> triggers[] = {
      {&Camera(), setting.CameraAnimation},
      {playerAnimator, setting.PlayerAnimation},
      {actor && !actor->Dead ? actor : nullptr, setting.EnemyAnimation}};
  for (core::Character* target : data.Target) {
    for (const auto& [object, trigger] : triggers) {
      if (!object || trigger.isEmpty()) continue;
      // Wired before the trigger, so that hits raised by the clip find their callbacks in place.
      Wire(*object, target);
      object->SetTrigger(trigger);
    }
  }
}

// Empty names may be passed on, because PlayEffect then makes nothing. The hero has no EnemyView,
// so as a target he gets only the player and screen effects.
void BattleUI::PlayEffectPrefab(const battle::UpdateQueueData& data) {
  const battle::AnimationSetting& setting = data.AnimationSetting.value();
  for (core::Character* target : data.Target) {
    PlayEffect(setting.PrefabPlayerAnchor, playerEffectPrefabAnchor, {}, target);
    if (EnemyView* view = FindEnemyView(target)) {
      PlayEffect(setting.PrefabEnemyAnchor, view, view->boundingRect().center(), target);
      PlayEffect(setting.PrefabEnemyHeadAnchor, view->headAnchor, {}, target);
    }
    if (setting.PrefabScreenButtomAnchor != kDefenceEffect) {
      PlayEffect(setting.PrefabScreenButtomAnchor, screenEffectPrefabAnchor, {}, target);
      continue;
    }
    // One dome serves all blocks: while it stands, a further block adds none.
    if (!continousDefenceEffect)
      continousDefenceEffect = PlayEffect(kDefenceEffect, screenEffectPrefabAnchor, {}, target);
    // The dome is not handed to battleEffectController, so the flag has the new block shown at the
    // end of this Update.
    SetForceToUpdatePlayerHp();
  }
}

// Returns null for an empty name. Only a BattleEffectObject is handed to battleEffectController
// and can hold up the queue; any other element is just shown.
view::Element* BattleUI::PlayEffect(const QString& name, QQuickItem* anchor, QPointF place, core::Character* target) {
  if (name.isEmpty()) return nullptr;
  auto* effect = view::Instantiate<view::Element>(BattleEffect(name), anchor, {{"x", place.x()}, {"y", place.y()}});
  if (auto* object = qobject_cast<BattleEffectObject*>(effect)) {
    Wire(*object, target);
    if (name != kDefenceEffect) battleEffectController->PlayAnimator(object);
  }
  return effect;
}

// Runs again for each target, because the object's target changes with the action. The camera
// callback captures nothing of this screen, so it goes without Guard.
void BattleUI::Wire(BattleEffectObject& object, core::Character* target) {
  object.Init(target);
  object.controller = battleEffectController;
  object.AnimationCallBack =
      Guard([this](core::Character* hit, const QString& trigger) { OnHitAnimationEvent(hit, trigger); });
  object.CameraAnimationCallBack = [](const QString& trigger) { Camera().SetTrigger(trigger); };
  object.HitPointInformationCallback = Guard([this] { HitInformationAnimationEvent(); });
  object.UpdatePlayerHpCallback = Guard([this] { SetForceToUpdatePlayerHp(); });
}

// A target that is no current enemy is compared with the hero, but only while a manager is set,
// because Hero() dereferences it and Reset drops it.
void BattleUI::OnHitAnimationEvent(const core::Character* target, const QString& trigger) {
  if (EnemyView* view = FindEnemyView(target)) {
    // A late hit does not replace the death clip.
    if (!view->Dead) view->SetTrigger(trigger);
  } else if (currentBattleManager && target == &Hero()) {
    playerAnimator.value()->SetTrigger(trigger);
  }
}

void BattleUI::HitInformationAnimationEvent() {
  // An effect may have more hit moments than there are messages waiting.
  if (MessageQueue.empty()) return;
  CreateBattleInfo(MessageQueue.front());
  MessageQueue.pop_front();
  // Moves the bars at the moment the number appears.
  ForceToUpdateHp();
}

void BattleUI::CreateBattleInfo(const Message& message) {
  const Opponent* opponent = FindOpponent(message.target);
  // A target without a widget, be it the hero or an enemy whose widget is gone, gets its message
  // in the player's area.
  QQuickItem* widget = opponent ? opponent->info.data() : nullptr;
  // The lane counts on over all messages, so three in a row may get 4, 5 and 6.
  view::InstantiateItem(
      BattlePiece("BattleInfo"), widget ? widget : playerBattleInfoArea.value(),
      {{"info", message.text}, {"hurts", message.hurts}, {"atPlayer", !widget}, {"lane", messagesShown_++}});
}

}  // namespace screens
