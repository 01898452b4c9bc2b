/*
 * Opens rune packs and chests from their list pages and compares what the hero holds before and
 * after. A pack shows several runes, one is chosen and confirmed, and only then is the pack spent.
 * Two tests edit the draw tables in place before opening, which makes short, empty or certain
 * draws possible.
 */
#include "core/global_define.h"
#include "engine/preferences.h"
#include "screens/home/rewards_fixture.h"
#include "screens/home/ui_skill_gacha.h"

namespace screens {
namespace {

using core::Record;

class GachaPagesTest : public test::RewardPagesTest {
 protected:
  static QString Offered(int option) {
    return ui::Page<UISkillGacha>(ui::UITAG::SkillGacha).ItemOption.at(option).Face.Name;
  }

  // Looks a rune up by name, the one thing Offered() returns, and gives 0 when the hero does not
  // own it yet.
  static int CopiesOf(const QString& name) {
    for (const core::CardPtr& card : Record().playerCharacter.CardPool) {
      if (card->Name() == name) return card->Count;
    }
    return 0;
  }
};

TEST_F(GachaPagesTest, APackIsSpentOnlyOnTheConfirmedRune) {
  StartAtHome();
  Give(kRunePack, 1);
  Open("SkillGachaList");
  Tap("OnClickOpenOne");
  // Back does not leave an opened pack, so the choice cannot be dodged; the pack is still held.
  Back();
  ASSERT_EQ(TopPage(), "SkillGacha");
  EXPECT_FALSE(CanTap("OnConfirm"));
  EXPECT_EQ(Held(kRunePack), 1);

  const QString rune = Offered(1);
  const int before = CopiesOf(rune);
  Tap("OnClickOption#0");
  // The later choice replaces the earlier one, so option 1 is the rune that must arrive.
  Tap("OnClickOption#1");
  Tap("OnConfirm");
  EXPECT_EQ(TopPage(), "Newsfeed") << "the emptied list leaves the stack too";

  QuitAndStartAgain();
  EXPECT_EQ(Held(kRunePack), 0);
  EXPECT_EQ(CopiesOf(rune), before + 1);
}

TEST_F(GachaPagesTest, OneRerollAShowingReplacesTheChosenRuneWhileTheDayHasRerolls) {
  options.offline = false;
  engine::Prefs().SetString(core::GlobalDefine::AndroidLoginName, "False");
  StartAtHome();
  Give(kRunePack, 2);
  Record().RerollRewarededADCounter = 1;
  Open("SkillGachaList");
  Tap("OnClickOpenOne");
  const QString replaced = Offered(2);
  Tap("OnClickOption#2");
  Tap("OnClickReorll#2");
  // Read again, because the reroll changed the option in place. The choice stays on that option,
  // so it can be confirmed without another tap.
  const QString rune = Offered(2);
  const int before = CopiesOf(rune);
  EXPECT_NE(rune, replaced);
  EXPECT_FALSE(CanTap("OnClickReorll"));
  Tap("OnConfirm");
  EXPECT_EQ(CopiesOf(rune), before + 1);

  Tap("OnClickOpenOne");
  EXPECT_FALSE(CanTap("OnClickReorll"));
  EXPECT_FALSE(CanTap("OnConfirm"));
}

TEST_F(GachaPagesTest, AShortRuneListOffersWhatItHas) {
  StartAtHome();
  // A reference into the live table, so shortening the list changes the next opening.
  auto& runes = tables::Tables()._GachaTable.at(tables::Tables()._ItemTable.at(kRunePack).GachaReferenceID).ContentList;
  runes.resize(2);
  Give(kRunePack, 2);
  Open("SkillGachaList");
  Tap("OnClickOpenOne");
  EXPECT_EQ(ui::Page<UISkillGacha>(ui::UITAG::SkillGacha).ItemOption.size(), 2);
  Tap("OnClickOption#1");
  Tap("OnConfirm");

  // With nothing to offer, the pack is not opened and stays in the bag.
  runes.clear();
  Tap("OnClickOpenOne");
  EXPECT_EQ(TopPage(), "SkillGachaList");
  EXPECT_EQ(Held(kRunePack), 1);
}

TEST_F(GachaPagesTest, OpeningAllEmptiesAndClosesEitherList) {
  constexpr int kChest = 41, kSoda = 1;
  StartAtHome();
  Give(kRunePack, 3);
  const int copies = RuneCopies();
  Open("SkillGachaList");
  Tap("OnClickOpenAll");
  EXPECT_EQ(RuneCopies(), copies + 3);
  EXPECT_EQ(Held(kRunePack), 0);
  Tap("Close");
  EXPECT_EQ(TopPage(), "Newsfeed");

  // With a single entry the draw is certain: a chest gives 2, so one opened alone and two together
  // make 6.
  tables::Tables()._NormalGachaTable.at(tables::Tables()._ItemTable.at(kChest).GachaReferenceID).ContentList = {
      {tables::NormalGachaType::Item, kSoda, 2, 1}};
  Give(kChest, 3);
  Open("NormalGachaList");
  Tap("OnClickOpenOne");
  Tap("Close");
  EXPECT_EQ(Held(kChest), 2);
  EXPECT_TRUE(Shows("x2"));
  Tap("OnClickOpenAll");
  Tap("Close");
  EXPECT_EQ(Held(kChest), 0);
  EXPECT_EQ(Held(kSoda), 6);
  EXPECT_EQ(TopPage(), "Newsfeed");
}

}  // namespace
}  // namespace screens
