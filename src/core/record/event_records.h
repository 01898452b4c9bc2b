// The player's progress in the five limited-time events: a score or floor, the rewards claimed, the page opened.
#pragma once

#include <QDateTime>
#include <vector>

#include "engine/clock.h"
#include "engine/ordered_map.h"

namespace core {

// Reward level to "paid"; a level without an entry is unclaimed.
using ClaimFlags = engine::OrderedMap<int, bool>;

struct NewYearEventData {
  // A new season starts from nothing, but the hourly gift keeps its clock.
  void Reset() {
    const QDateTime lastGift = LastRedEnvelopeTime;
    *this = NewYearEventData();
    LastRedEnvelopeTime = lastGift;
  }

  int NewYearDamageScore = 0;
  ClaimFlags NewYearRewardGeneralFlag;
  ClaimFlags NewYearRewardVIPFlag;
  bool IsNewYearOpened = false;
  int RedEnvelope = 0;
  QDateTime LastRedEnvelopeTime = engine::Now();
  bool isStoryEnd = false;
};

struct RabbitHuntingEventData {
  int RabbitHuntScore = 0;
  ClaimFlags RabbitHuntRewardGeneralFlag;
  ClaimFlags RabbitHuntRewardVIPFlag;
  bool IsRabbitHuntOpened = false;
};

struct SealEventData {
  int EventScore = 0;
  ClaimFlags EventRewardGeneralFlag;
  ClaimFlags EventRewardVIPFlag;
  bool IsEventUIOpened = false;
};

struct DungeonEventData {
  std::vector<int> CurrentBattleState;  // The skills collected on the floors so far.
  int CurrentStage = 0;
  ClaimFlags DungeonEventRewardGeneralFlag;
  ClaimFlags DungeonEventRewardVIPFlag;
  bool IsDungeonEventOpened = false;
};

struct TreasureHuntEventData {
  std::vector<int> CurrentBattleState;
  int CurrentStage = 0;
  ClaimFlags TreasureHuntEventRewardGeneralFlag;
  ClaimFlags TreasureHuntEventRewardVIPFlag;
  bool IsTreasureHuntEventOpened = false;
};

}  // namespace core
