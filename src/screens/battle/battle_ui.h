// The screen of one battle: the player's bar, hand and switches, and the enemies' figures and widgets on their stage.
// It presents the battle's events one a frame, for as long as no effect holds them up.
#pragma once

#include <QPointer>
#include <array>
#include <deque>

#include "battle/battle_manager.h"
#include "screens/battle/battle_effect_object.h"
#include "screens/battle/battle_ui_card.h"
#include "screens/battle/ui_battle_enemy_info.h"
#include "ui/ui_controller_basic.h"

namespace screens {

class EnemyView;

class BattleUI : public ui::UIControllerBasic {
  Q_OBJECT
  // A bar is a share of its background.
  PAGE_STATE(QString, PlayerHP)
  PAGE_STATE(float, PlayerHpBar, 1)
  PAGE_STATE(QString, PlayerMana)
  PAGE_STATE(float, PlayerManaBar)
  PAGE_STATE(QUrl, PlayerAvatar)
  PAGE_STATE(QList<QUrl>, CarddeckImage)
  PAGE_STATE(bool, AutoSwitch)
  PAGE_STATE(QString, AccelerateSwitch)
  PAGE_STATE(bool, Info)
  PAGE_STATE(QString, InfoName)
  PAGE_STATE(QString, InfoText)

  PAGE_STATE(screens::BattleEffectObject*, playerAnimator)
  PAGE_STATE(QQuickItem*, playerBattleInfoArea)
  PAGE_STATE(QQuickItem*, playerBattleStateArea)
  PAGE_STATE(QQuickItem*, playerEffectPrefabAnchor)
  PAGE_STATE(QQuickItem*, screenEffectPrefabAnchor)
  PAGE_STATE(QQuickItem*, manaErrorArea)
  PAGE_STATE(QQuickItem*, cardViewRoot)
  // Has a child for each slot of the hand: the place of its card, and the area for an effect over it.
  PAGE_STATE(QQuickItem*, cardViewAnchors)

 public:
  void Init(std::shared_ptr<battle::BattleManager> battleManager, const std::vector<QQuickItem*>& enemiesParent,
            QQuickItem* CanvasRoot);
  void Show() override;
  void SetUsableColor();
  void ClearContinousAnimation();
  void PlayPlayerDie();
  void Reset();

  void SetForceToUpdatePlayerHp() { updatePlayerHpFlag = true; }
  void RemoveExtraCardEffect();
  void RemoveEnemyStatusEffect();
  void RemoveEnemyHpFromBattle(const core::Character* e);

  Q_INVOKABLE void SetBattlePause();
  Q_INVOKABLE void OnClickSwitchAuto();
  Q_INVOKABLE void OnClickAccelerate();

  std::shared_ptr<BattleAnimationController> battleEffectController;

 protected:
  void Update() override;

 private:
  // The stage owns an enemy's figure and widget, and may take them down first.
  struct Opponent {
    battle::Enemy* enemy;
    QPointer<EnemyView> view;
    QPointer<UIBattle_EnemyInfo> info;
  };
  struct Message {
    QString text;
    const core::Character* target;
    bool hurts = false;
  };

  core::Character& Hero() const { return *currentBattleManager->playerCharacter; }
  const Opponent* FindOpponent(const core::Character* character) const;
  EnemyView* FindEnemyView(const core::Character* character) const;

  // The bars, icons and enemies (battle_ui.cpp).
  void OpenTutorial();
  void ForceToUpdateHp();
  void UpdateMana();
  void UpdateBattleStates();
  void OnClickEnemy(battle::Enemy* enemy);
  void ShowInfo(const QString& name, int level, const QString& description);

  // The hand (battle_ui_hand.cpp).
  QQuickItem* SlotAnchor(int slot) const { return cardViewAnchors.value()->childItems().at(slot); }
  void DealCard(int slot);
  void SetUpDeck();
  void OnUseCard(int index, BattleUICard& card);
  void ReplacePlayedCard(int slot);

  // Events and effects (battle_ui_events.cpp).
  void Present(const battle::UpdateQueueData& data);
  void PlayerAnimation(const battle::UpdateQueueData& data);
  void PlayEffectPrefab(const battle::UpdateQueueData& data);
  view::Element* PlayEffect(const QString& name, QQuickItem* anchor, QPointF place, core::Character* target);
  void Wire(BattleEffectObject& object, core::Character* target);
  void OnHitAnimationEvent(const core::Character* target, const QString& trigger);
  void HitInformationAnimationEvent();
  void CreateBattleInfo(const Message& message);

  std::shared_ptr<battle::BattleManager> currentBattleManager;
  std::array<BattleUICard*, battle::BattleManager::kHandSize> CardViews{};  // by slot
  std::vector<Opponent> opponents_;
  std::deque<Message> MessageQueue;  // each waits for a hit moment of an effect
  int messagesShown_ = 0;
  StateIcons PlayerBattleStateObject;
  QPointer<view::Element> continousDefenceEffect;
  QPointer<view::Element> FocusObject;
  bool updatePlayerHpFlag = false;
};

BattleUI& BattleScreen();

}  // namespace screens
