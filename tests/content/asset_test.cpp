// Every picture, template and sound that a shipped row names is there, so that no default shows in play.

#include "content/shipped_content.h"
#include "engine/enum_names.h"
#include "engine/resources.h"

namespace {

using namespace tables;

void Exists(const QString& path, std::initializer_list<const char*> endings) {
  EXPECT_FALSE(engine::FindResource(path, endings).isEmpty()) << path.toStdString();
}

void Picture(const QString& path) { Exists(path, {".svg", ".png"}); }
// Callers pass a path below Prefabs, so Effects asking for "BattleEffect/X" looks for
// Prefabs/BattleEffect/X.qml.
void Template(const QString& path) { Exists("Prefabs/" + path, {".qml"}); }

// Skill rows and battle state rows both pass through here, as both carry the Presentation columns.
void Effects(const Presentation& row) {
  for (const QString& name :
       {row.PrefabPlayerAnchor, row.PrefabEnemyAnchor, row.PrefabScreenButtomAnchor, row.PrefabEnemyHeadAnchor}) {
    // An empty name means no effect at that anchor. Without this test it would be looked up as
    // "BattleEffect/.qml" and fail.
    if (!name.isEmpty()) Template("BattleEffect/" + name);
  }
}

// Viewers share fifty avatars.
void Avatar(int account) {
  // 40000 is a multiple of 50, so the remainder counts on from it: account 40123 gives 40000 + 23
  // and shares Avatar40023. An account below 40000 needs a picture under its own number.
  Picture("AvatarIcon/Avatar" + QString::number(account >= 40000 ? 40000 + account % 50 : account));
}

using Assets = test::ShippedContent;

TEST_F(Assets, BattlesHaveTheirPicturesModelsAndEffects) {
  ForEach("PlayerRune", all._PlayerActionCardTable, [](const ActionCardTableData& row) {
    // Both pictures are required, so a row that leaves either name empty fails.
    for (const QString& name : {row.RuneImage, row.IconImage}) Picture("BattleUI/CardIcon/" + name);
  });
  ForEach("PlayerSkill", all._PlayerSkillTable, Effects);
  ForEach("EnemySkill", all._EnemySkillTable, Effects);
  ForEach("BattleState", all._BattleStateTable, [](const BattleStateTableData& row) {
    Picture("BattleUI/Buff/" + row.Icon);
    Effects(row);
  });
  ForEach("EnemyData", all._EnemyDataTable, [](const auto& row) { Template("EnemyPrefab/" + row.Prefab); });
  ForEach("BattleEvent", all._BattleEventTable, [](const auto& row) { Template("EventObject/" + row.PrefabName); });
  ForEach("LevelData", all._LevelTable, [](const LevelTableData& row) {
    // Both file names are built from the enumerator's name, so renaming a region in the
    // enumeration means renaming its two templates.
    Template("BattleScene/BattleScene_" + engine::EnumName(row.RegionType));
    Template("StageScene/StageScene_" + engine::EnumName(row.RegionType));
    // Exists would record a failure for each folder that lacks the picture, while here one folder
    // out of three is enough. So this asks without expecting.
    const auto holds = [&](const QString& folder) {
      return !engine::FindResource(folder + row.RewardedImage, {".svg", ".png"}).isEmpty();
    };
    // The row does not say what kind of goods its picture shows, so any of the three folders will
    // do.
    EXPECT_TRUE(holds("ItemIcon/") || holds("Equipment/") || holds("BattleUI/CardIcon/"));
  });
}

TEST_F(Assets, GoodsHaveTheirPictures) {
  ForEach("Item", all._ItemTable, [](const auto& row) { Picture("ItemIcon/" + row.ImageName); });
  ForEach("Equipment", all._EquipmentTable, [](const EquipmentTableData& row) {
    Picture("Equipment/" + row.ImageName);
    // Equipment of a kind also needs the picture of that kind, named after the enumerator. None
    // has no such picture.
    if (row.EquipmentType != EquipmentType::None) Picture("Equipment/" + engine::EnumName(row.EquipmentType));
  });
  ForEach("Commodity", all._CommidityTable, [](const CommodityTableData& row) {
    // Any type besides Item and Equipment falls to the card icons, so a new type with a folder of
    // its own needs a branch here.
    const char* folder = row.Type == CommodityType::Item        ? "ItemIcon/"
                         : row.Type == CommodityType::Equipment ? "Equipment/"
                                                                : "BattleUI/CardIcon/";
    Picture(folder + row.ImageName);
  });
  ForEach("ShareStory", all._ShareStoryTable, [](const ShareStoryTableData& row) {
    Picture("ShareStory/" + row.ThumbnailImageName);
    Template("ShareStoryBackground/" + row.PrefabName);
  });
}

TEST_F(Assets, TheSocialAppHasItsPicturesAndStoryPages) {
  ForEach("AccountContent", all._AccountContentTable, [](const auto& row) { Avatar(row.Id); });
  ForEach("AccountProfile", all._AccountProfileTable,
          [](const auto& row) { Picture("AccountBanner/" + row.BannerFileName); });
  ForEach("Post", all._PostDataTable, [](const PostTableData& row) {
    // A post may go without a picture.
    if (!row.ImageName.isEmpty()) Picture("NewsfeedPicture/" + row.ImageName);
  });
  ForEach("Story", all._StoryTable, [](const auto& row) { Template("StoryPrefab/" + row.Prefab); });
  ForEach("Message", all._MessageTable, [](const MessageTableData& row) {
    const auto script = core::MessageData::LoadMessageFromJson(row.Filename);
    // ASSERT leaves the lambda here, before a script that did not load is read below.
    ASSERT_TRUE(script);
    for (const core::MessageContentData& line : script->Contents) {
      // File is checked as a picture only on lines whose frame is exactly "PHOTO".
      if (line.Frame == "PHOTO") Picture("MessageImage/" + line.File);
    }
  });
}

TEST_F(Assets, EffectsHaveTheirSounds) {
  // These names stand in no table that this test reads, so a new sound has to be added to the list
  // by hand.
  for (const QString sound : {"Attack",
                              "Waterball",
                              "Fireball",
                              "Thunder",
                              "Singing",
                              "ThrowStone",
                              "Slap",
                              "Punch_1",
                              "Punch_2",
                              "Seal_Mermay_Attack",
                              "Seal_Attack",
                              "Rabbit_Warrior_Attack",
                              "Rabbit_Archer_Attack",
                              "Donate_Money",
                              "Bat_Attack",
                              "DropBomb1",
                              "DropBomb2",
                              "DropBomb3",
                              "Hello",
                              "ThrowRock1_1",
                              "ThrowRock1_2",
                              "ThrowRock2"}) {
    Exists("Music/" + sound, {".ogg"});
  }
}

}  // namespace
