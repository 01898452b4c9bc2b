// The steps that bring a record of an older release up to date. Each runs once, when the installed version first
// passes its threshold.
#include <algorithm>

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "core/presenter.h"
#include "engine/clock.h"
#include "engine/random.h"

namespace core {
namespace {

using tables::BattleRegionType;

constexpr int kFirstVersionWithShop = 145;
constexpr int kRetiredAccount = 30008;

// Players who had read an episode's last post before the next episode shipped get that episode now.
void ResumeStory(PlayerController& player, int lastPostID, int specialStep) {
  // The copies are counted before the first trigger runs, so posts that a trigger may add cannot
  // disturb the walk through the list. A post read in two copies triggers the step twice.
  const auto readCopies = std::ranges::count_if(
      player.gameData->PostList, [lastPostID](const PostData& post) { return post.ID == lastPostID && post.isRead; });
  for (int i = 0; i < readCopies; ++i) player.InvokeTrigger(tables::TriggerType::SPECIAL, specialStep);
}

void UnlockLaterRegions(std::vector<BattleRegionType>& regions) {
  // An empty list stays empty instead of receiving only the later regions.
  if (regions.empty()) return;
  if (std::ranges::count(regions, BattleRegionType::Mountain) == 0) regions.push_back(BattleRegionType::Mountain);
  regions.insert(regions.end(), {BattleRegionType::Starlake, BattleRegionType::OhfBlvd, BattleRegionType::Labyrinth});
}

// Walks the list from the last login backwards, each undated post lying a random whole number of
// hours, possibly none, before the one dated just ahead of it. A login at 20:00 with draws of 3, 0
// and 5 gives 17:00, 17:00 and 12:00. Posts that have a date keep it and do not move the running
// time.
void DateUndatedPosts(GameData& record) {
  QDateTime time = record.LastLoginTime;
  for (PostData& post : record.PostList) {
    if (post.TimeStamp != MinDate()) continue;
    time = std::max(MinDate(), time.addSecs(-3600 * engine::RandomInt(0, 9)));
    post.TimeStamp = time;
  }
}

}  // namespace

void PlayerController::CheckVersionUpdate(int versioncode) {
  GameData& record = *gameData;
  const int last = record.LastVersion;
  // True when the update crosses the threshold. Going from 10150 to 10350 passes 10199 and 10299,
  // but neither 10032, already behind, nor 10399, still ahead.
  const auto passes = [=](int threshold) { return last <= threshold && threshold < versioncode; };

  if (passes(10014)) UpdateWeeklyBattle();
  // Records older than version 145 are left out of this restock.
  if (passes(10032) && last >= kFirstVersionWithShop) RestockShop();
  if (passes(10199)) ResumeStory(*this, 102003001, 15);
  if (passes(10299)) {
    // Both lists are extended before the two battle updates, so that these already find the new
    // regions.
    UnlockLaterRegions(record.DailyMissionRegionRandomList);
    UnlockLaterRegions(record.WeeklyMissionRegionList);
    UpdateDailyBattle();
    UpdateWeeklyBattle();
  }
  if (passes(10399)) {
    ResumeStory(*this, 102502001, 25);
    // SetGameMode accepts only listed modes, so without this entry the player could not switch to
    // the default one.
    if (std::ranges::count(record.GameModes, GameMode::Default) == 0) record.GameModes.push_back(GameMode::Default);
    std::erase(record.MessageList, GetMessageByAccount(kRetiredAccount));
  }
  if (passes(10499)) {
    DateUndatedPosts(record);
    isPostDataDirty = true;
    Presenter::Get().ShowPage(UITAG::Newsfeed);
    record.LastADWatch = engine::Now();
    record.ADWatchTimeLimit = GlobalDefine::TimelimitAfterRewarded;
  }
  if (passes(20399)) record.newYearEventData.Reset();
  // Stored after the steps, so that the next call measures from here and repeats none of them.
  record.LastVersion = versioncode;
}

}  // namespace core
