/*
 * Covers the rune board: placing, moving and removing runes, the rune fixed to a phone, holding a
 * slot, upgrading, and the way to the rune packs. Taps change the hero's record, and two tests
 * restart the game and read the next battle's card list to show that the change was saved and
 * used. The helpers turn slot tags and rune ids into the positions by which the page names its
 * controls.
 */
#include "drive/hand.h"
#include "hero_pages_test.h"

namespace {

using core::Record;

class CardDeckTest : public test::HeroPagesTest {
 protected:
  static constexpr int kFreeSlot = 405, kStarterSlot = 605, kNewRune = 2;

  // The control of a slot of the phone in use.
  static QString Slot(int tag) {
    int place = 0;
    for (const auto& [slot, preset] : Board()) {
      if (slot == tag) break;
      ++place;
    }
    return "OnClickSlot#" + QString::number(place);
  }

  static const engine::OrderedMap<int, std::optional<tables::FixedRune>>& Board() {
    return tables::Tables()._PhoneEquipmentTable.at(Hero().GetExtendPhoneEquipment()).SlotData;
  }

  static QString InPool(int id) {
    const auto& pool = Hero().CardPool;
    return "OnPressDownRune#" + QString::number(std::ranges::find(pool, id, &core::ActionCard::ID) - pool.begin());
  }

  // The slot has to be chosen first, since that opens the picker in which the rune is pressed.
  void Place(int id, int tag) {
    for (const QString& control : {Slot(tag), InPool(id), QString("OnClickEquip")}) Tap(control);
  }
};

TEST_F(CardDeckTest, PlacedAndRemovedRunesMakeTheNextBattlesDeck) {
  core::Player().AddToCardPool(core::MakePlayerCard(kNewRune));
  Tap("OnClickCardDeck");
  Tap(Slot(kFreeSlot));
  EXPECT_TRUE(ShowsText(10200));
  Tap("CloseSelectUI");
  Place(kNewRune, kFreeSlot);
  // Placing the same rune again moves it, so its former slot must come out empty.
  Place(kNewRune, 505);
  EXPECT_FALSE(Hero().EquipedRune.contains(kFreeSlot));

  Tap(Slot(kStarterSlot));
  EXPECT_TRUE(ShowsText(34));
  Tap("OnClickEquip");
  Tap(Slot(506));
  Tap("CloseSelectInfoUI");
  EXPECT_FALSE(ShowsText(10200));
  Tap("OnClickEmpty");

  QuitAndStartAgain();
  std::vector<int> deck;
  for (const core::CardPtr& card : NextBattle().playerCharacter->CardList) deck.push_back(card->ID);
  std::ranges::sort(deck);
  EXPECT_EQ(deck, (std::vector{kNewRune, 7}));
}

TEST_F(CardDeckTest, ThePhonesOwnRuneCannotBeReplaced) {
  Hero().EquipmentDic[tables::EquipmentType::Phone] = Give(kSmallPhone);
  // Board() reads the phone in use, so the phone is put on first. The result is dereferenced
  // unchecked, so the board needs a slot with a fixed rune.
  const int preset = std::ranges::find_if(Board(), [](const auto& slot) { return slot.second.has_value(); })->first;
  Tap("OnClickCardDeck");
  Do("hold " + Slot(preset) + " 0.6");
  Wait(0.4);
  EXPECT_FALSE(CanTap("CloseSelectUI"));

  Place(1, preset);
  EXPECT_TRUE(ShowsText(313));
  EXPECT_EQ(Hero().GetCardFromPool(1)->CurrentEquipSlot, kStarterSlot);
}

TEST_F(CardDeckTest, AHoldDescribesARuneUntilItsReleaseAndBackClosesThePickerFirst) {
  Tap("OnClickCardDeck");
  const QString details = Hero().GetCardFromPool(1)->Name() + "  Lv1";
  const QPointF slot = drive::Locate(Slot(kStarterSlot));
  // Press and release are sent apart, so the details can be checked while the finger is still
  // down.
  drive::Press(slot);
  Wait(1);
  EXPECT_TRUE(Shows(details));
  drive::Release(slot);
  Wait(0.1);
  EXPECT_FALSE(Shows(details));
  EXPECT_TRUE(CanTap("OnPressDownRune"));
  Do("back");
  Wait(0.4);
  EXPECT_EQ(TopPage(), "CardDeck");
  EXPECT_FALSE(CanTap("OnPressDownRune"));
  Do("back");
  EXPECT_EQ(TopPage(), "Newsfeed");
}

TEST_F(CardDeckTest, AnUpgradeTakesItsCoinsAndCopiesOnce) {
  const core::CardPtr rune = Hero().GetCardFromPool(1);
  // One copy more than the upgrade takes, so exactly 1 must be left; the coins start one short of
  // the price.
  rune->Count = rune->LevelUpCount() + 1;
  Record().Coin = rune->GetPrice() - 1;
  Tap("OnClickCardDeck");
  Tap(Slot(kStarterSlot));
  Tap("OnClickLevelUp");
  EXPECT_TRUE(Shows("Lv 1-> Lv 2"));
  Tap("OnClickUpgrade");
  EXPECT_TRUE(ShowsText(48));
  EXPECT_EQ(rune->Level, 1);

  ++Record().Coin;
  TapAll({"YesActionFunc", "OnClickUpgrade"});
  EXPECT_FALSE(CanTap("OnClickUpgrade"));
  Tap("Close");
  EXPECT_TRUE(Shows("Lv2"));

  QuitAndStartAgain();
  EXPECT_EQ(Record().Coin, 0);
  EXPECT_EQ(Hero().GetCardFromPool(1)->Count, 1);
  const auto& deck = NextBattle().playerCharacter->CardList;
  EXPECT_EQ((*std::ranges::find(deck, 1, &core::ActionCard::ID))->Level, 2);
}

TEST_F(CardDeckTest, PacksAreOfferedOnlyWhileOneIsHeld) {
  Tap("OnClickCardDeck");
  EXPECT_FALSE(CanTap("OnClickGacha"));
  core::ItemBagManager::Get().AddItem(kRunePack, 1);
  // The page is opened anew after the pack is added, so that it looks at the bag again.
  TapAll({"OnClickCardDeck", "OnClickGacha"});
  EXPECT_EQ(TopPage(), "SkillGachaList");
}

}  // namespace
