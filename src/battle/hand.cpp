// The player's hand and draw pile.
#include <algorithm>
#include <numeric>
#include <utility>

#include "battle/battle_manager.h"
#include "battle/card_rows.h"
#include "core/player/player_controller.h"
#include "engine/callback.h"
#include "engine/general_function.h"
#include "engine/random.h"
#include "tables/table_manager.h"

namespace battle {
namespace {

// Fills a slot when the draw pile is empty or when ConfuseHand takes a card away.
constexpr int kFillerCard = 9001;
constexpr int kStoryModeCard = 9002;
constexpr std::size_t kPreviewSize = 3;

core::CardPtr NewPlayerCard(int id) {
  return std::make_shared<core::ActionCard>(tables::Tables()._PlayerActionCardTable.at(id), 1,
                                            tables::CharacterType::Player);
}

// The battle plays a copy so that the equipment bonus stays off the player's rune: a level 2 rune
// with a bonus of 1 becomes a level 3 card and remains level 2 itself. The slot is copied too,
// since DestroyRune finds the rune through it.
core::CardPtr BattleCopy(const core::ActionCard& rune) {
  const int level = rune.Level + core::Player().GetAdditionSkillLevelByEquipment(rune.ID);
  auto card = std::make_shared<core::ActionCard>(CardRow(rune), level, rune.Owner);
  card->SupportList = rune.SupportList;
  card->CurrentEquipSlot = rune.CurrentEquipSlot;
  return card;
}

}  // namespace

core::CardPtr BattleManager::DealDummyCard() { return NewPlayerCard(kFillerCard); }

// Cards held over from the last stage keep their places, and draws fill the rest: one held card
// means two draws.
void BattleManager::DealOpeningHand(const Cards& lastStageCard) {
  battleCardPool.clear();
  for (const auto& rune : playerCharacter->CardList) battleCardPool.push_back(BattleCopy(*rune));
  engine::ShuffleList(battleCardPool);

  currentActionCard = lastStageCard;
  for (const auto& held : lastStageCard) {
    // Compared by ID because the pile holds fresh copies, which no held pointer would match. Each
    // copy with that ID goes.
    std::erase_if(battleCardPool, [&](const core::CardPtr& card) { return card->ID == held->ID; });
  }
  while (std::ssize(currentActionCard) < kHandSize) currentActionCard.push_back(DrawCard());
}

void BattleManager::ApplyExtraDeck(const std::vector<int>& runeIDList) {
  // Added behind the pile without a shuffle, so these come up after the cards already in it.
  for (int id : runeIDList) battleCardPool.push_back(NewPlayerCard(id));
}

void BattleManager::ApplyExtremeEasyDeck() {
  battleCardPool.clear();
  currentActionCard = {NewPlayerCard(kStoryModeCard), DealDummyCard(), DealDummyCard()};
}

core::CardPtr BattleManager::DrawCard() {
  // The hand therefore never has an empty slot, however short the pile.
  if (battleCardPool.empty()) return DealDummyCard();
  core::CardPtr card = battleCardPool.front();
  battleCardPool.erase(battleCardPool.begin());
  return card;
}

Cards BattleManager::GetCurrentCardPool() const {
  // The smaller of the two sizes keeps the end iterator inside the pile: two cards left give a
  // preview of two.
  return {battleCardPool.begin(), battleCardPool.begin() + std::min(kPreviewSize, battleCardPool.size())};
}

bool BattleManager::CardUsable(int index) const {
  return index >= 0 && index < std::ssize(currentActionCard) && !IsAllEnemyDead() && !pause;
}

bool BattleManager::isManaEnough(int index) const {
  // The same sum that UseCard takes off: a cost of 3 with a ConsumeExtend of 1 needs 4 mana.
  return playerCharacter->Mana >= currentActionCard.at(index)->Cost() + playerCharacter->ConsumeExtend;
}

void BattleManager::UseCard(int index) {
  // Held by its own pointer, because the slot is overwritten below while the card is still needed.
  const core::CardPtr card = currentActionCard.at(index);
  const auto& skill = SkillRow(*card);
  // Returned before the replacement is drawn, so with an empty pile the same card comes straight
  // back to its slot. Otherwise it waits behind the whole pile.
  if (skill.ConsumeType == tables::ConsumeType::Normal) battleCardPool.push_back(card);
  if (skill.ConsumeType == tables::ConsumeType::Destroy) DestroyRune(*card);
  currentActionCard[index] = DrawCard();

  // Double supports multiply: two of them give four uses.
  int uses = 1;
  for (const auto& support : card->SupportList) {
    if (SupportRow(*support).Type == tables::SupportType::Double) uses *= 2;
  }
  // A card is never without a target: one that names no side goes to the selected enemy.
  const auto side = skill.Target == tables::CharacterType::None ? tables::CharacterType::Enemy : skill.Target;
  // Each use is a queue entry of its own with its targets looked up separately. Nothing is
  // resolved here.
  for (int use = 0; use < uses; ++use) {
    skillQueue.push_back({playerCharacter, PlayerTargets(side), &skill, card->Level, card->SupportList});
  }
  // Paid once, however many uses were queued.
  playerCharacter->Mana -= card->Cost() + playerCharacter->ConsumeExtend;
}

// Only the player's own rune behind this card is lost: not a phone's fixed rune, nor another that holds the slot now.
void BattleManager::DestroyRune(const core::ActionCard& card) {
  const core::CardPtr* equipped = playerCharacter->EquipedRune.find(card.CurrentEquipSlot);
  if (!equipped || (*equipped)->ID != card.ID) return;
  // Copied out of the slot because `equipped` points into EquipedRune, which RemoveRune changes.
  // The battle card cannot serve here: it is a copy and is not in CardPool itself.
  const core::CardPtr rune = *equipped;
  if (std::erase(playerCharacter->CardPool, rune) > 0) playerCharacter->RemoveRune(card.CurrentEquipSlot);
}

void BattleManager::SwitchAutoAttack() {
  isAutoAttack = !isAutoAttack;
  engine::Call(SetAutoCallback, isAutoAttack);
}

// The slots take turns, and a card too dear is waited for.
void BattleManager::AutoPlay() {
  // The index counts cards played, not calls, so a slot that had to wait is tried again next time.
  const int slot = currentAutoIndex % kHandSize;
  if (!isManaEnough(slot)) return;
  UseCard(slot);
  ++currentAutoIndex;
  if (AutoPlayCallback) AutoPlayCallback(slot);
}

// Replaces cards in distinct random slots with fillers. A fraction rounds up, so 1.5 changes two
// slots, and anything above kHandSize changes the whole hand.
void BattleManager::ConfuseHand(float count) {
  std::vector<int> untouched(kHandSize);
  std::iota(untouched.begin(), untouched.end(), 0);
  for (int swapped = 0; swapped < count && !untouched.empty(); ++swapped) {
    const int slot = untouched[engine::RandomInt(0, static_cast<int>(untouched.size()))];
    std::erase(untouched, slot);
    // The displaced card goes to the back of the pile, so it is delayed rather than lost.
    battleCardPool.push_back(std::exchange(currentActionCard[slot], DealDummyCard()));
    updateQueue.push_back({.Type = UpdateType::UpdateCard, .IntParam = slot});
  }
}

}  // namespace battle
