/*
 * Checks the battle scene without a running battle: the walk between stages, the figures of
 * enemies, the objects of encounters and the scenery of each region. Build changes the level's
 * table row and creates the scene from it. GetStageObjectRoot then gives the anchors of a stage,
 * on which Place sets figures, and WalkTo brings the stage near. Time matters throughout, as the
 * tests look at walks and animations at chosen moments.
 */
#include <set>

#include "battle/enemy.h"
#include "core/record/level_data.h"
#include "engine/view/window.h"
#include "screens/battle/battle_scene_manager.h"
#include "screens/battle/enemy_view.h"
#include "screens/battle/scenery_mesh.h"
#include "screens/battle/ui_battle_event.h"
#include "support/screen/screen_test.h"
#include "tables/table_manager.h"
#include "ui/ui_manager.h"

namespace {

using screens::EnemyView;
using tables::BattleRegionType;
using tables::Tables;
using testing::ElementsAre;

constexpr int kLevel = 10001;

class SceneryTest : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartAtHome();
    for (ui::UIControllerBasic* page : ui::Screens().ShownPages()) page->Close();
    Build(BattleRegionType::Forest);
  }

  static screens::BattleSceneManager& Scene() { return screens::BattleSceneManager::Get(); }
  static void Build(BattleRegionType region) {
    Tables()._LevelTable.at(kLevel).RegionType = region;
    Tables()._LevelTable.at(kLevel).BasicStageCount = 3;
    Scene().CreateBattleScene(core::LevelData::CreateLevel(kLevel, 0, 0, false, false));
  }
  void WalkTo(int stage) {
    Scene().MoveToWaypoint(stage);
    // A walk lasts three seconds; the extra tenth makes sure that the arrival is over.
    Wait(3.1);
  }
  EnemyView* Place(int enemyID, QQuickItem* anchor, EnemyView::ClickCallback onClick = {}) {
    // The figure works with a plain pointer to its enemy, so the fixture keeps the enemy alive.
    // Holding it through unique_ptr keeps its address the same when the vector grows.
    enemies_.push_back(std::make_unique<battle::Enemy>(enemyID, 1));
    return EnemyView::Create(enemies_.back().get(), anchor, std::move(onClick));
  }
  // Taps are given in canvas coordinates, so an item's own rectangle has to be mapped there first.
  static QRectF OnScreen(const QQuickItem* item) {
    return item->mapRectToItem(view::Window::Get().Canvas(), item->boundingRect());
  }

  std::vector<std::unique_ptr<battle::Enemy>> enemies_;
};

TEST_F(SceneryTest, AWalkTakesThreeSecondsAndBringsItsStageOutOfTheFog) {
  int arrivals = 0;
  Scene().ReachWaypoint = [&] { ++arrivals; };
  QQuickItem* anchor = Scene().GetStageObjectRoot(1, 1).at(0);
  WalkTo(0);
  // Standing at stage 0, the player can't see anything of stage 1 yet.
  EXPECT_EQ(anchor->opacity(), 0);
  const qreal farScale = anchor->scale();

  // The second walk has nowhere to go, and still takes its time.
  for (const int expected : {2, 3}) {
    Scene().MoveToWaypoint(1);
    Wait(2.9);
    // The walk to stage 0 was arrival 1. After 2.9 seconds the next one is still missing, and 0.2
    // seconds later it has to be there.
    EXPECT_EQ(arrivals, expected - 1);
    Wait(0.2);
    EXPECT_EQ(arrivals, expected);
    EXPECT_EQ(Scene().SceneFacade[1]->Distance, 0);
  }
  EXPECT_EQ(anchor->opacity(), 1);
  EXPECT_GT(anchor->scale(), 4 * farScale);
  EXPECT_EQ(Scene().GetStageCanvas(0)->opacity(), 0);
}

TEST_F(SceneryTest, CleaningEndsTheWalkAndTakesTheFiguresAlong) {
  // QPointer turns null when the figure is deleted, so it can still be asked after Clean.
  const QPointer<EnemyView> figure = Place(1, Scene().GetStageObjectRoot(0, 1).at(0));
  Scene().ReachWaypoint = [] { ADD_FAILURE() << "arrived in a level that has ended"; };
  Scene().MoveToWaypoint(0);
  Wait(1);
  Scene().Clean();
  // The walk was stopped after one of its three seconds, so this wait runs well past the moment at
  // which it would have arrived.
  Wait(3);
  EXPECT_TRUE(figure.isNull());
  EXPECT_TRUE(Scene().GetStageObjectRoot(0, 1).empty());
  EXPECT_EQ(Scene().GetStageCanvas(0), nullptr);
}

