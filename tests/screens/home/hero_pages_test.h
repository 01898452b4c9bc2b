// The fixture of the pages on which the hero grows: the character sheet, the rune board, the bag and the blacksmith.
#pragma once

#include <QRegularExpression>

#include "battle/battle_manager.h"
#include "core/equipment_manager.h"
#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "drive/commands.h"
#include "flow/game_controller.h"
#include "support/screen/screen_test.h"
#include "ui/texts.h"

namespace test {

class HeroPagesTest : public ScreenTest {
 protected:
  static constexpr int kStick = 1, kHoodie = 2, kPan = 11, kSmallPhone = 41, kLargePhone = 43, kOre = 91, kCrystal = 93;
  static constexpr int kResetScroll = 15, kRunePack = 2001;

  // At home, with an empty inventory and bag.
  void SetUp() override {
    ScreenTest::SetUp();
    StartAtHome();
    Hero().EquipmentDic.clear();
    Inventory().clear();
    core::Record().ItemBag.clear();
  }

  static core::Character& Hero() { return core::Record().playerCharacter; }
  static std::vector<core::EquipmentPtr>& Inventory() { return core::Record().EquipmentInvetory; }

  static core::EquipmentPtr Give(int id, int level = 0) {
    core::EquipmentManager::Get().AddNewEquipment(id, 1);
    Inventory().back()->level = level;
    return Inventory().back();
  }

  static int Count(const QString& control) { return static_cast<int>(drive::ControlNames().count(control)); }
  // Whether the UI text is on screen, whatever its markup.
  static bool ShowsText(int id) { return Shows(ui::Text(id).remove(QRegularExpression("<[^>]*>"))); }

  void TapAll(std::initializer_list<const char*> controls) {
    for (const char* control : controls) Tap(control);
  }

  // Runs the first story level up to its first battle.
  battle::BattleManager& NextBattle() {
    flow::Game().StartLevel(10001, 0, 0, false, false, false);
    if (!WaitFor("SetBattlePause")) throw engine::Error("No battle began");
    return *flow::Game().battleManager;
  }
};

}  // namespace test
