/*
 * Checks whether pictures, scenes and CSV texts are found in an installed bundle, among the
 * built-in resources or nowhere. The tests fill tables with UseTables, install bundles with
 * Download and read the returned address as short text through Where. Where a miss logs an error,
 * the test has to take it with ExpectError, since the base fixture fails for each one left over.
 */
#include "engine/resources.h"
#include "services/asset_bundle_loader.h"
#include "services/image_loader.h"
#include "services/resource_loader.h"
#include "support/files.h"
#include "support/player_test.h"
#include "support/publisher.h"
#include "tables/table_manager.h"

namespace services {
namespace {

class AssetLookupTest : public test::PlayerTest {
 protected:
  // A built-in asset as its path, a downloaded one as "bundle: file".
  static QString Where(const QUrl& asset) {
    if (asset.isLocalFile()) return asset.toLocalFile().remove(engine::ResourcePath(""));
    // The last two parts of the path are kept, so a path ending in "/mainui/Item_Coin.png" becomes
    // "mainui: Item_Coin.png".
    return asset.isEmpty() ? "nothing" : asset.path().section('/', -2).replace("/", ": ");
  }

  void Download(const QString& bundle, const QStringList& files, const QByteArray& content = "content") {
    for (const QString& file : files) publisher.Add(bundle, file, content);
    publisher.Install(bundle);
  }

  test::Publisher publisher;
};

TEST_F(AssetLookupTest, APictureComesFromTheBundleElseBuiltInElseTheDefault) {
  // Both tables have a row 5, so the reward's type decides which picture is looked up. No built-in
  // picture is called Unknown, hence the default for the equipment.
  UseTables({{"Item", {"Id=5, ImageName=Item_Coin"}}, {"Equipment", {"Id=5, ImageName=Unknown"}}});
  const auto reward = [](tables::DailyQuestRewardType type) {
    return Where(ImageLoader::LoadDailyRewardImage({.Type = type, .TargetID = 5}));
  };
  EXPECT_EQ(reward(tables::DailyQuestRewardType::Coin), "ItemIcon/Item_Coin.svg");
  EXPECT_EQ(reward(tables::DailyQuestRewardType::Item), "ItemIcon/Item_Coin.svg");
  EXPECT_EQ(reward(tables::DailyQuestRewardType::Equipment), "Equipment/Default.svg");
  EXPECT_EQ(Where(ImageLoader::LoadRewardedImageByName("Unknown")), "ItemIcon/Default.svg");

  // Unknown.svg now serves the equipment, but the rune lookup does not take it from this bundle.
  // Template.qml is no picture, so its name still leads to the default.
  Download("mainui", {"Item_Coin.png", "Unknown.svg", "Template.qml"});
  EXPECT_EQ(Where(ImageLoader::LoadItemImage(5)), "mainui: Item_Coin.png");
  EXPECT_EQ(Where(ImageLoader::LoadEquipmentImage(5)), "mainui: Unknown.svg");
  EXPECT_EQ(Where(ImageLoader::LoadItemImageByName("Template")), "ItemIcon/Default.svg");
  EXPECT_EQ(Where(ImageLoader::LoadRuneImageByFilename("Unknown")), "BattleUI/CardIcon/Default.svg");
}

TEST_F(AssetLookupTest, ViewersShareFiftyAvatars) {
  // The first four pairs follow 40000 + id % 50: 41234 % 50 is 34, which gives 40034. The
  // neighbours 39999 and 50000 lie outside the range and keep their own number.
  const std::pair<int, int> avatars[] = {{40050, 40000}, {41000, 40000}, {41234, 40034},
                                         {49999, 40049}, {39999, 39999}, {50000, 50000}};
  for (const auto& [id, number] : avatars) publisher.Add("mainui", QString("Avatar%1.svg").arg(number), "face");
  publisher.Install("mainui");
  for (const auto& [id, number] : avatars) {
    EXPECT_EQ(Where(ImageLoader::GetAvatarByID(id)), QString("mainui: Avatar%1.svg").arg(number));
  }
}

TEST_F(AssetLookupTest, AMissIsLoggedByName) {
  UseTables({{"Post", {"Id=1", "Id=2, ImageName=Lost"}}});
  const auto picture = [](int id) {
    return Where(ImageLoader::LoadPostImage(core::PostData(tables::Tables()._PostDataTable.at(id))));
  };
  // Post 1 has no image name and must come back empty without an error, as nothing below takes one
  // for it. Post 2 names a picture that is not there, which is logged.
  EXPECT_EQ(picture(1), "nothing");
  EXPECT_EQ(picture(2), "nothing");
  ExpectError("picture not exist in Newsfeed ID:2 Name:  Lost");
  EXPECT_EQ(Where(ImageLoader::GetRuneImageByID(7)), "BattleUI/CardIcon/Default.svg");
  ExpectError("ActionCard is not exist , ID: 7");
  EXPECT_EQ(ResourceLoader::LoadCSV("Lost"), std::nullopt);
  ExpectError("CSV not found : Lost");

  Download("battlescene", {"StageScene_Here.qml"});
  EXPECT_EQ(Where(ResourceLoader::LoadStateSelectScene("Here")), "battlescene: StageScene_Here.qml");
  EXPECT_EQ(Where(ResourceLoader::LoadStateSelectScene("Lost")), "nothing");
  ExpectError("Scene Object not found : StageScene_Lost");
}

TEST_F(AssetLookupTest, AnOpenedBundleOutlastsItsFile) {
  Download("csv", {"Item.csv"}, "物品");
  // This first read opens the bundle. The file installed next is not looked at until the bundle is
  // unloaded.
  EXPECT_EQ(ResourceLoader::LoadCSV("Item"), "物品");
  Download("csv", {"Item.csv"}, "newer");
  EXPECT_EQ(ResourceLoader::LoadCSV("Item"), "物品");
  AssetBundleLoader::UnLoadAssetBundle("csv");
  EXPECT_EQ(ResourceLoader::LoadCSV("Item"), "newer");
}

TEST_F(AssetLookupTest, ABundleWithAnyByteChangedOrAnotherSignerCountsAsAbsent) {
  Download("enemy", {"Slime.qml"});
  const QString path = AssetBundleLoader::PathOf("enemy");
  const QByteArray genuine = test::ReadFile(path);
  for (qsizetype i = 0; i < genuine.size(); ++i) {
    QByteArray damaged = genuine;
    // All eight bits of a single byte are turned over, and the loop does this for each position,
    // so no part of the file is left unchecked.
    damaged[i] = static_cast<char>(~damaged[i]);
    EXPECT_FALSE(engine::IsGenuineBundle("enemy", damaged)) << "byte " << i;
  }

  // Creating another publisher makes its signature the accepted one, so the untouched file is
  // refused. Once the new publisher installs the bundle it loads, so the refusal is not
  // remembered.
  const test::Publisher trustedInstead;
  EXPECT_EQ(AssetBundleLoader::LoadAssetBundle("enemy"), nullptr);
  trustedInstead.Install("enemy");
  EXPECT_NE(AssetBundleLoader::LoadAssetBundle("enemy"), nullptr);
}

}  // namespace
}  // namespace services
