/*
 * Sets up a battle's screen, keeps its bars, icons and enemy widgets current, and clears it away
 * again. Init binds a BattleManager and makes a figure and a widget for each enemy; Show then
 * brings in the cards and may open a tutorial. From then on Update presents at most one queued
 * event a frame, refreshes mana, cards and states, and redraws HP if updatePlayerHpFlag is set.
 * opponents_ links an enemy to its views, and Reset empties it before letting the manager go.
 */
#include "screens/battle/battle_ui.h"

#include <algorithm>
#include <cmath>

#include "core/player/player_controller.h"
#include "engine/format.h"
#include "engine/numbers.h"
#include "flow/game_controller.h"
#include "screens/battle/battle_scene_manager.h"
#include "screens/battle/enemy_view.h"
#include "services/image_loader.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::GameData;
using flow::GameState;
using ui::UITAG;

// A new player's first battles open one each.
constexpr std::pair<bool GameData::*, UITAG> kTutorials[] = {{&GameData::Newbie_FirstBattle, UITAG::Newbie_FirstBattle},
                                                             {&GameData::Newbie_SkillQueue, UITAG::Newbie_SkillQueue},
                                                             {&GameData::Newbie_Audience, UITAG::Newbie_Audience}};

constexpr float kLongestManaBar = 100;

}  // namespace

TEMPLATE_TYPE(BattleUI);

BattleUI& BattleScreen() { return ui::Page<BattleUI>(UITAG::BattleUI); }

// enemiesParent needs a place for each enemy, in the order of enemyCharacter; at() throws when it
// is too short. Resetting first lets the same page serve one battle after another.
void BattleUI::Init(std::shared_ptr<battle::BattleManager> battleManager, const std::vector<QQuickItem*>& enemiesParent,
                    QQuickItem* CanvasRoot) {
  Reset();
  currentBattleManager = std::move(battleManager);
  currentBattleManager->AutoPlayCallback = Guard([this](int slot) { ReplacePlayedCard(slot); });
  battleEffectController = std::make_shared<BattleAnimationController>();

  for (int slot = 0; slot < std::ssize(CardViews); ++slot) DealCard(slot);
  SetUpDeck();
  for (const battle::EnemyPtr& enemy : currentBattleManager->enemyCharacter) {
    // opponents_ grows by one a pass, so its size is the index of the enemy at hand.
    EnemyView* view = EnemyView::Create(enemy.get(), enemiesParent.at(opponents_.size()),
                                        Guard([this](battle::Enemy* tapped) { OnClickEnemy(tapped); }));
    auto* info = view::Instantiate<UIBattle_EnemyInfo>(BattlePiece("EnemyInfo"), CanvasRoot);
    info->setPosition(view->WidgetPosition());
    info->SetUIViewBySkill(Hero().GetHasAbility(tables::EquipmentAbility::MonsterHPInfo));
    opponents_.push_back({enemy.get(), view, info});
  }
  ForceToUpdateHp();
  UpdateMana();
  UpdateBattleStates();
  PlayerAvatar = services::ImageLoader::GetAvatarByID(tables::kPlayerAccount);
  AutoSwitch = currentBattleManager->isAutoAttack;
  AccelerateSwitch = engine::ToText(core::Record().BattleSpeed);
}

void BattleUI::Show() {
  Info = false;
  UIControllerBasic::Show();
  for (BattleUICard* card : CardViews) {
    if (card) card->PlayEnter();
  }
  // The battle starts even if its tutorial cannot open.
  engine::Guarded([this] { OpenTutorial(); });
}

void BattleUI::OpenTutorial() {
  for (const auto& [seen, page] : kTutorials) {
    // The flag is set as it is read, so a page opens once per record. With all three flags unset,
    // the first battle opens the first page, the second battle the next, and the fourth none.
    if (std::exchange(core::Record().*seen, true)) continue;
    ui::Page(page).Show();
    return flow::Game().SetBattlePause(true);
  }
}

void BattleUI::Reset() {
  CardViews = {};
  MessageQueue.clear();
  PlayerBattleStateObject.Clear();
  continousDefenceEffect = nullptr;
  RemoveExtraCardEffect();
  for (QQuickItem* area : {cardViewRoot.value(), playerBattleInfoArea.value(), playerEffectPrefabAnchor.value(),
                           screenEffectPrefabAnchor.value()}) {
    DiscardChildren(area);
  }
  // The entries hold bare enemy pointers, so they go before the manager does.
  for (const Opponent& opponent : std::exchange(opponents_, {})) {
    Discard(opponent.view);
    Discard(opponent.info);
  }
  currentBattleManager.reset();
}

void BattleUI::Update() {
  if (!currentBattleManager) return;
  // The events that are left when a battle ends are still presented.
  if (flow::Game().gamestate == GameState::Battle || flow::Game().gamestate == GameState::Level) {
    auto& events = currentBattleManager->updateQueue;
    // CheckPlaying is true when no effect holds up the queue. While one does, events wait but the
    // refreshes below go on.
    if (!events.empty() && battleEffectController->CheckPlaying()) {
      // Moved out and popped before it is presented, so a change to the queue meanwhile cannot
      // touch it.
      const battle::UpdateQueueData event = std::move(events.front());
      events.pop_front();
      Present(event);
    }
    UpdateMana();
    SetUsableColor();
    UpdateBattleStates();
  }
  // Stands outside the state check, so a requested refresh is drawn in any game state. Several
  // requests in one frame cost one refresh.
  if (std::exchange(updatePlayerHpFlag, false)) ForceToUpdateHp();
}

