// Counts the player's actions toward today's quests, and pays the quests and the two milestones of the day.
#pragma once

#include <vector>

#include "core/record/game_data.h"
#include "engine/singleton.h"

namespace core {

class DailyQuestManager : public engine::Singleton<DailyQuestManager> {
 public:
  const std::vector<DailyQuestStruct>& DailyQuest() const;

  void UpdateDailyQuestProgress(tables::DailyQuestType type, int targetID, int quantity);
  void CompleteDailyMission(int index);
  // What the player is told on being paid.
  static QString ReceivedText(const tables::DailyQuestRewardStruct& reward);
  void GetRewardFromStruct(const tables::DailyQuestRewardStruct& data);
  // Claims milestone 1 or 2. Claiming the second closes the first for the day.
  bool GetDaliyCompleteReward(int stage);
  // Whether some quest waits to be claimed.
  bool CheckIsDailyQuestComplete() const;
};

}  // namespace core
