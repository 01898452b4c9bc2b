/*
 * Plays battles through the real screen: cards are tapped or held, and effects and messages are
 * also pushed straight into the battle's queues. StartBattle() must come first, since it rewrites
 * the level tables and opens the battle that the other helpers reach through the game controller.
 * MakePeace() then takes chance and enemy turns out of most tests. An effect holds up battle time
 * and releases waiting messages at its hit moment, so many tests use PlayOut() to let the queues
 * run empty before they look at the screen.
 */
#include "screens/battle/battle_ui.h"

#include <QDir>

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "drive/screen_reader.h"
#include "engine/clock.h"
#include "engine/resources.h"
#include "engine/view/styled_text.h"
#include "engine/view/window.h"
#include "flow/game_controller.h"
#include "screens/battle/enemy_view.h"
#include "support/screen/screen_test.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace {

using battle::UpdateType;
using flow::GameState;
using screens::BattleScreen;
using tables::Tables;
using State = tables::BattleStateEffectType;

constexpr int kFirstLevel = 10001;
// Both are card IDs in the hand, and kStickBonk is also used as a row of the player skill table.
constexpr int kStickBonk = 1, kPotLid = 21;
constexpr int kNeedMana = 10201;

template <class T>
std::vector<T*> OnScreen() {
  // Gathers the visible items whose Qt type is T or derives from it. The pointers are not owned,
  // so fetch them again once the screen may have changed.
  std::vector<T*> found;
  for (QQuickItem* item : drive::VisibleItems()) {
    if (T* typed = qobject_cast<T*>(item)) found.push_back(typed);
  }
  return found;
}

class BattleUITest : public test::ScreenTest {
 protected:
  // Looked up anew on each call, so it follows whichever manager the game holds at that moment.
  static battle::BattleManager& Battle() { return *flow::Game().battleManager; }
  static core::Character& Hero() { return core::Record().playerCharacter; }
  static battle::Enemy& Enemy(int index) { return *Battle().enemyCharacter.at(index); }
  // CheckPlaying() is true when nothing holds the battle up, hence the negation.
  static bool IsBlocked() { return !BattleScreen().battleEffectController->CheckPlaying(); }
  static bool InBattle() { return flow::Game().gamestate == GameState::Battle; }

  // A level whose every stage is a battle against `enemies`.
  void StartBattle(const std::vector<int>& enemies = {1}) {
    StartAtHome();
    auto& level = Tables()._LevelTable.at(kFirstLevel);
    // The ID is copied because the loop below overwrites the list it comes from.
    const int battle = level.Battle.at(0).at(0);
    Tables()._BattleTable.at(battle).EnemyByPosition = enemies;
    for (auto& stage : level.Battle) stage = {battle};
    // With the events emptied, a stage can lead nowhere but to the battle.
    for (auto& stage : level.BattleEvent) stage.clear();
    ui::Screens().PopAllFromUIStack();
    flow::Game().StartLevel(kFirstLevel, 0, 0, false, false, false);
    ASSERT_TRUE(WaitFor("OnClickCard"));
    Wait(0.5);
  }

  // Nobody falls, and no enemy acts.
  void MakePeace() {
    // A float still holds whole numbers exactly at this size, so a loss of 2 HP can be measured.
    Hero().HP = Hero().MaxHp = 1'000'000;
    // BattleTicks is what an enemy must gather before it acts, and a million is far beyond the
    // length of a test.
    for (const auto& enemy : Battle().enemyCharacter) enemy->HP = enemy->MaxHp = enemy->BattleTicks = 1'000'000;
    // HP was set behind the screen's back, so the display has to be told to refresh.
    BattleScreen().SetForceToUpdatePlayerHp();
  }

  // Gives the hand's size when the card is not held, which is one past the last slot.
  int SlotOf(int cardID) {
    const auto& hand = Battle().currentActionCard;
    return std::ranges::find(hand, cardID, &core::ActionCard::ID) - hand.begin();
  }
  QString CardControl(int cardID) { return "OnClickCard#" + QString::number(SlotOf(cardID)); }

  void Play(int cardID) {
    // Mana is refilled before the tap so that a card is never refused for its cost.
    Hero().Mana = 10;
    Tap(CardControl(cardID));
    Wait(0.6);
  }

