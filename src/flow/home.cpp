// Entering the main scene, and what time does to the game while the player is at home.
#include <algorithm>

#include "core/global_define.h"
#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "flow/game_controller.h"
#include "services/audio_manager.h"

namespace flow {
namespace {

using core::BullyingStep;
using core::Player;
using core::Record;

// One rune of the starter kit: `card` is a key of the player's action card table, `slot` the place
// that EquipRune puts it in.
struct StarterRune {
  int card;
  int slot;
};
constexpr StarterRune kStarterRunes[] = {{1, 605}, {21, 506}, {7, 604}};
constexpr int kStarterItems[] = {50003, 50002, 6};
constexpr int kStarterCoins = 500;
constexpr int kNewPlayerSpecial = 1;

// The story levels that come with the download prompt.
constexpr int kFirstDownloadLevel = 10012;
constexpr int kLastDownloadLevel = 19998;

constexpr int kNewYearCard = 42;
constexpr int kRedEnvelopeSpecial = 37;
constexpr float kStorylineStepSeconds = 10;

void FireSpecial(int id) { Player().InvokeTrigger(tables::TriggerType::SPECIAL, id); }

void PlayMainMusic() { services::AudioManager::Get().ChangeAudio(services::SceneAudio::MainScene); }

// Runs on each home update and compares only the hour of the clock: an envelope sent at 14:50 can
// be followed by one at 15:00, not by one at 14:55.
void SendHourlyRedEnvelope() {
  core::NewYearEventData& event = Record().newYearEventData;
  if (!event.IsNewYearOpened || !event.isStoryEnd || !core::Constants().IsDuringNewYear()) return;
  if (event.LastRedEnvelopeTime.time().hour() == engine::Now().time().hour()) return;
  if (!Record().playerCharacter.GetCardFromPool(kNewYearCard)) return;
  // Stamped before the special fires, so the next frame already stops at the hour test.
  event.LastRedEnvelopeTime = engine::Now();
  Player().InvokeSpecial(kRedEnvelopeSpecial);
}

// The pile-on closes the app tab by tab, up to the blocked account. Returns the step that follows.
BullyingStep TakeStorylineStep(core::GameData& record) {
  // Each case carries out the step that the record stands on and hands back its successor, which
  // AdvanceStoryline stores. Unban falls to the default and returns itself, so the story rests
  // there.
  switch (record.bullyingStep) {
    case BullyingStep::Start: return BullyingStep::Message_1;
    case BullyingStep::Message_1: FireSpecial(3); return BullyingStep::Message_2;
    case BullyingStep::Message_2:
      FireSpecial(4);
      record.isShopClosed = true;
      return BullyingStep::Message_3;
    case BullyingStep::Message_3:
      FireSpecial(5);
      record.isBattleClosed = true;
      return BullyingStep::Message_4;
    case BullyingStep::Message_4:
      FireSpecial(6);
      record.isPostClosed = record.isMessageClosed = true;
      return BullyingStep::Message_5;
    case BullyingStep::Message_5: record.Shutdown = true; return BullyingStep::Ban;
    case BullyingStep::Ban:
      FireSpecial(7);
      HomeScreens::Get().ShowAccountBlock();
      // The blocked account ends the closures: all four tabs reopen in the step that shows the
      // block.
      record.isShopClosed = record.isBattleClosed = record.isMessageClosed = record.isPostClosed = false;
      record.Shutdown = false;
      return BullyingStep::Unban;
    default: return record.bullyingStep;
  }
}

}  // namespace

void GameController::EnterMainScene() {
  // Reading the flag also clears it, so entering the main scene again does not hand out the kit
  // twice.
  const bool needsStarterKit = std::exchange(isNewRecord_, false);
  HomeScreens::Get().InitScene();
  if (needsStarterKit) SetInitData();
  HomeScreens::Get().ShowNewsfeed();
  ShowOpeningPrompt();
  PlayMainMusic();
  Player().CheckVersionUpdate(GetVersionCode());
}

// Needs the new record to be installed already, since everything here goes into the current one.
void GameController::SetInitData() {
  core::Character& hero = Record().playerCharacter;
  for (const auto [id, slot] : kStarterRunes) {
    const auto card = std::make_shared<core::ActionCard>(tables::Tables()._PlayerActionCardTable.at(id), 1,
                                                         tables::CharacterType::Player);
    hero.CardPool.push_back(card);
    hero.EquipRune(slot, card);
    card->SetCardAsRead();
  }
  for (int item : kStarterItems) core::ItemBagManager::Get().AddItem(item, 1);
  FireSpecial(kNewPlayerSpecial);
  Player().AddCoin(kStarterCoins);
  Record().AddRandomCommodity(core::GlobalDefine::ShopInitCapacity);
}

// Shows one prompt at most. While the account block has its turn, a pending download hint keeps
// its flag and waits for a later entry.
void GameController::ShowOpeningPrompt() {
  core::GameData& record = Record();
  const auto needsDownload = [](int tag) { return tag >= kFirstDownloadLevel && tag <= kLastDownloadLevel; };
  if (record.bullyingStep == BullyingStep::Unban) {
    HomeScreens::Get().ShowAccountBlock();
  } else if (std::exchange(isShowDownloadHint, false)) {
    HomeScreens::Get().ShowDownloadHint();
  } else if (!record.isDownloadAsset && std::ranges::any_of(record.BattleTags, needsDownload)) {
    // Remembered in the record, so the same tags do not bring the hint back at the next entry.
    record.isDownloadAsset = true;
    HomeScreens::Get().ShowDownloadHint();
  }
}

void GameController::EnterHome() {
  SaveFlag = true;
  PlayMainMusic();
  Player().DailyLoginCheck();
}

void GameController::UpdateHome() {
  // The write that a flag brings about sets its counter back.
  HomeSaveCounter += engine::DeltaTime();
  HomeCloudSaveCounter += engine::DeltaTime();
  if (HomeSaveCounter >= core::GlobalDefine::HomeSaveTime) SaveFlag = true;
  // The cloud copy is requested at half the pace of the one on the device.
  if (HomeCloudSaveCounter >= 2 * core::GlobalDefine::HomeSaveTime) CloudSaveFlag = true;

  // Catches a game left open past midnight: a last login on the 4th no longer matches a clock on
  // the 5th.
  if (Record().LastLoginTime.date().day() != engine::Now().date().day()) {
    Player().DailyLoginCheck();
    HomeScreens::Get().UpdateTopPage();
  }
  SendHourlyRedEnvelope();
  AdvanceStoryline();
}

// Seven steps lead from Start to Unban, each after more than ten seconds, so the whole story takes
// a little over 70 seconds. The step is kept in the record but the timer is not.
void GameController::AdvanceStoryline() {
  core::GameData& record = Record();
  if (record.bullyingStep == BullyingStep::None) return;
  BullyingTimer += engine::DeltaTime();
  if (BullyingTimer <= kStorylineStepSeconds) return;
  BullyingTimer = 0;
  // The specials fire while the record still holds the old step; the new one is stored afterwards.
  record.bullyingStep = TakeStorylineStep(record);
}

}  // namespace flow