void BattleUI::ForceToUpdateHp() {
  if (!currentBattleManager) return;
  const core::Character& hero = Hero();
  PlayerHP = HpText(hero.HP, std::trunc(hero.FinalMAXHP()), hero.block);
  // 30 of 120 HP gives 0.25; HP above the maximum stops at a full bar.
  PlayerHpBar = std::min(hero.HP / hero.FinalMAXHP(), 1.0f);
  // A dome on its way down is forgotten, so that the next block raises a new one.
  if (hero.block <= 0 && continousDefenceEffect) std::exchange(continousDefenceEffect, nullptr)->SetBool("Down", true);
  for (const auto& [enemy, view, info] : opponents_) {
    if (info) info->UpdateEnemyHp(enemy->HP, enemy->FinalMAXHP(), enemy->block);
  }
}

void BattleUI::UpdateMana() {
  PlayerMana = QString::number(Hero().Mana) + "/ 10";
  // Some skills and states raise the mana past full, and the bar past its background.
  PlayerManaBar = std::min(static_cast<float>(Hero().Mana) / battle::BattleManager::kFullMana, kLongestManaBar);
}

void BattleUI::UpdateBattleStates() {
  const StateCallback onPress = [this](const core::BattleStateData& data) {
    ShowInfo(data.Name(), data.Level, data.Description());
  };
  const engine::Callback onRelease = [this] { Info = false; };
  for (const auto& [enemy, view, info] : opponents_) {
    // RemoveEnemyHpFromBattle sets Hidden for a dead enemy, whose widget then stops following its
    // states.
    if (!info || info->Hidden) continue;
    // Whole ticks that are left: with 5 BattleTicks and 1.7 accumulated, 1 is taken off and 4
    // remain.
    info->UpdateEnemyCountDown(enemy->BattleTicks - engine::Truncate(enemy->AccumulateTicks), enemy->BattleTicks);
    info->UpdateBattleState(*enemy, onPress, onRelease);
  }
  PlayerBattleStateObject.Show(playerBattleStateArea, Hero().block > 0, Hero().GetNonrepeativeState(), onPress,
                               onRelease);
  for (BattleUICard* card : CardViews) card->CheckCardCost(Hero().ConsumeExtend);
}

void BattleUI::ShowInfo(const QString& name, int level, const QString& description) {
  InfoName = name + "  Lv" + QString::number(level);
  InfoText = description;
  Info = true;
}

// Null for the hero, which callers use to tell him from an enemy. The pointer leads into
// opponents_, so do not keep it past a change of that list.
const BattleUI::Opponent* BattleUI::FindOpponent(const core::Character* character) const {
  const auto found = std::ranges::find(opponents_, character, &Opponent::enemy);
  return found == opponents_.end() ? nullptr : &*found;
}

EnemyView* BattleUI::FindEnemyView(const core::Character* character) const {
  const Opponent* opponent = FindOpponent(character);
  return opponent ? opponent->view.data() : nullptr;
}

void BattleUI::OnClickEnemy(battle::Enemy* enemy) {
  // The manager decides whether the choice counts; when it refuses, the old marker stays.
  if (!currentBattleManager->OnPlayerSelectEnemy(enemy)) return;
  Discard(FocusObject);
  // The marker is a child of the figure, and RemoveEnemyHpFromBattle looks at that parent to learn
  // whose it is.
  FocusObject = view::Instantiate<view::Element>(BattlePiece("Focus"), FindEnemyView(enemy));
}

void BattleUI::RemoveEnemyHpFromBattle(const core::Character* e) {
  const Opponent* opponent = FindOpponent(e);
  if (!opponent) return;
  // The widget is only hidden and the entry stays, so the figure can still be found afterwards, as
  // for PlayDie.
  if (opponent->info) opponent->info->Hidden = true;
  if (FocusObject && FocusObject->parentItem() == opponent->view) Discard(FocusObject);
}

void BattleUI::RemoveExtraCardEffect() {
  // The slot anchors themselves stay, because SlotAnchor finds them by position.
  for (QQuickItem* area : cardViewAnchors.value()->childItems()) DiscardChildren(area);
}

void BattleUI::RemoveEnemyStatusEffect() {
  for (const Opponent& opponent : opponents_) {
    if (opponent.info) opponent.info->RemoveEnemyStatusEffect();
  }
}

void BattleUI::OnClickSwitchAuto() {
  currentBattleManager->SwitchAutoAttack();
  AutoSwitch = currentBattleManager->isAutoAttack;
}

void BattleUI::OnClickAccelerate() {
  core::Player().SetBattleSpeed();
  AccelerateSwitch = engine::ToText(core::Record().BattleSpeed);
  currentBattleManager->SetBattleSpeed();
}

void BattleUI::SetBattlePause() {
  // Once the battle is decided the level moves on, and would leave the dialog behind.
  if (flow::Game().gamestate != GameState::Battle) return;
  flow::Game().SetBattlePause(true);
  ui::Page(UITAG::BattlePause).Show();
}

void BattleUI::ClearContinousAnimation() {
  // Takes the dome away at once, where ForceToUpdateHp lets it play its way down. With the pointer
  // null, the next defence effect makes a new one.
  Discard(std::exchange(continousDefenceEffect, nullptr));
  if (currentBattleManager) UpdateBattleStates();
}

void BattleUI::PlayPlayerDie() { BattleSceneManager::Get().MainCamera().SetTrigger("Die"); }

}  // namespace screens

#include "moc_battle_ui.cpp"