  void QueueEffect(const QString& onEnemy, core::Character* target) {
    // The setting of a real skill row serves as a base and only the effect on the enemy is
    // replaced. No skill is queued, so the effect itself deals no damage.
    battle::AnimationSetting setting(Tables()._PlayerSkillTable.at(kStickBonk));
    setting.PrefabEnemyAnchor = onEnemy;
    Battle().updateQueue.push_back({&Hero(), {target}, UpdateType::Effect, 0, setting});
  }
  void QueueMessage(const QString& text) {
    Battle().updateQueue.push_back({.Target = {&Enemy(0)}, .Type = UpdateType::BattleMessage, .StringParam = text});
  }

  // False when the battle is still held up after `seconds`.
  bool PlayOut(double seconds = 5) {
    // Steps frame by frame, 300 times for 5 seconds. A frame runs before the first check, so
    // entries queued just before the call are picked up.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      Wait(1 / 60.0);
      if (!IsBlocked() && Battle().updateQueue.empty() && Battle().skillQueue.empty()) return true;
    }
    return false;
  }

  // The first row with this effect type, or 0 if there is none.
  static int StateOf(State type) {
    for (const auto& [id, row] : Tables()._BattleStateTable) {
      if (row.EffectType == type) return id;
    }
    return 0;
  }
};

TEST_F(BattleUITest, ABattleIsWonByTapsAndLeavesNothingToTheNextStage) {
  StartBattle();
  const auto first = flow::Game().battleManager;
  // Puts an effect on a card shortly before the battle ends, so that the slots can be checked for
  // leftovers in the next stage.
  first->updateQueue.push_back(
      {.Type = UpdateType::CreateCardEffect, .StringParam = "CardUIEffect", .StringParam2 = "Chaos"});
  // QPointer turns null when the view is deleted, so it can be tested after the stage has changed.
  const QPointer<screens::EnemyView> figure = OnScreen<screens::EnemyView>().at(0);
  for (int taps = 0; taps < 500 && InBattle(); ++taps) Tap(CardControl(kStickBonk));
  // Leaving the battle could also mean that the hero fell, so the win is checked separately.
  ASSERT_TRUE(first->IsAllEnemyDead());
  EXPECT_TRUE(!figure || figure->Dead);
  Do("tap SetBattlePause");
  EXPECT_FALSE(IsShown("BattlePause"));

  Wait(2);
  EXPECT_FALSE(IsShown("BattleUI"));
  ASSERT_TRUE(WaitFor("OnClickCard"));
  EXPECT_FALSE(figure);
  EXPECT_EQ(OnScreen<screens::BattleUICard>().size(), 3u);
  EXPECT_EQ(OnScreen<screens::UIBattle_EnemyInfo>().size(), 1u);
  for (QQuickItem* slot : BattleScreen().cardViewAnchors.value()->childItems())
    EXPECT_TRUE(slot->childItems().isEmpty());
}

TEST_F(BattleUITest, OnlyAShortTapWithEnoughManaPlaysACard) {
  StartBattle();
  MakePeace();
  const float hp = Enemy(0).HP;
  Hero().Mana = 0;
  Tap(CardControl(kStickBonk));
  EXPECT_TRUE(Shows(ui::Text(kNeedMana)));

  Hero().Mana = 10;
  // A hold of 0.6 seconds opens the card's description and releasing closes it without playing the
  // card. The 0.3 seconds further down still count as a tap.
  Do("hold " + CardControl(kStickBonk) + " 0.6");
  EXPECT_EQ(BattleScreen().InfoName.value(), Battle().currentActionCard[SlotOf(kStickBonk)]->Name() + "  Lv1");
  EXPECT_FALSE(BattleScreen().Info);
  // During automatic play a tap on a card must do nothing.
  Battle().isAutoAttack = true;
  Do("tap " + CardControl(kStickBonk));
  Battle().isAutoAttack = false;
  Wait(0.5);
  EXPECT_EQ(Enemy(0).HP, hp);

  Do("hold " + CardControl(kStickBonk) + " 0.3");
  Wait(0.3);
  EXPECT_LT(Enemy(0).HP, hp);
  EXPECT_TRUE(Shows("HP -" + QString::number(hp - Enemy(0).HP)));
}

