/*
 * Checks what the player gains, spends and sets: coins, counted goods, runes, shared stories,
 * photos, language and speed. A test prepares the shared record and tables, acts through the
 * player or a manager, and then looks at the record together with traces left elsewhere, such as
 * the save, the screens, the logged events and the quest progress. Shared stories run in a fixed
 * order: sharing uses up the photo and the stickers, a result is predicted, and completion pays it
 * out.
 */
#include <limits>

#include "core/gallery_manager.h"
#include "core/item_bag_manager.h"
#include "core/record/save_system.h"
#include "engine/preferences.h"
#include "platform/analytics.h"
#include "support/player_test.h"

namespace core {
namespace {

using Parameters = std::vector<platform::EventParameter>;
using tables::SystemLanguage;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using PlayerEconomy = test::PlayerTest;

TEST_F(PlayerEconomy, CoinsNeverLeaveTheirRangeAndARefusalHasNoEffect) {
  using Limits = std::numeric_limits<int>;
  // The purse holds 100: -101 would end at -1, and the maximum less 99 would pass the maximum by
  // one. Exactly -100 is still allowed below.
  for (int value : {-101, Limits::max() - 99, Limits::min()}) EXPECT_FALSE(Player().AddCoin(value)) << value;
  EXPECT_EQ(Record().Coin, 100);
  EXPECT_FALSE(saves.isFlagRaised);
  EXPECT_EQ(screens.coinUpdates, 0);

  EXPECT_TRUE(Player().AddCoin(-100));
  EXPECT_EQ(Record().Coin, 0);
  EXPECT_TRUE(saves.isFlagRaised);
  EXPECT_EQ(screens.coinUpdates, 1);
}

TEST_F(PlayerEconomy, CountsStopAtTheirBoundAndNeverTurnNegative) {
  UseTables({{"PlayerRune", {"Id=1, SkillID=1"}}, {"PlayerSkill", {"Id=1"}}});
  constexpr int kMost = std::numeric_limits<int>::max();
  // The first round stops one below the bound and the second would pass it by 4, so a plain sum
  // would overflow.
  for (int amount : {kMost - 1, 5}) {
    ItemBagManager::Get().AddItem(5, amount);
    Player().AddToCardPool(MakePlayerCard(1, amount));
    Player().AddEventScore(amount, tables::EventRewardType::NewYear);
    Player().CoinEarnRecord(amount);
  }
  Record().SubscriberTypeDic[tables::SubscriberType::Fan] = kMost;
  Record().AddSubscriber(100);

  EXPECT_EQ(ItemBagManager::Get().CheckItemQuantity(5), kMost);
  EXPECT_EQ(Hero().CardPool[0]->Count, kMost);
  EXPECT_EQ(Player().GetEventScore(tables::EventRewardType::NewYear), kMost);
  EXPECT_EQ(Player().coinEarnPerBattle, kMost);
  EXPECT_EQ(Record().GetSubscriberCountByType(tables::SubscriberType::Total), kMost);
}

TEST_F(PlayerEconomy, ASavedCardWhoseRowIsGoneCannotBeUpgraded) {
  const auto card = std::make_shared<ActionCard>();
  card->ID = 77;
  card->Owner = tables::CharacterType::Player;
  card->Count = 9;
  // Nine copies are there, but no row gives a price, so nothing may be taken.
  EXPECT_FALSE(Player().UpgradeCard(card));
  EXPECT_EQ(card->Count, 9);
  ExpectError("_PlayerActionCardTable, ID = 77");
}

TEST_F(PlayerEconomy, ARuneTakenOffTheBoardNoLongerPaysForItsSupports) {
  UseTables({{"PlayerRune", {"Id=1, Type=Skill, SkillID=1", "Id=101, Type=Support, SkillID=101"}},
             {"PlayerSkill", {"Id=1, Cost=2"}},
             {"RuneSupport", {"Id=101, CostConstant=1"}}});
  const CardPtr skill = MakePlayerCard(1);
  Hero().CardPool = {skill, MakePlayerCard(101)};
  Hero().EquipRune(604, skill);
  Hero().EquipRune(605, Hero().CardPool[1]);
  // Costs are worked out here, after both runes are placed: 2 of its own plus 1 for the support in
  // the next slot. RemoveRune must undo this by itself, as the effects are not applied again
  // below.
  Hero().ApplyRuneEffect();
  ASSERT_EQ(skill->Cost(), 3);
  Hero().RemoveRune(604);
  EXPECT_EQ(skill->Cost(), 2);
}

TEST_F(PlayerEconomy, EarningIsReportedAndBothDirectionsCountForQuests) {
  UseTables({{"DailyQuest", {"Id=1, Type=CoinEarn", "Id=2, Type=CoinCost"}}});
  Record().DailyQuestList = {{1, 1}, {2, 1}};
  // Zero and spending log no event, so a single one is expected, with the balance after the gain,
  // 100 + 25 = 125. The spending quest counts the 40 without its sign.
  for (int value : {25, 0, -40}) Player().AddCoin(value);

  EXPECT_EQ(Record().DailyQuestList[0].Progress, 25);
  EXPECT_EQ(Record().DailyQuestList[1].Progress, 40);
  const auto events = platform::LoggedEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "earn_virtual_currency");
  EXPECT_EQ(events[0].parameters,
            (Parameters{
                {"ParameterVirtualCurrencyName", "Coin"}, {"ParameterValue", "25"}, {"custom_current_currency", 125}}));
}

TEST_F(PlayerEconomy, AKnownRuneAddsCopiesAndOnlyANewOneIsLearned) {
  UseTables(
      {{"PlayerRune", {"Id=1, SkillID=1"}}, {"PlayerSkill", {"Id=1"}}, {"DailyQuest", {"Id=1, Type=LearnNewSkill"}}});
  Record().DailyQuestList = {{1, 1}};
  const CardPtr card = MakePlayerCard(1);
  Player().AddToCardPool(card);
  EXPECT_TRUE(Player().IsCardDeckUnread());
  EXPECT_FALSE(Player().CheckRuneUpgrade());

  // Cleared first, so that a mark set by the extra copies would be seen.
  Player().SetCardPoolRead();
  Player().AddToCardPool(MakePlayerCard(1, 2));
  EXPECT_THAT(Hero().CardPool, ElementsAre(card));
  EXPECT_EQ(card->Count, 3);
  EXPECT_FALSE(Player().IsCardDeckUnread());
  EXPECT_TRUE(Player().CheckRuneUpgrade());
  EXPECT_EQ(Record().DailyQuestList[0].Progress, 1);
}

TEST_F(PlayerEconomy, AnUpgradeTakesThePriceAndCopiesOfTheOldLevel) {
  UseTables(
      {{"PlayerRune", {"Id=1, SkillID=1, Price=10|20|101|400|500, RuneSkillType=Blue"}},
       {"PlayerSkill", {"Id=1"}},
       {"DailyQuest", {"Id=1, Type=SkillUpgrade", "Id=2, Type=BlueSkillUpgrade", "Id=3, Type=YellowSkillUpgrade"}}});
  Record().DailyQuestList = {{1, 1}, {2, 1}, {3, 1}};
  const CardPtr card = MakePlayerCard(1, 9);
  // Level 3 costs the third price, 101, one more than the 100 coins at the start. The upgrade then
  // uses 5 of the 9 copies, and the 4 left are too few for the next one even with coins to spare.
  card->Level = 3;
  EXPECT_FALSE(Player().UpgradeCard(card));

  Record().Coin = 101;
  EXPECT_TRUE(Player().UpgradeCard(card));
  EXPECT_EQ(std::tuple(card->Level, card->Count, Record().Coin), std::tuple(4, 4, 0));
  const auto& quests = Record().DailyQuestList;
  EXPECT_EQ(std::tuple(quests[0].Progress, quests[1].Progress, quests[2].Progress), std::tuple(1, 1, 0));
  EXPECT_EQ(platform::LoggedEvents().at(0).parameters, (Parameters{{"ParameterItemName", "UpgradeCard"},
                                                                   {"ParameterVirtualCurrencyName", "Coin"},
                                                                   {"ParameterValue", "101"},
                                                                   {"custom_current_currency", 0}}));

  Record().Coin = 1000;
  EXPECT_FALSE(Player().UpgradeCard(card)) << "too few copies";
  EXPECT_EQ(Record().Coin, 1000);
}

TEST_F(PlayerEconomy, TreasureBoxesAreListedOnlyDuringTheHunt) {
  // 44 stands before 41 here and in the result: the filter keeps the order of the bag.
  const ItemCounts bag = {{40, 1}, {44, 2}, {41, 3}, {45, 4}};
  EXPECT_TRUE(Player().FiltGachaItemListByEvent(bag).empty());
  engine::SetNow(engine::MakeDate(2021, 8, 1));
  EXPECT_THAT(Player().FiltGachaItemListByEvent(bag), ElementsAre(Pair(44, 2), Pair(41, 3)));
}

using PlayerSettings = test::PlayerTest;

TEST_F(PlayerSettings, TextsFollowTheRecordThenThePreferenceThenTheDevice) {
  UseTables({{"UIContent", {"1,繁,English,简"}}, {"AccountContent", {"10001,x,x,x"}}});
  Player().SetPlayerName("Ada");
  EXPECT_EQ(tables::Tables().GetAccountText(10001), "Ada");
  Player().SetSystemLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(engine::Prefs().GetString("Lang"), "ChineseSimplified");

  // Set directly, so record and preference now disagree and the text shows which one wins.
  Record().currentLanguage = SystemLanguage::Chinese;
  EXPECT_EQ(tables::Tables().GetLocaliztionText(1), "繁");
  // Without a record the preference decides; once that holds no known language name, the device
  // does.
  Player().gameData.reset();
  EXPECT_EQ(tables::Tables().GetLocaliztionText(1), "简");
  engine::Prefs().SetString("Lang", "damaged");
  EXPECT_EQ(Player().CurrentLanguage(), PlayerController::GetLanguageByDevice());
}

TEST_F(PlayerSettings, SpeedCyclesAndOnlyAnUnlockedModeCanBeChosen) {
  // The speeds go round 1, 1.5, 2 and back to 1, and a value outside that round stays as it is.
  for (const auto& [before, after] : {std::pair{1.0f, 1.5f}, {1.5f, 2.0f}, {2.0f, 1.0f}, {1.25f, 1.25f}}) {
    Record().BattleSpeed = before;
    Player().SetBattleSpeed();
    EXPECT_EQ(Record().BattleSpeed, after);
  }
  Record().GameModes = {GameMode::Default, GameMode::Easy};
  Player().SetGameMode(GameMode::Easy);
  // Hard is not among the record's modes, so the call changes nothing.
  Player().SetGameMode(GameMode::Hard);
  EXPECT_EQ(Record().currentMode, GameMode::Easy);
}

class SharedStories : public test::PlayerTest {
 protected:
  SharedStories() {
    // The last part of a reward decides whether it is given, here 1 or 0, which keeps the results
    // fixed: story 101 gives two of item 3, and story 102 two weapons.
    UseTables({{"ShareStory",
                {"Id=101, WaitingTime=60, Coin=100, Subscriber=30, ItemID=3|2|1, EquipmentID=1|2|0",
                 "Id=102, WaitingTime=5, ItemID=3|2|0, EquipmentID=1|2|1"}},
               {"Item", {"Id=1, ShareStoryCoinMutiplier=0.2|0.1", "Id=2, ShareStoryCoinMutiplier=0.5|0", "Id=3"}},
               {"Equipment", {"Id=1, EquipmentType=Weapon"}}});
    Record().PhotoList = {102, 101};
  }
};

TEST_F(SharedStories, StickersAreUsedUpAndTheirRaisesCompound) {
  Record().ItemBag = {{1, 1}, {2, 1}};
  // The first argument is a place in PhotoList, so 1 picks story 101.
  Player().ShareStory(1, 1, 2, {3, 4}, {5, 6});
  // Read back from disk, which shows that sharing itself saves.
  const auto saved = SaveSystem::LoadSave();
  EXPECT_THAT(saved->PhotoList, ElementsAre(102));
  EXPECT_TRUE(saved->ItemBag.empty());
  EXPECT_EQ(saved->ShareStoryAdditionItemPos, std::pair(3.0f, 4.0f));
  EXPECT_EQ(saved->ShareStoryAdditionHashtagPos, std::pair(5.0f, 6.0f));

  // The steps add up to 90 minutes of a 60 minute wait, and the progress goes on past 1.
  for (const auto& [minutes, progress] : {std::pair{30, 0.5f}, {60, 1.5f}}) {
    engine::SetNow(engine::Now().addSecs(60 * minutes));
    EXPECT_EQ(Player().GetShareStoryProgress(), progress);
  }

  Player().CompleteShareStory(Player().PredictShareStoryResult());
  // Raises multiply: 100 × 1.2 × 1.5 = 180 coins on top of the first 100, and below 30 × 1.1 = 33
  // subscribers.
  EXPECT_EQ(SaveSystem::LoadSave()->Coin, 100 + 180);
  EXPECT_EQ(Record().GetSubscriberCountByType(tables::SubscriberType::Total), 33);
  EXPECT_THAT(Record().ItemBag, ElementsAre(Pair(3, 2)));
  EXPECT_THAT(Record().EquipmentInvetory, IsEmpty());
  // -1 means that no story is running.
  EXPECT_EQ(Player().GetShareStoryProgress(), -1);
  EXPECT_EQ(Record().ShareStoryAdditionItem + Record().ShareStoryAdditionHashtag + Record().currentUseStory, 0);
}

TEST_F(SharedStories, AStickerThatIsNotHeldIsNotAttached) {
  Player().ShareStory(0, 1, 2, {}, {});
  EXPECT_EQ(Record().ShareStoryAdditionItem + Record().ShareStoryAdditionHashtag, 0);
  Player().CompleteShareStory(Player().PredictShareStoryResult());
  EXPECT_TRUE(Record().ItemBag.empty());
  EXPECT_EQ(Record().EquipmentInvetory.size(), 2u);
}

TEST_F(SharedStories, TheGalleryRefusesWhatItCannotHoldOrFind) {
  using enum GalaryErrorCode;
  GalleryManager& gallery = GalleryManager::Get();
  Record().ShareStoryGalleryMaxSlot = 3;
  EXPECT_EQ(gallery.AddPhoto(999), NotExsist);
  EXPECT_EQ(gallery.AddPhoto(102), Success);
  // Three photos fill the gallery, and that is checked before the id. A photo may be held twice,
  // as 102 shows.
  EXPECT_EQ(gallery.AddPhoto(999), Full);
  EXPECT_EQ(gallery.RemovePhoto(3), OutOfIndex);
  EXPECT_EQ(gallery.RemovePhoto(-1), OutOfIndex);
  // Removal goes by place: the 102 at the front goes and the one added later stays.
  EXPECT_EQ(gallery.RemovePhoto(0), Success);
  EXPECT_THAT(gallery.Gallery(), ElementsAre(101, 102));
}

}  // namespace
}  // namespace core
