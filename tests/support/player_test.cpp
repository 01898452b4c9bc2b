/*
 * Keeps a popup's content and callbacks so that a test can answer it later, and starts a new
 * player record once the tables are loaded.
 */
#include "support/player_test.h"

namespace test {

void RecordedScreens::AskQuestion(const QString& text, engine::Callback yes, engine::Callback no) {
  texts << text;
  answerYes = std::move(yes);
  answerNo = std::move(no);
}

void RecordedScreens::ShowRewards(const std::vector<core::RewardLine>& lines, engine::Callback afterClose) {
  rewards = lines;
  closeRewards = std::move(afterClose);
}

PlayerTest::PlayerTest() { UseTables({}); }

void PlayerTest::UseTables(const InlineTables& tables) {
  InlineTables all = {{"PhoneEquipment", {"1,4,5,0,0,5,6,0,0,6,4,0,0,6,5,0,0"}}, {"Commodity", {"Id=10"}}};
  // The test's rows follow the defaults, so its own row with Id 10 takes the place of good 10.
  all.insert(all.end(), tables.begin(), tables.end());
  LoadTables(all);
  core::Player().gameData = std::make_unique<core::GameData>();
  core::Record().InitGameData();
}

}  // namespace test
