// The end of a level: what it brings, the result screen, and the way home.
#include <cmath>

#include "core/daily_quest_manager.h"
#include "core/equipment_manager.h"
#include "core/gallery_manager.h"
#include "core/global_define.h"
#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "engine/format.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "flow/game_controller.h"
#include "platform/analytics.h"
#include "services/audio_manager.h"

namespace flow {
namespace {

using core::Player;
using core::Record;
using tables::DailyQuestType;
using tables::LevelTableData;

// Returns 0 for no photo, which GainBattleReward passes over. The empty check comes first because
// there would be no valid index to draw.
int PickPhoto(const std::vector<int>& photos) {
  return photos.empty() ? 0 : photos[engine::RandomInt(0, int(photos.size()))];
}

// One roll is held against stacked bands. With 0.5, 0.3 and 0.1, a roll of 0.6 is above 0.5 but
// within 0.8 and gives a rare photo, while 0.95 gives none. A band with an empty list also gives
// none; the roll does not move on to the next.
int RandomShareStoryPhotoDrop(const LevelTableData& row) {
  // Starting above zero keeps a band of probability 0 from ever matching.
  const float roll = engine::RandomFloat(0.01f, 1);
  if (roll <= row.NormalProbability) return PickPhoto(row.NormalReward);
  if (roll <= row.NormalProbability + row.RareProbability) return PickPhoto(row.RareReward);
  if (roll <= row.NormalProbability + row.RareProbability + row.SuperRareProbability) {
    return PickPhoto(row.SuperRareReward);
  }
  return 0;
}

// Items, equipment, runes and the photo are handed over at once. Coins and subscribers are only
// noted as earned, so this must run before ShowResult reads the tallies.
void GainBattleReward(const LevelTableData& row, int ShareStoryID) {
  for (int id : row.ConstantItemDrop) core::ItemBagManager::Get().AddItem(id, 1);
  for (int id : row.ConstantEquipmentDrop) core::EquipmentManager::Get().AddNewEquipment(id, 1);
  for (int id : row.ConstantRune) {
    Player().AddToCardPool(std::make_shared<core::ActionCard>(tables::Tables()._PlayerActionCardTable.at(id), 1,
                                                              tables::CharacterType::Player));
  }
  if (ShareStoryID > 0) core::GalleryManager::Get().AddPhoto(ShareStoryID);
  Player().CoinEarnRecord(row.ConstantCoin);
  Player().SubscribeEarnRecord(row.ConstantSubscribe);
}

// The skills collected on the floors of whichever ladder is open.
std::vector<int>* OpenLadderState() {
  // The dungeon goes first if both events are open. The pointer leads into the current record, so
  // it must not be kept beyond that record's life.
  if (core::Constants().IsDuringDungeonEvent()) return &Record().DungeonEventData.CurrentBattleState;
  if (core::Constants().IsDuringTreasureHuntEvent()) return &Record().TreasureHuntData.CurrentBattleState;
  return nullptr;
}

// Both extras are reckoned from the plain tally, not from each other: 95 coins in Hard mode with
// the doubling pay 95 + 95 + 29 = 219.
void PayCoins() {
  const int tally = Player().coinEarnPerBattle;
  Player().AddCoin(tally);
  if (Record().levelData.RewardedAdDoubleCoin) Player().AddCoin(tally);
  if (const int bonus = GameModeBonus(Record().currentMode, tally)) Player().AddCoin(bonus);
}

// Advice on how to get stronger follows one defeat, until the daily check allows it again.
void CheckPopupAfterBattle(bool isWin) {
  // A win returns before the flag is touched. A defeat sets it even if none of the hints below
  // applies.
  if (isWin || std::exchange(Record().IsHintShowed, true)) return;
  if (!core::EquipmentManager::Get().GetEquipmentListByType(tables::EquipmentType::None).empty()) {
    HomeScreens::Get().ShowHint(Hint::BlackSmith);
  } else if (Player().CheckRuneUpgrade()) {
    HomeScreens::Get().ShowHint(Hint::SkillLevelUp);
  } else if (Player().IsEquipmentEmpty()) {
    HomeScreens::Get().ShowHint(Hint::Equipment);
  }
}

}  // namespace

// The single-precision product as it stands, to the nearest whole number, halves to the even one: 30 % of 95 coins is
// 28.5000019 and pays 29, 30 % of 15 is exactly 4.5 and pays 4.
int GameModeBonus(core::GameMode mode, int coins) {
  const float share = mode == core::GameMode::Hard ? 0.3f : mode == core::GameMode::Nightmare ? 0.5f : 0;
  // The product must stay in single precision. In double, 15 times 0.3f comes out slightly above
  // 4.5 and would pay 5 instead of 4.
  const float bonus = float(coins) * share;
  return engine::Truncate(std::nearbyint(bonus));
}

// Every ending calls this before ShowResult, so the tags' earnings are part of the figures shown
// and paid. A tag of 0 or one without a table row is passed over.
void GameController::CheckTagAfterBattle(int itemID, int themeID) {
  for (const tables::ItemTableData* row : {FindTagItem(itemID), FindTagItem(themeID)}) {
    if (!row) continue;
    Player().SubscribeEarnRecord(row->Subscriber);
    Player().CoinEarnRecord(row->Coin);
  }
}

void GameController::ShowWinResult() {
  const LevelTableData& row = LevelRow();
  audienceManager->CheckLevelEnd(true);
  // Drawn once and used twice, so the photo on the result screen is the one added to the gallery.
  const int photo = RandomShareStoryPhotoDrop(row);
  CheckTagAfterBattle(Record().levelData.ItemTag, Record().levelData.ThemeTag);
  GainBattleReward(row, photo);
  ShowResult({.items = row.ConstantItemDrop,
              .equipment = row.ConstantEquipmentDrop,
              .runes = row.ConstantRune,
              .shareStoryID = photo},
             /*finish=*/true);
  services::AudioManager::Get().PlaySE(services::SoundEffect::BattleWin);
}

// Brings none of the level's fixed rewards, but what the battles and the tags earned still counts.
// `dead` is false when the level was told to end early, and true after a defeat or a quit battle.
void GameController::ShowUnfinishedResult(bool dead) {
  CheckTagAfterBattle(Record().levelData.ItemTag, Record().levelData.ThemeTag);
  ShowResult({.Dead = dead}, /*finish=*/false);
}

// Credits the level's subscribers, and adds the figures that every ending has to `result`.
void GameController::ShowResult(LevelResult result, bool finish) {
  core::GameData& record = Record();
  result.coinGain = Player().coinEarnPerBattle;
  result.subscriber = Player().subscriberEarnPerBattle;
  result.doubleCoin = record.levelData.RewardedAdDoubleCoin;
  result.doubleSubscriber = record.levelData.RewardedAdDoubleSubscriber;
  record.AddSubscriber(result.subscriber);
  if (result.doubleSubscriber) record.AddSubscriber(result.subscriber);
  // Read after both credits, so that the total shown includes the doubled share.
  result.finalSubscriber = record.GetSubscriberCountByType(tables::SubscriberType::Total);
  result.PlayerLevel = record.playerCharacter.Level;
  // PayLevel and EndLevel go by these three flags, so they are set before the screen receives its
  // callback.
  isResultOpen_ = true;
  isLevelFinished_ = finish;
  isLevelPaid_ = false;
  LevelScreens::Get().ShowResult(result, Guard([this] { EndLevel(); }));
  LevelScreens::Get().CloseLiveStreaming();
}

// Everything that the result shows but the level-up, which comes with a rune that the player has yet to choose. A kill
// before that keeps the subscribers that earn it, and a later level's end offers both.
void GameController::PayLevel() {
  // The paid mark is set before anything is credited, so a second call pays nothing. Without an
  // open result the mark is left alone.
  if (!isResultOpen_ || std::exchange(isLevelPaid_, true)) return;
  CreditLevel();
  PayCoins();
}

void GameController::CreditLevel() {
  // A fault in the content that a win opens must not strand the player in the level.
  if (isLevelFinished_) engine::Guarded([this] { CreditFinishedLevel(); });
  platform::LogEvent(platform::kEventLevelEnd, {{"level_name", QString::number(Record().levelData.ID)},
                                                {"success", engine::ToText(isLevelFinished_)}});
}

// Closes the result, whether or not PayLevel ran before. If it did, only the level-up, the way
// home and the clean-up remain; if not, the level is credited here too. A second call finds the
// result closed and returns.
void GameController::EndLevel() {
  if (!std::exchange(isResultOpen_, false)) return;
  core::GameData& record = Record();
  const bool unpaid = !std::exchange(isLevelPaid_, true);
  record.CheckLevelUp();
  if (unpaid) CreditLevel();
  LevelScreens::Get().CleanBattleScene();
  LevelScreens::Get().ResetBattleUI();
  HomeScreens::Get().ShowNewsfeed();
  HomeScreens::Get().ShowHomePage();
  if (unpaid) PayCoins();
  SwitchState(GameState::Home);
  // The first level's end shows the guide in place of the advice; the exchange returns the old
  // value while marking the guide as seen.
  if (std::exchange(record.Newbie_BattleEnd, true)) {
    CheckPopupAfterBattle(isLevelFinished_);
  } else {
    HomeScreens::Get().ShowBattleEndGuide();
  }
  record.playerCharacter.resetStageParam();
  record.playerCharacter.ResetParam(true);
  // PrepareBattle hands this list to the next battle, so a leftover hand would turn up in another
  // level.
  cachedLastCardList.clear();
  engine::SetTimeScale(1);
  // Cleared only after the crediting, which reads it through CarriesBattleState to decide whether
  // the ladder keeps its skills.
  IsSaveBattleState = false;
  CloudSaveFlag = true;
}

// Runs guarded: if a step throws, the later ones here are skipped but the level still ends.
void GameController::CreditFinishedLevel() {
  const LevelTableData& row = LevelRow();
  Player().InvokeTrigger(tables::TriggerType::BATTLEOPEN, row.Id);
  Player().InvokeFlexibleBattle();
  Player().InsertFinishedBattleTag(row.Id);

  auto& quests = core::DailyQuestManager::Get();
  quests.UpdateDailyQuestProgress(DailyQuestType::StageClearAll, 0, 0);
  if (row.Type == tables::LevelType::DAILYMISSION)
    quests.UpdateDailyQuestProgress(DailyQuestType::DailyStageClear, 0, 0);
  if (row.Type == tables::LevelType::WEEKLYMISSION) {
    quests.UpdateDailyQuestProgress(DailyQuestType::WeeklyStageClear, 0, 0);
  }
  // Holds one entry per enemy placed, repeats included, so two enemies with the same id count
  // twice. The ids were noted when the battles were prepared, and only a won level gets here.
  for (int id : DefeatedEnemy) {
    quests.UpdateDailyQuestProgress(DailyQuestType::DefeatEnemyByType, id, 1);
    quests.UpdateDailyQuestProgress(DailyQuestType::DefeatSpecyficEnemy, id, 1);
  }

  if (std::vector<int>* carried = CarriesBattleState() ? OpenLadderState() : nullptr) {
    const std::vector<int>& gained = Record().levelData.BattleEventActions;
    // Appends and keeps repeats: a ladder with 3, 5 that gains 5 holds 3, 5, 5.
    carried->insert(carried->end(), gained.begin(), gained.end());
    Player().ClearCurrentDungeonState();
  }
}

}  // namespace flow