TEST_F(BattleUITest, ATrueDamageTickShowsTheHpThatItTakes) {
  StartBattle();
  MakePeace();
  Hero().AddBattleState(StateOf(State::TrueDamage), 17);  // 1.3 + 0.1 × 13 in floats: 2.599999
  const float hp = Hero().HP;
  Play(kStickBonk);
  ASSERT_TRUE(PlayOut());
  // HP falls by a whole 2 although the tick computes about 2.6, and the text has to agree with the
  // HP.
  EXPECT_EQ(hp - Hero().HP, 2);
  EXPECT_TRUE(Shows("HP -2"));
  EXPECT_FALSE(Shows("HP -2.599999"));
}

TEST_F(BattleUITest, BlockShowsUntilTheNextActionUsesItUp) {
  StartBattle();
  MakePeace();
  const auto domes = [] { return BattleScreen().screenEffectPrefabAnchor.value()->childItems().size(); };
  Play(kPotLid);
  Play(kPotLid);
  EXPECT_TRUE(Shows(QString("/%1(%2)").arg(static_cast<int>(Hero().FinalMAXHP())).arg(Hero().block)));
  // Two shields add to one block value and share a single dome.
  EXPECT_EQ(domes(), 1);

  // The icon that showed the shield goes on to show, and to describe, a state.
  Hero().AddBattleState(StateOf(State::AttackBuff), 1);
  Play(kStickBonk);
  EXPECT_FALSE(BattleScreen().PlayerHP.value().contains('('));
  EXPECT_EQ(domes(), 0);
  Do("hold OnPressDownBattleState 0.3");
  EXPECT_EQ(BattleScreen().InfoName.value(), Hero().battleState.at(0)->Name() + "  Lv1");
}

TEST_F(BattleUITest, AnEffectStopsBattleTimeAndShowsOneMessageAHitMoment) {
  StartBattle();
  MakePeace();
  QueueMessage("first");
  QueueMessage("second");
  QueueEffect("Slash", &Enemy(0));
  // The effect needs a few frames to begin before the stopped clock is read.
  Wait(0.1);
  const float ticks = Enemy(0).AccumulateTicks;
  Wait(0.25);
  EXPECT_EQ(Enemy(0).AccumulateTicks, ticks);
  ASSERT_TRUE(PlayOut());
  EXPECT_TRUE(Shows("first"));
  // One effect has one hit moment, which takes one message, so "second" waits for the next effect.
  EXPECT_FALSE(Shows("second"));

  // An enemy effect aimed at the hero finds no place to play, so it neither holds up the battle
  // nor releases the waiting message.
  QueueEffect("Slash", &Hero());
  Wait(0.1);
  EXPECT_FALSE(IsBlocked()) << "the player has no enemy anchor";
  QueueEffect("Slash", &Enemy(0));
  ASSERT_TRUE(PlayOut());
  EXPECT_TRUE(Shows("second"));
}

TEST_F(BattleUITest, AHitOnTheHeroStaysOnOneLineOnScreenWhateverItsNumber) {
  StartBattle();
  MakePeace();
  Battle().updateQueue.push_back({.Target = {&Hero()}, .Type = UpdateType::BattleMessage, .FloatParam = 2.3999991f});
  QueueEffect("Slash", &Enemy(0));
  std::vector<view::StyledText*> hits;
  // Looks at each frame for up to 2 seconds, so that the number is caught as soon as it appears.
  for (int frame = 0; frame < 120 && hits.empty(); ++frame) {
    Wait(1 / 60.0);
    for (view::StyledText* text : OnScreen<view::StyledText>()) {
      if (text->PlainText().startsWith("HP -")) hits.push_back(text);
    }
  }
  ASSERT_EQ(hits.size(), 1u);
  // The text is given time to move before its place is measured.
  Wait(0.3);
  EXPECT_EQ(hits[0]->LineCount(), 1);
  const QRectF place = hits[0]->mapRectToItem(view::Window::Get().Canvas(), hits[0]->boundingRect());
  EXPECT_GE(place.left(), 0);
  EXPECT_LE(place.right(), view::kCanvasWidth);
}

