/*
 * Brings the running game into the state that the trials measure, and steps it on from there.
 * LaunchLongGame fills the record and rewrites the row of one level while the game waits at the
 * login page. LogIn then leads to the home state, and OpenLevelSetup and StartCrowdedLevel go on
 * to the rewritten level, so LaunchLongGame has to come first. Waiting for a state or for a time
 * goes through PlayUntil, which steps the game one frame at a time.
 */
#include "long_game.h"

#include "app/application.h"
#include "bench/stopwatch.h"
#include "core/equipment_manager.h"
#include "core/player/player_controller.h"
#include "engine/view/window.h"
#include "flow/game_controller.h"
#include "screens/battle/ui_hashtag_select.h"
#include "ui/ui_manager.h"

namespace bench {
namespace {

using core::Record;
using flow::GameState;
using tables::Tables;

constexpr int kCrowdedLevel = 10019, kFourEnemies = 1001902;
// At 60 frames to a second of game time this draws four pictures a second; the other frames are
// only computed.
constexpr int kFramesPerDraw = 15;
constexpr size_t kPosts = 300, kChatLines = 5000;
constexpr int kChatPartner = 10002;

void FillSocialPages() {
  // Goes round the table again until the list is full, so posts repeat when there are fewer rows.
  // At least one row must not be a reply, or the loop never ends.
  while (Record().PostList.size() < kPosts) {
    for (const auto& [id, row] : Tables()._PostDataTable) {
      if (row.PostType == tables::NewsfeedType::REPLY || Record().PostList.size() == kPosts) continue;
      core::PostData& post = Record().PostList.emplace_back(row);
      // The post is already in the list here, so the first one added to an empty list is a minute
      // old and the 300th is five hours old.
      post.TimeStamp = engine::Now().addSecs(-60 * std::ssize(Record().PostList));
      post.isRead = true;
    }
  }
  for (const auto& [account, row] : Tables()._AccountProfileTable) {
    const auto thread = std::make_shared<core::MessageData>();
    thread->AcccountID = account;
    thread->HistoryMessage.emplace_back(core::MessageFrameType::LIKE, account);
    // The thread of kChatPartner is built below, and the player has none with itself.
    if (account != kChatPartner && account != tables::kPlayerAccount) core::Player().MakeNewMessageTop(thread);
  }
  const auto thread = std::make_shared<core::MessageData>();
  thread->AcccountID = kChatPartner;
  const auto& lines = Tables()._MessageContentTable;
  for (size_t i = 0; i < kChatLines; ++i) {
    thread->HistoryMessage.emplace_back(core::MessageFrameType::NORMAL, i % 3 ? kChatPartner : tables::kPlayerAccount,
                                        lines.begin()[i % lines.size()].first);
  }
  core::Player().MakeNewMessageTop(thread);
  for (const auto& [id, row] : Tables()._StoryTable) core::Player().AddStoryData(id);
  for (const auto& [id, row] : Tables()._ShareStoryTable) Record().PhotoList.push_back(id);
  for (const auto& [id, row] : Tables()._PushNotificationTable) {
    Record().PushNotificationList.push_back(std::make_shared<core::NotificationData>(id));
  }
}

void FillBags() {
  for (const auto& [id, row] : Tables()._ItemTable) Record().ItemBag[id] = 3;
  for (const auto& [id, row] : Tables()._EquipmentTable) core::EquipmentManager::Get().AddNewEquipment(id, 1);
  for (const auto& [id, row] : Tables()._PlayerActionCardTable) {
    core::Player().AddToCardPool(std::make_shared<core::ActionCard>(row, 1, tables::CharacterType::Player));
  }
}

}  // namespace

void PlayUntil(const std::function<bool()>& isDone) {
  for (int frame = 0; !isDone(); ++frame) {
    // The condition is tested before a frame is stepped, so one that already holds costs nothing.
    if (frame == 10 * 60 * 60) throw engine::Error("The trial is stuck");
    engine::RunFrames(1);
    if (frame % kFramesPerDraw == 0) DrawFrame(view::Window::Get());
  }
}

void Play(double seconds) {
  // The end is fixed once, when the lambda is made; after that only the game's clock counts.
  PlayUntil([end = engine::GameTime() + seconds] { return engine::GameTime() >= end; });
}

void LaunchLongGame() {
  app::Application::Launch();
  engine::RunFrames(1);
  PlayUntil([] { return flow::Game().gamestate == GameState::SceneLogin; });
  core::GameData& record = Record();
  for (bool* seen :
       {&record.Newbie_Audience, &record.Newbie_BattleEnd, &record.Newbie_FirstBattle, &record.Newbie_FirstTouch,
        &record.Newbie_Item, &record.Newbie_Map, &record.Newbie_Mission, &record.Newbie_Rating, &record.Newbie_Rune,
        &record.Newbie_Rune_Support, &record.Newbie_SkillQueue})
    *seen = true;
  record.isDownloadAsset = true;
  record.PlayerName = "Robin";
  record.SubscriberTypeDic = {{tables::SubscriberType::Normal, 3000}, {tables::SubscriberType::Fan, 1000}};
  record.playerCharacter.MaxHp = 100'000;
  FillSocialPages();
  FillBags();

  // This changes the loaded table itself, for the rest of the process. The number of stages stays
  // as it was.
  auto& level = Tables()._LevelTable.at(kCrowdedLevel);
  for (auto& stage : level.Battle) stage = {kFourEnemies};
  for (auto& stage : level.BattleEvent) stage.clear();
  Play(0.5);
}

void LogIn() {
  flow::Game().SwitchState(GameState::LoadMainScene);
  PlayUntil([] { return flow::Game().gamestate == GameState::Home; });
  Play(0.5);
}

void OpenLevelSetup() {
  // The level has to be among the open ones; emplace_back returns the tag it has just added, which
  // then finds the row.
  const auto& level = Tables()._LevelTable.at(Record().BattleTags.emplace_back(kCrowdedLevel));
  ui::Page<screens::UIHashtagSelect>(core::UITAG::HashtagSelect).ShowWithRegion(level.RegionType, level.Type);
}

void StartCrowdedLevel() {
  ui::Screens().PopAllFromUIStack();
  flow::Game().StartLevel(kCrowdedLevel, 0, 0, false, false, false);
}

}  // namespace bench
