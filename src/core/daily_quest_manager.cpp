/*
 * Turns reported actions into progress on the quests in the player's record, and pays for quests
 * and milestones that are reached. Other code reports an action with a type, a target and a
 * quantity, and each quest of that type decides how much it gains. Claiming a quest pays it, marks
 * it complete and raises the day's count, which in turn opens the two milestones. All state lives
 * in the record; the manager keeps none.
 */
#include "core/daily_quest_manager.h"

#include <algorithm>

#include "core/equipment_manager.h"
#include "core/global_define.h"
#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "core/presenter.h"
#include "core/saturating.h"
#include "engine/format.h"

namespace core {
namespace {

using tables::DailyQuestRewardType;
using tables::DailyQuestType;
using tables::Tables;

constexpr int kReceivedText = 12;
// A format text that takes the number of coins, unlike the one above, which is followed by a name.
constexpr int kReceivedCoinsText = 184;

// What an action of the quest's own type adds to it.
int Gain(const tables::DailyQuestTableData& quest, int targetID, int quantity) {
  using enum DailyQuestType;
  // The first types count events, so one report adds 1 even with a quantity of 0, as the
  // blacksmith sends it. The others add the quantity, some only when the target matches the
  // quest's own.
  switch (quest.Type) {
    case DailyStageClear:
    case WeeklyStageClear:
    case StageClearAll:
    case EnhanceEquipSuccess:
    case EnhanceWithEquip:
    case LearnNewSkill:
    case SkillUpgrade:
    case YellowSkillUpgrade:
    case BlueSkillUpgrade:
    case PurpleSkillUpgrade:
    case ShareStory: return 1;
    case CoinCost:
    case CoinEarn: return quantity;
    case EnhanceWithOre:
    case GatherEquipment: return targetID == quest.EquipmentTargetID ? quantity : 0;
    case CostItem: return targetID == quest.ItemTargetID ? quantity : 0;
    case DefeatEnemyByType: return GlobalDefine::CheckEnemyTypeFit(quest.EnemyTargetType, targetID) ? quantity : 0;
    case DefeatSpecyficEnemy: return targetID == quest.EnemyTargetID ? quantity : 0;
    default: return 0;
  }
}

// Progress equal to the requirement is enough. A quest without a table row can't be claimed, and
// the check for it comes before the row is read.
bool IsClaimable(const DailyQuestStruct& quest) {
  return !quest.IsComplete && quest.Data() && quest.Progress >= quest.Data()->LevelCompleteRequirement.at(quest.Level);
}

}  // namespace

const std::vector<DailyQuestStruct>& DailyQuestManager::DailyQuest() const { return Record().DailyQuestList; }

void DailyQuestManager::UpdateDailyQuestProgress(DailyQuestType type, int targetID, int quantity) {
  for (DailyQuestStruct& quest : Record().DailyQuestList) {
    if (!quest.Data() || quest.Data()->Type != type) continue;
    // The sum stops at its limit instead of overflowing. Progress goes on counting after a quest
    // is complete.
    quest.Progress = SaturatingSum(quest.Progress, Gain(*quest.Data(), targetID, quantity));
  }
}

void DailyQuestManager::CompleteDailyMission(int index) {
  DailyQuestStruct& quest = Record().DailyQuestList.at(index);
  // Stops a second payment, since a complete quest is no longer claimable. An index outside the
  // list throws in at() before this.
  if (!IsClaimable(quest)) return;
  const tables::DailyQuestRewardStruct& reward = quest.Data()->Reward.at(quest.Level);
  // Ore paid here comes back through AddEquipment into UpdateDailyQuestProgress, and can move
  // gathering quests forward.
  GetRewardFromStruct(reward);
  quest.IsComplete = true;
  ++Record().DailyQuestCompleteTimes;
  Presenter::Get().ShowText(ReceivedText(reward));
}

// Only the coin text states the quantity; items and equipment are named without it. Other types
// give an empty text.
QString DailyQuestManager::ReceivedText(const tables::DailyQuestRewardStruct& reward) {
  const tables::TableManager& tables = Tables();
  switch (reward.Type) {
    case DailyQuestRewardType::Coin:
      return engine::Format(tables.GetLocaliztionText(kReceivedCoinsText), reward.Quantity);
    case DailyQuestRewardType::Item:
      return tables.GetLocaliztionText(kReceivedText) +
             tables.GetItemContentText(tables._ItemTable.at(reward.TargetID).NameID);
    case DailyQuestRewardType::Equipment:
      return tables.GetLocaliztionText(kReceivedText) +
             tables.GetEquipmentContentText(tables._EquipmentTable.at(reward.TargetID).NameID);
    default: return {};
  }
}

// A type other than these three pays nothing.
void DailyQuestManager::GetRewardFromStruct(const tables::DailyQuestRewardStruct& data) {
  if (data.Type == DailyQuestRewardType::Coin) Player().AddCoin(data.Quantity);
  if (data.Type == DailyQuestRewardType::Item) ItemBagManager::Get().AddItem(data.TargetID, data.Quantity);
  if (data.Type == DailyQuestRewardType::Equipment)
    EquipmentManager::Get().AddNewEquipment(data.TargetID, data.Quantity);
}

bool DailyQuestManager::GetDaliyCompleteReward(int stage) {
  GameData& record = Record();
  // The progress holds the highest stage claimed, so a stage at or below it is refused.
  if ((stage != 1 && stage != 2) || record.DailyCompleteRewardProgress >= stage) return false;
  const int goal = stage == 1 ? GlobalDefine::DailyQuestFirstGoal : GlobalDefine::DailyQuestSecondGoal;
  if (record.DailyQuestCompleteTimes < goal) return false;
  const auto& reward = stage == 1 ? record.DailyCompleteRewad.first : record.DailyCompleteRewad.second;
  // A milestone without a reward is still marked as claimed and returns true.
  if (reward) GetRewardFromStruct(*reward);
  record.DailyCompleteRewardProgress = stage;
  return true;
}

bool DailyQuestManager::CheckIsDailyQuestComplete() const { return std::ranges::any_of(DailyQuest(), IsClaimable); }

}  // namespace core