TEST_F(BattleUITest, EveryShippedEffectEnds) {
  StartBattle();
  MakePeace();
  const auto files = QDir(engine::ResourcePath(core::GlobalDefine::BattleEffectPath)).entryInfoList({"*.qml"});
  const QStringList neverBlocking{"DefenceEffect", "CardUIEffect", "EnemyStatusUIEffect", "Donate_Money"};
  // With an empty folder the loop below would pass without testing anything.
  ASSERT_GT(files.size(), 20);
  for (const QFileInfo& file : files) {
    const QString name = file.baseName();
    // These four do not hold up the battle, so the check for blocking would fail on them.
    if (neverBlocking.contains(name)) continue;
    QueueEffect(name, &Enemy(0));
    Wait(0.05);
    EXPECT_TRUE(IsBlocked()) << qPrintable(name);
    ASSERT_TRUE(PlayOut(2)) << qPrintable(name);
  }
}

// A message that no hit moment takes would make every later number of the battle late.
TEST_F(BattleUITest, EverySkillAndStateShowsAllItsMessages) {
  StartBattle({1, 1});
  const auto check = [&](core::Character& user, const tables::SkillTableData& skill) {
    MakePeace();
    // Starts with both enemies, drops to one unless the skill hits all, and becomes the hero for
    // skills aimed at the player.
    battle::Targets targets{&Enemy(0), &Enemy(1)};
    if (skill.Target != tables::CharacterType::AllEnemy) targets.pop_back();
    if (skill.Target == tables::CharacterType::Player) targets = {&Hero()};
    Battle().skillQueue.push_back({&user, targets, &skill});
    // The states that it laid act when their holder acts or is hit, or when their time is up.
    for (core::Character* holder : targets) {
      core::Character* other = holder == &Hero() ? static_cast<core::Character*>(&Enemy(0)) : &Hero();
      // Attacks go both ways, so a state on the holder meets its own action and a hit from the
      // other side.
      for (const auto& [from, to] : {std::pair(holder, other), std::pair(other, holder)}) {
        const auto& table = from == &Hero() ? Tables()._PlayerSkillTable : Tables()._EnemySkillTable;
        Battle().skillQueue.push_back({from, {to}, &table.at(1)});
      }
    }
    ASSERT_TRUE(PlayOut(15));
    for (core::Character* holder : targets) {
      // One tick left makes the remaining states run out now, so their closing messages are
      // covered too.
      for (const auto& state : holder->battleState) state->TickTime = 1;
    }
    Wait(0.2);
    ASSERT_TRUE(PlayOut());
    for (core::Character* holder : targets) holder->battleState.clear();

    // The probe gets exactly one effect. A message left over from the skill would take that hit
    // moment and the probe would not show. The full stop keeps "probe 1." from being part of
    // "probe 12.".
    const QString probe = QString("probe %1.").arg(skill.Id);
    QueueMessage(probe);
    QueueEffect("Slash", &Enemy(0));
    Wait(0.3);
    ASSERT_TRUE(Shows(probe));
  };
  // An ASSERT inside the lambda only leaves the lambda, so this wrapper is needed to stop the loop
  // at the first failing skill.
  for (const auto& [id, skill] : Tables()._PlayerSkillTable)
    ASSERT_NO_FATAL_FAILURE(check(Hero(), skill)) << "player skill " << id;
  for (const auto& [id, skill] : Tables()._EnemySkillTable) {
    if (skill.Type != tables::ActionType::Flee) {
      ASSERT_NO_FATAL_FAILURE(check(Enemy(1), skill)) << "enemy skill " << id;
    }
  }
}

TEST_F(BattleUITest, EachOfFourEnemiesCanBeChosenAndFalls) {
  StartBattle({1, 2, 3, 4});
  MakePeace();
  // The order is mixed so that always hitting the first enemy still standing would fail.
  for (int index : {2, 0, 3, 1}) {
    const auto figures = OnScreen<screens::EnemyView>();
    // Figures are matched by the enemy they show, since their order on screen need not be that of
    // the battle.
    const auto figure = std::ranges::find(figures, &Enemy(index), &screens::EnemyView::cacheCharacter);
    ASSERT_NE(figure, figures.end());
    const QPointF middle = (*figure)->mapToItem(&BattleScreen(), (*figure)->boundingRect().center());
    Tap(QString("%1 %2").arg(middle.x()).arg(middle.y()));
    // The others keep a million HP, so one blow fells nobody but the chosen enemy.
    Enemy(index).HP = 1;
    Play(kStickBonk);
    EXPECT_TRUE(Enemy(index).IsPlayDead) << index;
  }
  EXPECT_FALSE(InBattle());
}

