/*
 * Opens each page the drive library lists, in three languages, for a new player and for one far
 * into the game. Each run sets the window height, starts the program again in the chosen language
 * and, for the late game, lets GrowOld fill the record. A page passes if it is shown, reports no
 * new error and has neither raw markup nor clipped text.
 */
#include <QRegularExpression>

#include "core/equipment_manager.h"
#include "core/global_define.h"
#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "core/player/reward.h"
#include "drive/commands.h"
#include "drive/page_openers.h"
#include "drive/screen_reader.h"
#include "engine/enum_names.h"
#include "engine/view/window.h"
#include "support/screen/screen_test.h"

namespace {

using core::Player;
using core::Record;
using tables::SystemLanguage;
using tables::Tables;

// A player who has everything, in numbers as wide as they get.
void GrowOld() {
  constexpr int kFirstSpecialCard = 9001, kDailyTalks = 206, kMany = 9'876'543;
  core::GameData& record = Record();
  core::Character& hero = record.playerCharacter;
  Player().AddCoin(kMany);
  hero.Level = 48;
  hero.UnallocatedPoint = 47;
  // The division comes first and drops the remainder: 9876543 / 40 is 246913, so a type with the
  // value 3 gets 740739.
  for (auto& [type, count] : record.SubscriberTypeDic) count = kMany / 40 * static_cast<int>(type);
  for (const auto& [id, row] : Tables()._ItemTable) core::ItemBagManager::Get().AddItem(id, 120);
  for (const auto& [id, row] : Tables()._EquipmentTable) {
    core::EquipmentManager::Get().AddNewEquipment(id, 1);
    // Equipment without a type stays in the inventory, as there is no place to wear it.
    if (row.EquipmentType == tables::EquipmentType::None) continue;
    record.EquipmentInvetory.back()->level = core::GlobalDefine::EquipmentMaxLevel - 1;
    // Of several rows with the same type the last one is worn, since each replaces the one before.
    hero.EquipmentDic[row.EquipmentType] = record.EquipmentInvetory.back();
  }
  for (const auto& [id, row] : Tables()._PlayerActionCardTable) {
    if (id >= kFirstSpecialCard) continue;
    Player().AddToCardPool(core::MakePlayerCard(id));
    hero.GetCardFromPool(id)->Level = 12;
    hero.GetCardFromPool(id)->Count = 7 * id;
  }
  auto card = hero.CardPool.rbegin();
  for (const auto& [slot, preset] : Tables()._PhoneEquipmentTable.at(hero.GetExtendPhoneEquipment()).SlotData) {
    // Slots with a preset are left alone. The iterator moves before it is read, so the free slots
    // take the fourth card from the end, then the seventh and so on; n free slots need a pool of
    // at least 3n + 1 cards.
    if (!preset) hero.EquipRune(slot, *(card += 3));
  }
  for (const auto& [id, row] : Tables()._PostDataTable) Player().InsertPost(id);
  for (const auto& [id, row] : Tables()._StoryTable) Player().AddStoryData(id);
  for (const auto& [id, row] : Tables()._MessageTable) {
    // Keeps the ids from 2060000 to 2069999.
    if (id / 10'000 == kDailyTalks) Player().InsertMessage(id);
  }
}

struct Look {
  SystemLanguage language;
  bool isLateGame;
};

class EveryPageTest : public test::ScreenTest, public testing::WithParamInterface<Look> {
 protected:
  // The window is shared by all tests, so its size is put back for the next one.
  ~EveryPageTest() override { view::Window::Get().resize(windowSize_); }

 private:
  const QSize windowSize_ = view::Window::Get().size();
};

// The late game has the most to show, so it gets the shortest screen.
TEST_P(EveryPageTest, OpensWithoutAProblemARawTagOrAClippedText) {
  // Finds leftover tags, placeholders such as "{0" that were never filled, a line break written as
  // two characters, and the words a script prints for missing values.
  const QRegularExpression raw(R"(</?(b|color|size)\b|\{\d|\\n|\bundefined\b|\bNaN\b)");
  const auto [language, isLateGame] = GetParam();
  view::Window::Get().resize(view::kCanvasWidth, isLateGame ? view::kLeastCanvasHeight : view::kMostCanvasHeight);
  StartAtHome();
  Player().SetSystemLanguage(language);
  // The language is set before the restart, so that the pages are tested in a program that started
  // with it.
  QuitAndStartAgain();
  if (isLateGame) GrowOld();

  for (const drive::PageOpener& page : drive::PageOpeners()) {
    const QString name = engine::EnumName(page.tag);
    SCOPED_TRACE(name.toStdString());
    // The error count keeps running, so it is noted before each page. Errors on the way to the
    // page count against it as well.
    const int problems = engine::ErrorCount();
    page.approach();
    page.open();
    Wait(1.5);
    EXPECT_TRUE(IsShown(name));
    EXPECT_EQ(engine::ErrorCount(), problems);
    // Comparing the joined texts with an empty string makes a failure print the offending texts
    // themselves.
    EXPECT_EQ(drive::Texts().filter(raw).join('\n').toStdString(), "");
    EXPECT_EQ(drive::ClippedTexts().join('\n').toStdString(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryPageTest,
                         testing::Values(Look{SystemLanguage::English, false}, Look{SystemLanguage::English, true},
                                         Look{SystemLanguage::Chinese, false}, Look{SystemLanguage::Chinese, true},
                                         Look{SystemLanguage::ChineseSimplified, false},
                                         Look{SystemLanguage::ChineseSimplified, true}),
                         [](const testing::TestParamInfo<Look>& look) {
                           // GoogleTest needs a unique name without spaces or signs for each case,
                           // here for example EnglishLateGame.
                           return engine::EnumName(look.param.language).toStdString() +
                                  (look.param.isLateGame ? "LateGame" : "NewGame");
                         });

}  // namespace
