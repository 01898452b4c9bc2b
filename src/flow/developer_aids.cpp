/*
 * Fills the current record with demo content through the same managers that the game uses, and
 * reads the stored high score. Nothing is cleared first: what the record already holds stays, and
 * the demo content is added to it.
 */
#include "core/equipment_manager.h"
#include "core/gallery_manager.h"
#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "engine/preferences.h"
#include "flow/game_controller.h"

namespace flow {
namespace {

using core::GameMode;
using core::Player;
using tables::Tables;

constexpr int kDemoSlots[] = {605, 506, 604};
constexpr int kNewPlayerSpecial = 1;
constexpr int kFirstDemoLevel = 90001;
constexpr int kDemoLevels = 48;
constexpr int kDemoItems[] = {50001, 50002, 50003, 50004, 50005, 50006, 1, 2, 3, 2001};
constexpr int kDemoEquipment[] = {1, 2};
constexpr int kDemoPhoto = 101;

// Adds a card for each table row behind those already in the pool, then equips the first three of
// the pool: card 0 goes to slot 605, card 1 to 506 and card 2 to 604. A pool of fewer than three
// makes `at` throw.
void GiveEveryRune(core::Character& hero) {
  for (const auto& [id, row] : Tables()._PlayerActionCardTable) {
    hero.CardPool.push_back(std::make_shared<core::ActionCard>(row, 1, tables::CharacterType::Player));
  }
  for (size_t i = 0; i < std::size(kDemoSlots); ++i) hero.EquipedRune[kDemoSlots[i]] = hero.CardPool.at(i);
  for (const core::CardPtr& card : hero.CardPool) card->AddCount(100);
}

}  // namespace

void GameController::SetDemoData() {
  core::GameData& record = core::Record();
  core::ItemBagManager& bag = core::ItemBagManager::Get();
  core::EquipmentManager& inventory = core::EquipmentManager::Get();

  GiveEveryRune(record.playerCharacter);
  Player().InvokeTrigger(tables::TriggerType::SPECIAL, kNewPlayerSpecial);
  // Tags run from 90001 to 90048.
  for (int i = 0; i < kDemoLevels; ++i) Player().InsertBattleTag(kFirstDemoLevel + i);
  for (const int id : kDemoItems) bag.AddItem(id, 1);
  for (const int id : kDemoEquipment) inventory.AddNewEquipment(id, 1);

  Player().AddCoin(500);
  record.AddSubscriber(39);
  record.CheckLevelUp();
  record.AddRandomCommodity(6);
  Player().AddCoin(10000);

  for (const auto& [id, row] : Tables()._EquipmentTable) inventory.AddNewEquipment(id, 1);
  // An item listed in `kDemoItems` that also has a table row is added here a second time.
  for (const auto& [id, row] : Tables()._ItemTable) bag.AddItem(id, 1);
  for (const GameMode mode :
       {GameMode::Automatic, GameMode::Easy, GameMode::Hard, GameMode::Nightmare, GameMode::Story}) {
    // A mode that the record already has is not listed twice.
    if (std::ranges::count(record.GameModes, mode) == 0) record.GameModes.push_back(mode);
  }
  core::GalleryManager::Get().AddPhoto(kDemoPhoto);
}

// Missing or non-numeric text counts as 0.
int GameController::GetHighScore() { return engine::Prefs().GetString("HighScore").toInt(); }

}  // namespace flow
