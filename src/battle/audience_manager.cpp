/*
 * Keeps one excitement score and lets it steer the moods, the comments and the chance of a
 * donation. `Watch` binds the methods to a battle, which changes the score through its skills and
 * clock and asks for donations. `AudienceUpdate` runs on frame time: it casts comments, ends timed
 * moods and feeds score changes to the view one by one. Removing a mood also withdraws the waiting
 * comments it wrote. `Init` has to come before comments are cast, as it fills the comment groups
 * from the tables.
 */
#include "battle/audience_manager.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "battle/battle_manager.h"
#include "battle/battle_view.h"
#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "engine/clock.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "tables/table_manager.h"

namespace battle {
namespace {

using engine::RandomInt;
using engine::Truncate;

constexpr int kFirstViewerAccount = 40001;
constexpr int kLastViewerAccount = 40599;
constexpr int kFallbackComment = 101;
constexpr float kMoodSeconds = 10;
constexpr int kTicksPerComment = 10;
constexpr std::size_t kMaxWaitingComments = 10;
constexpr float kSecondsPerShownChange = 0.5f;

AudienceStateStruck Timed(AudienceState state) { return {state, true, kMoodSeconds}; }

// The added 1 lets the last account be drawn too, as the upper bound is left out.
int RandomViewer() { return RandomInt(kFirstViewerAccount, kLastViewerAccount + 1); }

// A negative count is raised to 0 first, because a negative base with a fractional exponent gives
// no number. With 100 viewers and an exponent of 0.3 the result is 3.98, cut to 3.
int ViewersToThePower(int viewers, double exponent) { return Truncate(std::pow(std::max(viewers, 0), exponent)); }

}  // namespace

void AudienceManager::Init() {
  const auto& record = core::Record();
  // The score starts at 50 plus up to 50 for the entertainment share: a share of 0.5 gives 25 + 50
  // = 75.
  sensationalPoint = Truncate(record.PercentageOfEntertain() * 50) + 50;
  DonationCount = 0;
  // Even a player without subscribers starts with 30 viewers; 300 subscribers make it 40.
  ViewerCount = record.GetSubscriberCountByType(tables::SubscriberType::Total) / 30 + 30;
  commentQueue.clear();
  CacheCommentGroup();
}

void AudienceManager::Watch(BattleManager& battle) {
  battle.ConsumeSensationalPointCallback = std::bind_front(&AudienceManager::ConsumeSensationalPoint, this);
  battle.ChangeAudienceStateCallback = std::bind_front(&AudienceManager::ChangeAudienceState, this);
  battle.CheckAudienceStateCallback = std::bind_front(&AudienceManager::CheckAudienceState, this);
  battle.CastCommentCallBack = std::bind_front(&AudienceManager::CastCommentByAudienceState, this);
  battle.CastCertainCommentCallBack = std::bind_front(&AudienceManager::CastCertainComment, this);
  battle.TranslateSensation = std::bind_front(&AudienceManager::CalcSensationalPoint, this);
  battle.GetCurrentSensation = std::bind_front(&AudienceManager::GetSensationPoint, this);
  battle.CheckDonate = std::bind_front(&AudienceManager::CheckDonate, this);
}

void AudienceManager::AudienceUpdate() {
  const float seconds = engine::DeltaTime();
  const float secondPerTick = core::GlobalDefine::SecondPerTick;
  updateTime += seconds;
  const int ticks = Truncate(updateTime / secondPerTick);
  // The rest of a tick is carried over, so no time is lost between frames. With ticks of 0.1 s, a
  // frame of 0.25 s gives 2 ticks and keeps 0.05 s.
  updateTime -= ticks * secondPerTick;

  viewerUpdateTick += ticks;
  // While more than 10 comments wait, the tick count keeps growing, so the next comments are cast
  // as soon as the queue has shrunk.
  if (viewerUpdateTick >= kTicksPerComment && commentQueue.size() <= kMaxWaitingComments) {
    CastCommentByAudienceState();
    viewerUpdateTick = 0;
  }
  RunStateTimers(seconds);

  sensationUpdateTime -= seconds;
  // The timer runs on below zero while nothing waits, so a change after a pause is shown at once
  // and the ones behind it follow at half-second steps.
  if (sensationUpdateTime <= 0 && !sensationUIQueue.empty()) {
    const int change = sensationUIQueue.front();
    sensationUIQueue.pop_front();
    BattleView::Get().CreateSensationPointChange(change);
    sensationUpdateTime = kSecondsPerShownChange;
  }
}

void AudienceManager::CalcSensationalPoint(int point, const std::vector<tables::SubscriberType>& /*tags*/) {
  sensationalPoint = std::clamp(sensationalPoint + point, 0, 100);
  // The view gets the change as it was asked for, not as it was clamped: 95 plus 20 leaves the
  // score at 100 and shows 20.
  sensationUIQueue.push_back(point);
  if (sensationalPoint >= 70) ChangeAudienceState(Timed(AudienceState::Exellent));
  if (sensationalPoint <= 30) ChangeAudienceState(Timed(AudienceState::Boring));
}

void AudienceManager::ConsumeSensationalPoint(int difficulty) {
  // Harder levels tire the audience faster, and fans slow this down. Difficulty 3 with a fan share
  // of 0.2 gives 11 * 0.8 = 8.8, so 9 points are lost; an exact half goes to the even number, so
  // 4.5 becomes 4.
  const int decay = engine::RoundToEven((2 * difficulty + 5) * (1 - core::Record().PercentageOfFan()));
  sensationalPoint = std::max(sensationalPoint - decay, 0);
  sensationUIQueue.push_back(-decay);
  ChangeAudienceState(Timed(AudienceState::Normal));
}

bool AudienceManager::HasState(AudienceState state) const {
  return std::ranges::find(audienceStates, state, &AudienceStateStruck::state) != audienceStates.end();
}

void AudienceManager::ChangeAudienceState(const AudienceStateStruck& content) {
  if (HasState(content.state)) return;
  // Boring and Exellent exclude each other: the new one drives out the old one together with its
  // waiting comments.
  if (content.state == AudienceState::Boring) RemoveAudienceState(AudienceState::Exellent);
  if (content.state == AudienceState::Exellent) RemoveAudienceState(AudienceState::Boring);
  audienceStates.push_back(content);
}

void AudienceManager::RemoveAudienceState(AudienceState state) {
  const auto removed = std::erase_if(audienceStates, [state](const auto& mood) { return mood.state == state; });
  if (removed > 0) RemoveUnexsitStateComment(state);
}

void AudienceManager::RemoveUnexsitStateComment(AudienceState state) {
  std::erase_if(commentQueue, [state](const CommentComponent& comment) { return comment.state == state; });
}

void AudienceManager::CheckAudienceState(const core::Character& player) {
  if (sensationalPoint < 80) RemoveAudienceState(AudienceState::Exellent);
  if (sensationalPoint > 20) RemoveAudienceState(AudienceState::Boring);
  // Agonal is set without a running timer, so it lasts until this check finds the player
  // recovered.
  if (!IsAgonal(player)) RemoveAudienceState(AudienceState::Agonal);
}

void AudienceManager::RunStateTimers(float seconds) {
  // Goes backwards by index because `RemoveAudienceState` erases from this vector; the moods still
  // to be visited keep their places.
  for (auto i = audienceStates.size(); i-- > 0;) {
    auto& mood = audienceStates[i];
    if (mood.isTime) mood.counter -= seconds;
    if (mood.counter <= 0) RemoveAudienceState(mood.state);
  }
}

void AudienceManager::CacheCommentGroup() {
  for (const auto& [id, row] : tables::Tables()._BattleCommentContentTable) {
    // The first id of a group is its hundred plus 1, which is also the value of the mood: id 812
    // belongs to group 801. The highest id seen becomes the end of the group, so ids missing
    // inside a group could still be drawn.
    int& last = AudienceCommentString[id / 100 * 100 + 1];
    last = std::max(last, id);
  }
}

void AudienceManager::CastCommentByAudienceState() {
  // A silent audience falls back to Normal, so the loop below has at least one mood to write for.
  if (audienceStates.empty()) ChangeAudienceState(Timed(AudienceState::Normal));
  for (const auto& mood : audienceStates) QueueComment(mood.state, mood.state);
}

// Waiting comments are dropped even when `times` is 0.
void AudienceManager::CastCertainComment(AudienceState au, int times) {
  commentQueue.clear();
  for (int i = 0; i < times; ++i) QueueComment(au, AudienceState::Default);
}

void AudienceManager::QueueComment(AudienceState group, AudienceState castBy) {
  const int first = static_cast<int>(group);
  const int* last = AudienceCommentString.find(first);
  // Draws from the first to the last id of the group, both included. A group without rows in the
  // table uses the fallback comment.
  const int id = last ? RandomInt(first, *last + 1) : kFallbackComment;
  const bool flies = core::Record().playerCharacter.GetHasAbility(tables::EquipmentAbility::BulletComment);
  const int viewer = RandomViewer();
  commentQueue.push_back({tables::Tables().GetAccountText(viewer), tables::Tables().GetBattleCommentContentText(id),
                          flies ? CommentFireType::BulletComment : CommentFireType::CommentObject, castBy, viewer});
}

// The cap on coins for this level. Without a current level it is 100; a player at or below the
// strength meant for the level gets the viewer count, and a stronger one a tenth of an experience
// bound from the tables.
int AudienceManager::DonateBound() const {
  const auto& record = core::Record();
  const auto* level = record.levelData.ID == 0 ? nullptr : record.levelData.LevelDataCache();
  if (!level) return 100;
  const int meantForLevel =
      (level->BasicLevel == 0 ? 1 : level->BasicLevel) * core::GlobalDefine::PlayerLevelPerBattleLevel;
  if (record.playerCharacter.Level <= meantForLevel) return ViewerCount;
  return tables::Tables().GetNextLevelEXPBound(meantForLevel) / 10;
}

void AudienceManager::CheckDonate(const core::Character& playerCharacter) {
  if (DonationCount >= DonateBound()) return;
  const int luck = Truncate(playerCharacter.FinalLUK()) / core::GlobalDefine::InfluenceLuckProbability;
  // Luck lowers the roll, and the donation comes when the roll is below the score. At a score of
  // 60 and no luck, rolls 0 to 59 succeed; with a luck of 10, rolls 0 to 69 do. At a score of 0
  // nobody donates.
  if (std::clamp(RandomInt(0, 100) - luck, 0, 100) >= sensationalPoint) return;

  // The division by 5 is done in whole numbers first: 104 viewers count as 20, and a donater share
  // of 0.5 makes that 30 coins.
  Donate(Truncate((core::Record().PercentageOfDonater() + 1) * (ViewerCount / 5)));
  const int room = core::Record().NewSubscriberBound() - core::Player().subscriberEarnPerBattle;
  core::Player().SubscribeEarnRecord(std::min(ViewersToThePower(ViewerCount, 0.2), room));
}

void AudienceManager::Donate(int Amount) {
  const int room = DonateBound() - DonationCount;
  if (room <= 0) return;
  // The cap comes before the cut for anti-fans: 50 coins with room for 30 and a share of 0.1
  // become 30 - 3 = 27.
  Amount = std::min(Amount, room);
  Amount -= Truncate(core::Record().PercentageOfAnti() * Amount);
  DonationCount += Amount;
  core::Player().CoinEarnRecord(Amount);
  BattleView::Get().PlayDonatePrefab(tables::Tables().GetAccountText(RandomViewer()), Amount);
}

void AudienceManager::CheckLevelEnd(bool isWin) {
  const int impressed = ViewersToThePower(ViewerCount, 0.3);
  Donate(isWin ? ViewerCount / 5 : impressed);

  const int bound = core::Record().NewSubscriberBound();
  const int earned = core::Player().subscriberEarnPerBattle;
  int gain = 0;
  if (!isWin) {
    // A defeat fills up to a ninth of the bound: with a bound of 90 and 4 already earned, 6 more
    // are gained. A beginner whose gain is 9 or less gets a random 5 to 9 instead.
    gain = std::max(bound / 9 - earned, 0);
    const bool isBeginner = core::Record().playerCharacter.Level <= 4;
    if (gain <= 9 && isBeginner) gain = RandomInt(5, 10);
  } else if (earned + impressed > bound) {
    // Close to the bound, a win gives just what is left: with a bound of 90 and 88 earned, 2.
    gain = bound - earned;
  } else if (earned < bound / 3) {
    // A win lifts a low tally to a third of the bound and adds 1 to 9: with a bound of 90 and 10
    // earned, the gain is 20 plus the random part.
    gain = bound / 3 - earned + RandomInt(1, 10);
  } else {
    gain = impressed;
  }
  core::Player().SubscribeEarnRecord(gain);
}

}  // namespace battle
