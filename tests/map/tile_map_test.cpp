/*
 * Opens map 1 in a launched game, swaps in small handmade maps or moves fingers on the screen, and
 * then reads the state of the builder, camera and hero as well as the logged errors. The fixture
 * takes plain pointers to these three once the scene is open, and the tests share them. Movement
 * is checked by letting a set time pass, so a wait and the position expected after it belong
 * together.
 */
#include <QFile>
#include <set>

#include "core/global_define.h"
#include "drive/commands.h"
#include "drive/hand.h"
#include "map/map_scene.h"
#include "support/screen/screen_test.h"

namespace map {
namespace {

using Function = TileFunctionType;

// Points match when they lie less than 0.03 apart, which leaves room for float rounding in
// computed positions.
MATCHER_P(IsAt, point, "") { return (arg - point).length() < 0.03f; }

class TileMapTest : public test::ScreenTest {
 protected:
  TileMapTest() {
    Launch();
    scene = MapScene::Open(1);
    camera = scene->camera;
    hero = scene->hero;
    Wait(0.1);
  }

  // The ID 7 comes back in the builder's error text, as in "Map :7Enter tile missing!!".
  void Build(std::vector<TileData> tiles) { scene->builder.Build(MapData{7, std::move(tiles)}); }
  // Null when the map has no tile at these coordinates, so tests also use it to show that a tile
  // is absent.
  TileBuilder* Tile(int x, int y) { return scene->builder.GetTileBuilder(core::GlobalDefine::CoordinateToTag(x, y)); }

