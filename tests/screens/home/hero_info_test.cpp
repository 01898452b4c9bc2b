/*
 * Tests the character sheet: attribute points, resets, worn equipment, the subscriber chart and
 * the game mode. Many steps share one pattern, where a choice made on the page must leave the
 * record alone until it is confirmed. Tests whose result matters later restart the game and then
 * read the record or the next battle. Cells of the equipment picker are addressed by position,
 * which follows the order in which the pieces were given.
 */
#include "hero_pages_test.h"
#include "screens/home/ui_hero_info.h"
#include "ui/ui_manager.h"

namespace {

using core::Record;
using tables::EquipmentType;
using tables::SubscriberType;

class HeroInfoTest : public test::HeroPagesTest {
 protected:
  void OpenGear() { TapAll({"OnClickHeroInfo", "OnClickEquipPanel"}); }
};

TEST_F(HeroInfoTest, PointsStayPendingUntilConfirmedAndThenReachTheBattle) {
  Hero().Level = 3;
  Hero().UnallocatedPoint = 2;
  // Of the 2 points one is spent and taken back, then rows 0 and 6 get one apiece, so none is left
  // to add. Leaving the page and returning must keep both pending.
  TapAll({"OnClickHeroInfo", "AddBasicPoint#1", "SubstractBasicPoint", "AddBasicPoint#0", "AddBasicPoint#6"});
  TapAll({"OnClickMenu", "OnClickHeroInfo"});
  EXPECT_FALSE(CanTap("AddBasicPoint"));
  EXPECT_EQ(Count("SubstractBasicPoint"), 2);
  EXPECT_TRUE(Shows("65"));
  // The preview already counts the points, while the stored attack is still 3; after the
  // confirmation the battle sees 4.
  EXPECT_EQ(Hero().ATK, 3);

  Tap("OnConfirmLevelUp");
  EXPECT_FALSE(CanTap("OnConfirmLevelUp"));
  QuitAndStartAgain();
  EXPECT_EQ(Hero().UnallocatedPoint, 0);
  const core::Character& fighter = *NextBattle().playerCharacter;
  EXPECT_EQ(fighter.FinalAttack(), 4);
  EXPECT_EQ(fighter.FinalDefend(), 3);
  EXPECT_TRUE(Shows("/65"));
}

TEST_F(HeroInfoTest, ResetIsFreeOnceAWeekAndThenTakesAScroll) {
  Tap("OnClickHeroInfo");
  EXPECT_FALSE(CanTap("OnClickResetAttribute"));
  Hero().Level = 2;
  core::ItemBagManager::Get().AddItem(kResetScroll, 1);
  Tap("OnClickProfile");

  // The first round is free and keeps the scroll, the second uses it up. After each reset a point
  // goes back into attack, 3 to 4, so the next one has something to undo.
  for (const auto& [question, scrollsLeft] : {std::pair(202, 1), std::pair(268, 0)}) {
    Tap("OnClickResetAttribute");
    EXPECT_TRUE(ShowsText(question));
    Tap("YesActionFunc");
    EXPECT_EQ(Hero().ATK, 3);
    EXPECT_EQ(core::ItemBagManager::Get().CheckItemQuantity(kResetScroll), scrollsLeft);
    TapAll({"AddBasicPoint#0", "OnConfirmLevelUp"});
  }
  Tap("OnClickResetAttribute");
  EXPECT_TRUE(ShowsText(269));
  // With neither a free reset nor a scroll left, agreeing changes nothing and the attack stays 4.
  Tap("YesActionFunc");
  EXPECT_EQ(Hero().ATK, 4);
}

TEST_F(HeroInfoTest, APieceIsWornSwappedAndTakenOff) {
  const core::EquipmentPtr stick = Give(kStick);
  Give(kHoodie);
  const core::EquipmentPtr pan = Give(kPan, 2);
  OpenGear();
  Tap("OnClickEquipment#0");
  EXPECT_FALSE(core::Player().GetIsNewEquipment(EquipmentType::Weapon));
  // The stick and the pan are offered for the weapon slot; the hoodie is not.
  EXPECT_EQ(Count("OnClickNewEquipment"), 2);
  TapAll({"OnClickNewEquipment#0", "OnClickEquipOnInfo"});
  EXPECT_EQ(Hero().EquipmentDic.at(EquipmentType::Weapon), stick);

  // On a piece already worn, the same control takes it off.
  TapAll({"OnClickEquipment#0", "OnClickEquipOnInfo"});
  EXPECT_TRUE(Hero().EquipmentDic.empty());

  TapAll({"OnClickEquipment#0", "OnClickNewEquipment#0", "OnClickEquipOnInfo"});
  TapAll({"OnClickEquipment#0", "OnClickInfoPrevious", "OnClickNewEquipment#1"});
  // At level 2 the pan adds its base and two LevelATK. The stick's bonus must be gone from the
  // battle's attack.
  const int bonus = pan->data()->AdditionalATK + 2 * pan->data()->LevelATK;
  EXPECT_TRUE(Shows("ATK +" + QString::number(bonus)));
  Tap("OnClickEquipOnInfo");

  QuitAndStartAgain();
  EXPECT_EQ(Inventory().size(), 3);
  EXPECT_EQ(NextBattle().playerCharacter->FinalAttack(), 3 + bonus);
}

TEST_F(HeroInfoTest, AHoldDescribesAWornPieceAndDoesNothingOnAnEmptySlot) {
  Hero().EquipmentDic[EquipmentType::Weapon] = Give(kStick);
  OpenGear();
  Do("hold OnClickEquipment#1 0.6");
  Wait(0.4);
  EXPECT_FALSE(CanTap("CloseSelectEquipment"));

  Do("hold OnClickEquipment#0 0.6");
  Wait(0.4);
  EXPECT_TRUE(ShowsText(34));
  TapAll({"OnClickInfoPrevious", "OnClickNewEquipment", "OnClickDisarm"});
  EXPECT_TRUE(Hero().EquipmentDic.empty());
}

TEST_F(HeroInfoTest, AnotherPhoneAsksOnceAndBringsItsOwnBoard) {
  const core::EquipmentPtr first = Hero().EquipmentDic[EquipmentType::Phone] = Give(kSmallPhone);
  const core::EquipmentPtr twin = Give(kSmallPhone, 1);
  Give(kLargePhone);
  OpenGear();
  // A phone is already worn, so tapping the slot shows its details first, and the step back leads
  // to the list of cells.
  const auto choose = [&](const char* cell) {
    TapAll({"OnClickEquipment#3", "OnClickInfoPrevious", cell, "OnClickEquipOnInfo"});
  };

  choose("OnClickNewEquipment#2");
  Tap("NoActionFunc");
  EXPECT_EQ(Hero().EquipmentDic.at(EquipmentType::Phone), first);

  choose("OnClickNewEquipment#1");
  EXPECT_FALSE(IsShown("TextPopUp"));
  EXPECT_EQ(Hero().EquipmentDic.at(EquipmentType::Phone), twin);
  // The twin is the same model with the same board, so no question appears and the three runes
  // stay.
  EXPECT_EQ(Hero().EquipedRune.size(), 3);

  choose("OnClickNewEquipment#2");
  Tap("YesActionFunc");
  EXPECT_FALSE(IsShown("TextPopUp"));
  EXPECT_TRUE(Shows("Aurora Ultra"));
  QuitAndStartAgain();
  EXPECT_TRUE(Hero().EquipedRune.empty());
  Tap("OnClickCardDeck");
  // The large phone was given last, and its ability parameter is the key of its board in the
  // table.
  const int phone = Inventory().back()->data()->AbilityParam.toInt();
  EXPECT_EQ(Count("OnClickSlot"), tables::Tables()._PhoneEquipmentTable.at(phone).SlotData.size());
}

TEST_F(HeroInfoTest, TheLargestAudienceSetsTheScaleOfTheBars) {
  Tap("OnClickHeroInfo");
  const auto& rows = ui::Page<screens::UIHeroInfo>(ui::UITAG::HeroInfo).SubscriberRatio;
  for (const auto& [quarter, longest] : {std::pair(10, 0.7f), std::pair(75000, 0.8f), std::pair(400000, 1.0f)}) {
    // Cleared first, so that types left from the start add neither rows nor a share of the total.
    for (auto& [type, count] : Record().SubscriberTypeDic) count = 0;
    Record().SubscriberTypeDic[SubscriberType::Fan] = 2 * quarter;
    Record().SubscriberTypeDic[SubscriberType::Anti] = Record().SubscriberTypeDic[SubscriberType::Normal] = quarter;
    Tap("OnClickAnalysisPanel");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_FLOAT_EQ(rows.at(1).fill, longest);
    // Fans are half of the total and the other two a quarter each. The short bar is half of the
    // long one, 0.35 and 0.4, but 0.6 beside the full bar of the largest audience.
    EXPECT_FLOAT_EQ(rows.at(0).fill, quarter < 400000 ? longest / 2 : 0.6f);
    EXPECT_TRUE(Shows("25.00%"));
  }
  Tap("OnClickAnalysisInfo");
  EXPECT_TRUE(ShowsText(203));
}

TEST_F(HeroInfoTest, AGameModeHoldsOnlyOnceConfirmed) {
  // Closing the picker drops the choice, so the mode stays as it was.
  TapAll({"OnClickHeroInfo", "OnClickSelectIcon", "OnSelectIcon#1", "OnCloseSelectIcon"});
  EXPECT_EQ(Record().currentMode, core::GameMode::Default);

  // Going back from the first icon allows another pick, and the one confirmed last counts.
  TapAll({"OnClickSelectIcon", "OnSelectIcon#1", "OnClickPrevious", "OnSelectIcon#3"});
  EXPECT_TRUE(ShowsText(256));
  Tap("OnConfirmIcon");
  EXPECT_TRUE(ShowsText(255));
  QuitAndStartAgain();
  EXPECT_EQ(Record().currentMode, core::GameMode::Hard);
}

// The audience tab writes the total plain; the level rewards group it, as they group every figure of their track.
TEST_F(HeroInfoTest, TheLevelRewardsLeadBackToTheAudienceAndCountTheSameSubscribers) {
  for (auto& [type, count] : Record().SubscriberTypeDic) count = 0;
  Record().SubscriberTypeDic[SubscriberType::Fan] = 7227;
  TapAll({"OnClickHeroInfo", "OnClickAnalysisPanel"});
  EXPECT_TRUE(Shows("7227"));
  Tap("OnClickLevelReward");
  EXPECT_EQ(TopPage(), "LevelReward");
  EXPECT_TRUE(Shows("7,227"));
  Do("back");
  Wait(0.4);
  // This control belongs to the audience tab, so the page has come back on the tab it was left on.
  EXPECT_TRUE(CanTap("OnClickAnalysisInfo"));
}

}  // namespace
