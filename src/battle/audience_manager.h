// The simulated audience of one level: how many watch, how excited they are, what they write, donate and whether
// they subscribe. Coins and subscribers go to the level's tallies, which are paid out when the level ends.
#pragma once

#include <deque>
#include <vector>

#include "battle/audience_state.h"
#include "engine/ordered_map.h"
#include "tables/enums.h"

namespace core {
class Character;
}

namespace battle {

class BattleManager;

class AudienceManager {
 public:
  void Init();
  // Binds the battle's eight audience callbacks to this audience, which must outlive the battle's last step.
  void Watch(BattleManager& battle);
  void AddNewViewer(int newViewer) { ViewerCount += newViewer; }
  // The frame step. It also runs while an effect holds the battle still.
  void AudienceUpdate();

  int GetSensationPoint() const { return sensationalPoint; }
  void CalcSensationalPoint(int point, const std::vector<tables::SubscriberType>& tags);
  void ConsumeSensationalPoint(int difficulty);

  // A mood that is already active keeps its running timer.
  void ChangeAudienceState(const AudienceStateStruck& content);
  void RemoveAudienceState(AudienceState state);
  // Ends the moods whose cause has passed.
  void CheckAudienceState(const core::Character& player);
  bool HasState(AudienceState state) const;

  // Queues one comment for each active mood.
  void CastCommentByAudienceState();
  // Replaces the queue by comments of one group, which no mood's end withdraws.
  void CastCertainComment(AudienceState au, int times);

  void CheckDonate(const core::Character& playerCharacter);
  int DonateBound() const;
  void Donate(int Amount);
  // The parting donation and subscribers.
  void CheckLevelEnd(bool isWin);

  std::deque<CommentComponent> commentQueue;  // oldest first; the overlay takes them
  int ViewerCount = 0;
  int sensationalPoint = 50;
  int DonationCount = 0;  // coins donated in this level

 private:
  void CacheCommentGroup();
  void QueueComment(AudienceState group, AudienceState castBy);
  void RemoveUnexsitStateComment(AudienceState state);
  void RunStateTimers(float seconds);

  engine::OrderedMap<int, int> AudienceCommentString;  // a comment group's first id to its last
  std::vector<AudienceStateStruck> audienceStates;     // oldest first, one for a mood at most
  std::deque<int> sensationUIQueue;                    // point changes waiting to be shown
  float updateTime = 0;
  float viewerUpdateTick = 0;
  float sensationUpdateTime = 0;
};

}  // namespace battle
