// A new player's record, installed, with the save flag and the cloud copy in view.
#pragma once

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "core/save_port.h"
#include "support/engine_test.h"
#include "support/inline_tables.h"

namespace core {

// Base of the fixtures for record tests; a derived constructor runs after this one and finds the
// record ready.
class RecordTest : public test::EngineTest {
 protected:
  struct Saves : SavePort {
    void SetSaveFlag() override { flagged = true; }
    void StoreRecord(const QString& record) override { cloud = record; }

    bool flagged = false;
    QString cloud;
  };

  // The record must be in place before Record() is used to fill it.
  RecordTest() {
    Player().gameData = std::make_unique<GameData>();
    Record().InitGameData();
  }

  // Looked up at each call, so it follows a record that is loaded later.
  static Character& Hero() { return Record().playerCharacter; }
  // The rune row must be loaded, or at() throws.
  static CardPtr NewCard(int id, int level = 1) {
    return std::make_shared<ActionCard>(tables::Tables()._PlayerActionCardTable.at(id), level,
                                        tables::CharacterType::Player);
  }

  engine::Wired<Saves> saves;
};

}  // namespace core