TEST_F(SceneryTest, EnemiesStandLeftToRightAndEachCanBeTapped) {
  const std::vector<QQuickItem*> L = Scene().SceneFacade[0]->StageObjectList();
  // From left to right the list's index falls, and with two or three enemies the entry at index 0
  // stays unused.
  EXPECT_THAT(Scene().GetStageObjectRoot(0, 2), ElementsAre(L[2], L[1]));
  EXPECT_THAT(Scene().GetStageObjectRoot(0, 3), ElementsAre(L[3], L[2], L[1]));

  for (int count = 1; count <= 4; ++count) {
    Build(BattleRegionType::Forest);
    battle::Enemy* tapped = nullptr;
    std::vector<EnemyView*> figures;
    for (QQuickItem* anchor : Scene().GetStageObjectRoot(0, count)) {
      figures.push_back(Place(1, anchor, [&](battle::Enemy* enemy) { tapped = enemy; }));
    }
    WalkTo(0);
    qreal left = 0;
    for (EnemyView* figure : figures) {
      const QPointF middle = OnScreen(figure).center();
      // exchange stores the new centre and returns the one before, so each figure must stand
      // further right than its neighbour.
      EXPECT_GT(middle.x(), std::exchange(left, middle.x()));
      Do(QString("tap %1 %2").arg(middle.x()).arg(middle.y()));
      EXPECT_EQ(tapped, figure->cacheCharacter) << count;
    }
  }
}

TEST_F(SceneryTest, EveryEnemyHasAFigureThatActsAndLeavesOnce) {
  WalkTo(0);
  std::vector<EnemyView*> figures;
  for (const auto& [id, row] : Tables()._EnemyDataTable)
    figures.push_back(Place(id, Scene().GetStageObjectRoot(0, 1)[0]));
  for (const char* trigger : {"Attack", "Cast", "Hit", "Die"}) {
    for (EnemyView* figure : figures) figure->SetTrigger(trigger);
    Wait(0.2);
    // Taken 0.2 seconds after the trigger, so the figures are drawn in the middle of the action.
    Do("shot " + engine::DataDir() + "/figures.png");
  }
  // Neither a late blow nor a second death keeps a figure on the stage.
  Wait(0.4);
  for (EnemyView* figure : figures) {
    figure->SetTrigger("Hit");
    figure->PlayDie();
  }
  // The first death is now about 1.05 seconds old (0.2 + 0.4 + 0.45), a restarted one only 0.45. A
  // figure still visible would show that a late call had an effect.
  Wait(0.45);
  for (EnemyView* figure : figures) EXPECT_FALSE(figure->findChild<QQuickItem*>("puppet")->isVisible());
  EXPECT_FALSE(CanTap("OnClickEnemy"));
}

TEST_F(SceneryTest, EveryEncountersObjectCanBeDrawn) {
  WalkTo(0);
  QQuickItem* anchor = Scene().GetStageObjectRoot(0, 1).at(0);
  for (const auto& [id, row] : Tables()._BattleEventTable) {
    ui::Page<screens::UIBattleEvent>(ui::UITAG::BattleEvent).InitEventView(id, anchor);
  }
  // The anchor isn't cleared between encounters, so each must have added exactly one object for
  // the numbers to match.
  EXPECT_EQ(anchor->childItems().size(), qsizetype(Tables()._BattleEventTable.size()));
  Do("shot " + engine::DataDir() + "/objects.png");
}

TEST_F(SceneryTest, EveryRegionOfALevelHasItsOwnSceneryAndFog) {
  std::set<BattleRegionType> regions;
  for (const auto& [id, level] : Tables()._LevelTable) regions.insert(level.RegionType);
  std::set<QRgb> fogs;
  for (const BattleRegionType region : regions) {
    Build(region);
    fogs.insert(Scene().MainCamera().FogColor.value().rgb());
    for (const char* layer : {"stage", "sky"}) {
      screens::SceneryMesh mesh;
      mesh.setProperty("source", Scene().MainCamera().Scenery.value());
      mesh.setProperty("layer", layer);
      // The QML engine makes this call for items it creates itself. A mesh built by hand needs it
      // after its properties are set.
      static_cast<QQmlParserStatus&>(mesh).componentComplete();
      EXPECT_FALSE(mesh.vertexData().isEmpty());
    }
  }
  // Equal colours fall together in the set, so the sizes match only if no two regions share a fog.
  EXPECT_EQ(fogs.size(), regions.size());
}

}  // namespace