TEST_F(BattleUITest, TheEnemyWidgetWritesItsNumbers) {
  StartBattle();
  screens::UIBattle_EnemyInfo& widget = *OnScreen<screens::UIBattle_EnemyInfo>().at(0);
  widget.UpdateEnemyHp(40.7f, 120.5f, 0);
  EXPECT_EQ(widget.EnemyHpText.value(), "40/120");
  EXPECT_FALSE(Shows("40/120")) << "only a lens reveals them";
  widget.SetUIViewBySkill(true);
  widget.UpdateEnemyHp(40.7f, 120.5f, 5.9f);
  // Both HP and block lose their fraction, but with block present the maximum keeps its own.
  EXPECT_TRUE(Shows("40/120.5(5)"));
  widget.UpdateEnemyCountDown(3, 12);
  // The bar shows the part already passed: 1 - 3 / 12 = 0.75.
  EXPECT_FLOAT_EQ(widget.EnemyCountDownBar, 0.75f);
  widget.UpdateEnemyCountDown(-1, 12);
  // A negative count leaves the former text standing, which is 0.15 × 3 = 0.45.
  EXPECT_TRUE(Shows("0.45"));
  widget.UpdateEnemyCountDown(56, 100);  // 0.15 × 56 in floats: 8.400001
  EXPECT_EQ(widget.EnemyCountDown.value(), "8.4");
}

TEST_F(BattleUITest, TheHandOnScreenFollowsAutomaticPlay) {
  StartBattle();
  MakePeace();
  Battle().ApplyExtraDeck({2, 3, 12});
  // A copy of the hand, so that the loop below can tell when automatic play has replaced the third
  // card.
  const battle::Cards before = Battle().currentActionCard;
  Tap("OnClickSwitchAuto");
  EXPECT_TRUE(core::Record().levelData.IsAutoAttack);
  while (Battle().currentActionCard[2] == before[2]) Wait(1);
  Tap("OnClickSwitchAuto");
  // Automatic play is off by now, and the second lets the card views catch up with the hand.
  Wait(1);
  battle::Cards shown;
  for (const auto* card : OnScreen<screens::BattleUICard>()) shown.push_back(card->currentActionCard);
  EXPECT_EQ(shown, Battle().currentActionCard);
}

TEST_F(BattleUITest, TheSpeedKeyCyclesThreeSpeeds) {
  StartBattle();
  for (const float speed : {1.5f, 2.0f, 1.0f}) {
    Tap("OnClickAccelerate");
    EXPECT_TRUE(Shows("×" + QString::number(speed)));
    // The speed scales the time of a frame: at 1.5 it is 1.5 / 60 = 0.025 seconds.
    EXPECT_NEAR(engine::DeltaTime(), speed / 60, 1e-4);
  }
}

TEST_F(BattleUITest, APausedBattleStandsStillAndAQuitOneStaysOver) {
  StartBattle();
  MakePeace();
  Tap("SetBattlePause");
  const float ticks = Enemy(0).AccumulateTicks;
  Wait(2);
  EXPECT_EQ(Enemy(0).AccumulateTicks, ticks);
  EXPECT_FALSE(CanTap("OnClickCard"));
  Tap("Resume");
  EXPECT_GT(Enemy(0).AccumulateTicks, ticks);

  // The back key opens the pause menu here, which is where the quit button is found.
  Do("back");
  Tap("QuitBattle");
  Wait(1);
  EXPECT_FALSE(InBattle());
  EXPECT_FALSE(IsShown("BattleUI"));
  EXPECT_FALSE(IsShown("BattlePause"));
}

TEST_F(BattleUITest, TheScreenClosesWhenThePlayerFalls) {
  StartBattle({1, 1});
  // With 1 HP and no peace made, the first enemy hit ends the battle. The loop gives it up to 60
  // seconds.
  Hero().HP = 1;
  for (int waits = 0; waits < 600 && InBattle(); ++waits) Wait(0.1);
  // The text must stop at zero even when the blow takes more HP than was left.
  EXPECT_TRUE(BattleScreen().PlayerHP.value().startsWith("0/"));
  Wait(1);
  EXPECT_FALSE(IsShown("BattleUI"));
}

}  // namespace
