// Coins, the rune card pool and the gacha items in the bag.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/daily_quest_manager.h"
#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "core/presenter.h"
#include "core/saturating.h"
#include "core/save_port.h"
#include "platform/analytics.h"

namespace core {
namespace {

using tables::DailyQuestType;

constexpr int kFirstTreasureBox = 41;
constexpr int kLastTreasureBox = 44;

void CountForQuests(DailyQuestType type, int quantity = 0) {
  DailyQuestManager::Get().UpdateDailyQuestProgress(type, 0, quantity);
}

std::vector<platform::EventParameter> CoinParameters(int amount, int balance) {
  return {{"ParameterVirtualCurrencyName", "Coin"},
          {"ParameterValue", QString::number(amount)},
          {"custom_current_currency", balance}};
}

}  // namespace

// Earns with a positive value and spends with a negative one. A change that would leave the
// balance below zero or above the int range is refused whole: with 100 coins, -150 gives -50, so
// the method returns false and touches neither balance, quests nor save flag. Callers that sell
// something must test the result before handing it over.
bool PlayerController::AddCoin(int value) {
  // The sum is taken in 64 bits, because an int could overflow before the range test sees it.
  const std::int64_t sum = std::int64_t{gameData->Coin} + value;
  if (sum < 0 || sum > std::numeric_limits<int>::max()) return false;
  gameData->Coin = static_cast<int>(sum);
  Presenter::Get().UpdateCoinInfo();
  SavePort::Get().SetSaveFlag();
  // Only earnings are logged here. A purchase is logged by LogCoinsSpent, which needs the item's
  // name. A value of zero counts for neither quest.
  if (value > 0) {
    platform::LogEvent(platform::kEventEarnVirtualCurrency, CoinParameters(value, gameData->Coin));
    CountForQuests(DailyQuestType::CoinEarn, value);
  } else if (value < 0) {
    // The quest counts spending as a positive amount. The negation cannot overflow: the lowest int
    // added to even the fullest balance gives -1, which was refused above.
    CountForQuests(DailyQuestType::CoinCost, -value);
  }
  return true;
}

void PlayerController::LogCoinsSpent(const QString& itemName, int price) const {
  // The balance reported is the one in the record now, so this has to be called after the price is
  // taken.
  auto parameters = CoinParameters(price, gameData->Coin);
  parameters.insert(parameters.begin(), {"ParameterItemName", itemName});
  platform::LogEvent(platform::kEventSpendVirtualCurrency, parameters);
}

void PlayerController::ResetBattleEarnRecord() { coinEarnPerBattle = subscriberEarnPerBattle = 0; }

// Only the running level's tally changes here; the balance in the record does not. The sum
// saturates, so a very long level cannot wrap it round.
void PlayerController::CoinEarnRecord(int amount) { coinEarnPerBattle = SaturatingSum(coinEarnPerBattle, amount); }

void PlayerController::SubscribeEarnRecord(int amount) {
  subscriberEarnPerBattle = SaturatingSum(subscriberEarnPerBattle, amount);
}

void PlayerController::AddToCardPool(const CardPtr& ac) {
  std::vector<CardPtr>& pool = gameData->playerCharacter.CardPool;
  bool isKnown = false;
  for (const CardPtr& card : pool) {
    if (card->ID != ac->ID) continue;
    card->Count = SaturatingSum(card->Count, ac->Count);
    isKnown = true;
  }
  // Only a card whose ID the pool lacks is added and counts as a new skill. More copies of a known
  // card just raise its Count.
  if (!isKnown) {
    pool.push_back(ac);
    CountForQuests(DailyQuestType::LearnNewSkill);
  }
  SavePort::Get().SetSaveFlag();
}

bool PlayerController::UpgradeCard(const CardPtr& ac) {
  const tables::ActionCardTableData* row = ac->ACTableDataCache();
  if (!row) return false;  // A saved card can outlive its row.
  // Kept in a variable before the level rises, so that the amount paid and the amount logged are
  // the same.
  const int price = ac->GetPrice();
  // The level test comes first because AddCoin takes the coins as soon as it succeeds. Past this
  // line the upgrade is paid and nothing below may refuse it.
  if (!ac->IsLevelUpAvaliable() || !AddCoin(-price)) return false;
  // The copies are taken off before the level goes up, so LevelUpCount is asked at the level being
  // left.
  ac->AddCount(-ac->LevelUpCount());
  ac->AddLevel(1);
  LogCoinsSpent("UpgradeCard", price);
  CountForQuests(DailyQuestType::SkillUpgrade);
  const tables::RuneSkillType colour = row->RuneSkillType;
  // One upgrade can count twice, once as any upgrade and once for its colour. Runes of other
  // colours count only for the general quest.
  if (colour == tables::RuneSkillType::Yellow) CountForQuests(DailyQuestType::YellowSkillUpgrade);
  if (colour == tables::RuneSkillType::Blue) CountForQuests(DailyQuestType::BlueSkillUpgrade);
  if (colour == tables::RuneSkillType::Purple) CountForQuests(DailyQuestType::PurpleSkillUpgrade);
  return true;
}

bool PlayerController::CheckRuneUpgrade() const {
  return std::ranges::any_of(gameData->playerCharacter.CardPool, &ActionCard::IsLevelUpAvaliable);
}

bool PlayerController::IsCardDeckUnread() const {
  return std::ranges::any_of(gameData->playerCharacter.CardPool, &ActionCard::IsNew);
}

void PlayerController::SetCardPoolRead() {
  for (const CardPtr& card : gameData->playerCharacter.CardPool) card->SetCardAsRead();
}

ItemCounts PlayerController::GetGachaItemList(tables::ItemFunctionType type) const {
  ItemCounts items;
  for (const auto& [id, count] : gameData->ItemBag) {
    if (tables::Tables()._ItemTable.at(id).FunctionType == type) items[id] = count;
  }
  return items;
}

ItemCounts PlayerController::FiltGachaItemListByEvent(const ItemCounts& normalGachaList) const {
  ItemCounts boxes;
  // Outside the event the result is empty, even if the bag still holds treasure boxes.
  if (!Constants().IsDuringTreasureHuntEvent()) return boxes;
  for (const auto& [id, count] : normalGachaList) {
    // Both ends belong to the range, so the ids 41, 42, 43 and 44 pass.
    if (id >= kFirstTreasureBox && id <= kLastTreasureBox) boxes[id] = count;
  }
  return boxes;
}

// True once the clock has gone past the stored time, and that shows the dot.
bool PlayerController::IsStorePageRead() const { return engine::Now() > gameData->RewardedADTimer; }

}  // namespace core