  MapScene* scene;
  MoveCamera* camera;
  HeroView* hero;
};

TEST_F(TileMapTest, TheShippedMapUsesEveryFunctionAndLacksNoArt) {
  std::set<Function> functions;
  for (const TileData& tile : scene->builder.CurrentMapData->tiles) {
    functions.insert(tile.tileFunctionType);
    const TileBuilder* view = Tile(tile.Coordinate_X, tile.Coordinate_Y);
    EXPECT_TRUE(view->groundView);
    EXPECT_EQ(view->objectView.isNull(), tile.ObjectName.isEmpty());
    EXPECT_EQ(view->ViewerBannerView.isNull(), tile.Viewer == 0);
  }
  EXPECT_EQ(functions.size(), 12u);
  EXPECT_FALSE(WasLogged("is missing"));
}

TEST_F(TileMapTest, AMapSurvivesSavingAndLoading) {
  MapData& md = *scene->builder.CurrentMapData;
  md.MapID = 7;
  // The quote must be escaped, the "%2" must not be taken for a QString::arg marker, and the last
  // letter must survive the text encoding.
  md.tiles[0] = {-3, 12, Function::Chest, GroundViewType::FileName, "a \"%2\" 地", "Chest_001", 5, 23, true};
  ASSERT_TRUE(scene->builder.SaveToJson());
  QFile file(dataDir.filePath("Resources/Json/Map_00007.json"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.startsWith(R"({"MapID":7,"tiles":[{"Coordinate_X":-3,"Coordinate_Y":12,"tileFunctionType":9,)"));
  const MapData loaded = MapData::Parse(text).value();
  EXPECT_TRUE(loaded.tiles == md.tiles);
  EXPECT_EQ(loaded.BackgoundObjectName, md.BackgoundObjectName);
  EXPECT_TRUE(loaded.BackgoundPosition == md.BackgoundPosition);
}

TEST_F(TileMapTest, MissingKeysKeepTheirDefaultsAndABadFileLeavesNoMap) {
  EXPECT_TRUE(MapData::Parse(R"({"tiles":[{}]})").value().tiles == std::vector{TileData()});
  // A value of the wrong type or an unaccepted enum number spoils the whole map, whereas the
  // absent keys above merely leave defaults.
  for (const char* text : {"", "[]", R"({"tiles":3})", R"({"tiles":[{"Coordinate_X":"1"}]})",
                           R"({"tiles":[{"groundViewType":4}]})", R"({"BackgoundObjectName":["Cloud_001"]})"}) {
    EXPECT_FALSE(MapData::Parse(text)) << text;
  }
  scene->builder.LoadFromJson(404);
  ExpectError("Json/Map_00404");
  EXPECT_TRUE(scene->mapRoot->childItems().isEmpty());
  EXPECT_FALSE(Tile(0, 0));

  EXPECT_FALSE(drive::Run("map 404")["ok"].toBool());
  ExpectError("Json/Map_00404");
  EXPECT_FALSE(CanTap("OnClickClose"));
}

TEST_F(TileMapTest, TheLastEntranceLandsOnTheOriginAndTheFirstIsEntered) {
  scene->builder.setOrigin(3, 12);
  // The last entrance, (1, 2), moves to the origin (3, 12). Both tiles thus shift by (2, 10), and
  // the first entrance ends at (2, 10).
  Build({{0, 0, Function::Enter}, {1, 2, Function::Enter}});
  EXPECT_EQ(Tile(3, 12)->objectName(), "Tile_003012");
  // Tiles lie on a diagonal grid: (3 - 12) × 2.7 gives x = -24.3 and (3 + 12) × 2 gives y = 30.
  EXPECT_THAT(Tile(3, 12)->WorldPosition(), IsAt(QVector3D(-24.3f, 30, 30)));
  EXPECT_EQ(scene->builder.GetEnterTile(), Tile(2, 10));

  // Without an entrance nothing is shifted, so the tile keeps (1, 2) although the origin was set
  // to (3, 12).
  Build({{1, 2}});
  EXPECT_TRUE(Tile(1, 2));
  EXPECT_FALSE(scene->builder.GetEnterTile());
  ExpectError("Map :7Enter tile missing!!");
}

TEST_F(TileMapTest, ATileShowsWhatItsFunctionAndItsGroundAllow) {
  Build({{0, 0, Function::Talk, GroundViewType::Grass_Green, "", "Chest_001"},
         {1, 0, Function::Battle, GroundViewType::FileName, "Pond_001"},
         {2, 0, Function::Chest, GroundViewType::FileName, "Nowhere"},
         {3, 0, Function::Battle}});
  // This changes data whose tiles are already built, so NormalizeAll() follows to bring the views
  // in line with it.
  Tile(1, 0)->tileData->Viewer = Tile(3, 0)->tileData->Viewer = 20;
  scene->builder.NormalizeAll();
  EXPECT_FALSE(Tile(0, 0)->objectView);
  EXPECT_FALSE(Tile(1, 0)->objectView || Tile(1, 0)->ViewerBannerView);
  EXPECT_THAT(Tile(1, 0)->GetHeroPoint(), IsAt(QVector3D(2.7f, 3.2f, 3.2f)));
  EXPECT_TRUE(Tile(2, 0)->GetHeroPoint().isNull());
  ExpectError("TileBuilder : Data not exist!");
  EXPECT_EQ(Tile(3, 0)->ViewerBannerView->parentItem(), Tile(3, 0)->objectView);
  EXPECT_EQ(Tile(3, 0)->ViewerBannerView->property("source").toUrl().fileName(), "Viewer002.svg");

  std::set<QString> grounds;
  // If the three pictures are equally likely, 40 rebuilds miss one of them about three times in
  // ten million runs.
  for (int i = 0; i < 40; ++i) {
    Tile(0, 0)->BuildTileView();
    grounds.insert(Tile(0, 0)->groundView->property("source").toUrl().fileName());
  }
  EXPECT_EQ(grounds.size(), 3u);
  // A rebuild has to take the former ground away, or the 40 of them would pile up as children.
  EXPECT_EQ(Tile(0, 0)->childItems().size(), 1);
}

TEST_F(TileMapTest, FartherTilesRiseLater) {
  Build({{0, 0}, {2, 1}});
  // Both tiles get the same call in the same frame, so the lag of (2, 1) comes from where it lies.
  for (TileBuilder* tile : {Tile(0, 0), Tile(2, 1)}) tile->PlayEnter(0, 0);
  Wait(0.1);
  EXPECT_THAT(Tile(0, 0)->WorldPosition(), IsAt(QVector3D()));
  EXPECT_LT(Tile(2, 1)->WorldPosition().y(), -5);
  Tile(0, 0)->PlayExit();
  Wait(0.35);
  EXPECT_THAT(Tile(2, 1)->WorldPosition(), IsAt(TilePosition(2, 1)));
  EXPECT_THAT(Tile(0, 0)->WorldPosition(), IsAt(QVector3D(0, -30, 0)));
}

TEST_F(TileMapTest, APinchZoomsAndSpringsBackIntoBounds) {
  const float size = camera->orthographicSize;
  // The gap between the fingers grows from 400 to 800, and doubling it halves the visible size.
  Do("pinch 560 1000 400 800 0");
  Wait(1);
  EXPECT_NEAR(camera->orthographicSize, size / 2, 0.2);

  // Closing the gap from 900 to 100 asks for nine times the size, so the target stops at the
  // bounce limit and later settles at cameraMaxSize.
  Do("pinch 560 1000 900 100 0");
  EXPECT_EQ(camera->targetSize, camera->BounceCameraMaxSize);
  // From far off the map the camera must return until the screen's top left corner meets the map's
  // left and upper edges.
  camera->cameraPosition = camera->targetPosition = {-50, 200, -10};
  Wait(2);
  EXPECT_EQ(camera->orthographicSize, camera->cameraMaxSize);
  EXPECT_NEAR(camera->ScreenToWorld({0, 0}).x(), camera->origin.x(), 0.2);
  EXPECT_NEAR(camera->ScreenToWorld({0, 0}).y(), (camera->origin + camera->visibleSize).y(), 0.2);
}

TEST_F(TileMapTest, OneFingerDoesNotPanAndOnAControlItHoldsTheCamera) {
  const QVector3D start = camera->cameraPosition;
  Do("drag 300 900 800 1400 0.3");
  EXPECT_THAT(camera->cameraPosition, IsAt(start));

  // While the finger rests on the control, the focus asked for next has to wait. Sliding off,
  // without lifting, lets the camera go.
  drive::Press({100, 100});
  camera->CameraFocus(2, 15, 0, 1);
  Wait(0.5);
  EXPECT_THAT(camera->cameraPosition, IsAt(start));
  drive::MovePointer({600, 900});
  Wait(1);
  EXPECT_THAT(camera->cameraPosition, IsAt(QVector3D(2, 15, -10)));
  drive::Release({600, 900});
}

TEST_F(TileMapTest, ATimedFollowHoldsItsSizeAndEnds) {
  hero->SetHeroByCoordinate(4, 3);
  camera->CameraFocus(hero, 12, 1);
  Wait(0.9);
  EXPECT_TRUE(camera->isFocus());
  EXPECT_THAT(camera->cameraPosition, IsAt(QVector3D(2.7f, 15, -10)));
  EXPECT_EQ(camera->orthographicSize, 12);
  Wait(0.2);
  EXPECT_FALSE(camera->isFocus());
}

TEST_F(TileMapTest, ShakesAddUpAndDieDown) {
  camera->ShakeCamera(2, 0.5f, false);
  camera->ShakeCamera(3, 0.5f, false);
  EXPECT_NEAR(camera->shakeAmount, 5, 0.01);
  Wait(4);
  EXPECT_FALSE(camera->localRotation.isNull());
  Wait(1);
  EXPECT_FALSE(camera->isShaking);
  EXPECT_TRUE(camera->localRotation.isNull());
}

TEST_F(TileMapTest, TheHeroJumpsToATappedTileAndTheCameraFollows) {
  // Item coordinates count y downward, so -kUnit is a point above the tile's own origin.
  const QPointF top = Tile(5, 4)->mapToItem(scene, {0, -kUnit});
  drive::Hold(top, 0.02);
  Wait(0.1);
  EXPECT_THAT(hero->WorldPosition(), IsAt(QVector3D(0, 1, -5)));
  EXPECT_EQ(hero->LocalScale().x(), -1);
  Wait(0.6);
  EXPECT_THAT(hero->WorldPosition(), IsAt(Tile(5, 4)->GetHeroPoint()));
  EXPECT_THAT(camera->cameraPosition, IsAt(QVector3D(2.7f, 21, -10)));

  // (5, 4) lies at x = 2.7 and (5, 5) at x = 0, so this jump goes left and the figure is mirrored
  // back.
  hero->MoveHeroToCoordinate(5, 5, Tile(5, 5)->GetHeroPoint());
  EXPECT_EQ(hero->LocalScale().x(), 1);
  Wait(0.3);
  // Placing the hero in the middle of a jump must end that jump, or it would carry the hero off
  // again during the next second.
  hero->SetHeroByCoordinate(1, 0);
  Wait(1);
  EXPECT_THAT(hero->WorldPosition(), IsAt(QVector3D(2.7f, 3, -5)));
}

TEST_F(TileMapTest, FartherLayersShiftAndGrowLess) {
  // The layers are declared before the manager that points to them, so they are destroyed after
  // it.
  MapObject front, back;
  PerspectiveManager perspective;
  perspective.Front0 = &front;
  perspective.Back1 = &back;
  perspective.cameraToFront0 = perspective.zOffset = 2;
  perspective.cameraToBack1 = 8;
  perspective.xOffset = 4;
  perspective.yRotate = 60;
  Wait(0.1);
  // The shift shrinks with distance: 4 × 2 / 2 = 4 in front and 4 × 2 / 8 = 1 behind.
  EXPECT_THAT(front.LocalPosition(), IsAt(QVector3D(4, 12.966f, 0)));
  EXPECT_THAT(back.LocalPosition(), IsAt(QVector3D(1, 3.241f, 0)));
  // The back layer grows by 8 / (8 - 2). In front the same divisor would be 2 - 2 = 0, and the
  // expected 20000 equals 2 / 0.0001, so the scale stays finite.
  EXPECT_FLOAT_EQ(front.LocalScale().x(), 20000);
  EXPECT_FLOAT_EQ(back.LocalScale().y(), 8.f / 6);
}

}  // namespace
}  // namespace map
