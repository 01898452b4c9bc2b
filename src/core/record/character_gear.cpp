// What the hero carries: the worn equipment, and the rune board of the phone.
#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "core/presenter.h"
#include "core/record/character.h"
#include "core/save_port.h"

namespace core {
namespace {

using tables::EquipmentType;
using tables::RuneType;
using tables::Tables;

constexpr int kDefaultPhone = 1;
constexpr int kPhoneChangeQuestion = 312;

bool BringsRuneBoard(const PlayerEquipment& piece) {
  return piece.data() && piece.data()->EquipmentAbility == tables::EquipmentAbility::SwitchPhone;
}

// Call this only after BringsRuneBoard has returned true, since data() is not checked for null
// here.
int PhoneOf(const PlayerEquipment& piece) { return piece.data()->AbilityParam.toInt(); }

const auto& SlotsOf(const Character& hero) {
  return Tables()._PhoneEquipmentTable.at(hero.GetExtendPhoneEquipment()).SlotData;
}

// An owned rune leaves its supports behind. A phone's fixed rune keeps them: it comes off once it is in the deck.
void LeaveSlot(const Character& hero, const CardPtr& card) {
  card->CurrentEquipSlot = ActionCard::kNoSlot;
  // The test is by identity. A fixed rune is made anew by EquipPhoneFixRune, so it does not count
  // as owned even if the pool has a card with the same id.
  if (std::ranges::count(hero.CardPool, card) > 0) card->CleanSupportList();
}

// A piece starts at level 0 and then gives only its base: AdditionalATK 10 with LevelATK 2 gives
// 10 at level 0 and 16 at level 3.
int BonusOf(const tables::EquipmentTableData& row, int level, BasicParameterType type) {
  switch (type) {
    case BasicParameterType::ATK: return row.AdditionalATK + row.LevelATK * level;
    case BasicParameterType::DEF: return row.AdditionalDEF + row.LevelDEF * level;
    case BasicParameterType::INT: return row.AdditionalINT + row.LevelINT * level;
    case BasicParameterType::LUK: return row.AdditionalLUK + row.LevelLUK * level;
    case BasicParameterType::CHR: return row.AdditionalCHR + row.LevelCHR * level;
    case BasicParameterType::HUM: return row.AdditionalHUM + row.LevelHUM * level;
    case BasicParameterType::MAXHP: return row.AdditionalMAXHP + row.LevelHp * level;
    default: return 0;
  }
}

}  // namespace

// The request is kept as an index and ConfirmEquip reads the inventory again, so the inventory's
// order must not change while the question is open. A piece whose phone is already in use keeps
// the runes and asks nothing.
void Character::Equip(EquipmentType type, int index, engine::Callback RenewCallback) {
  const PlayerEquipment& piece = *Record().EquipmentInvetory.at(index);
  tempEquipmentType = type;
  tempIndex = index;
  callback = std::move(RenewCallback);
  if (!BringsRuneBoard(piece) || PhoneOf(piece) == GetExtendPhoneEquipment()) return ConfirmEquip();
  Presenter::Get().AskQuestion(
      Tables().GetLocaliztionText(kPhoneChangeQuestion), [this] { EquipNewPhone(); }, [this] { ResetTempParam(); });
}

void Character::ConfirmEquip() {
  if (!IsEquipPending()) return;
  // Shares the piece with the inventory instead of copying it, so a change of its level shows in
  // both.
  EquipmentDic[tempEquipmentType] = Record().EquipmentInvetory.at(tempIndex);
  FinishChange();
}

void Character::EquipNewPhone() {
  if (!IsEquipPending()) return;
  // The runes' slot tags belong to the old board, so they come off before the new phone is worn.
  RemoveAllRune();
  ConfirmEquip();
}

void Character::Disarm(EquipmentType type, engine::Callback RenewCallback) {
  tempEquipmentType = type;
  callback = std::move(RenewCallback);
  const EquipmentPtr* worn = EquipmentDic.find(type);
  if (!worn || !BringsRuneBoard(**worn)) return ConfirmDisarm();
  Presenter::Get().AskQuestion(
      Tables().GetLocaliztionText(kPhoneChangeQuestion), [this] { ConfirmDisarm(); }, [this] { ResetTempParam(); });
}

void Character::ConfirmDisarm() {
  if (tempEquipmentType == EquipmentType::None) return;
  TakeOff(tempEquipmentType);
  FinishChange();
}

void Character::TakeOff(EquipmentType type) {
  const EquipmentPtr* worn = EquipmentDic.find(type);
  if (!worn) return;
  // This is tested before the erase, which destroys the entry that worn points to.
  if (BringsRuneBoard(**worn)) RemoveAllRune();
  EquipmentDic.erase(type);
  SavePort::Get().SetSaveFlag();
}

void Character::ResetTempParam() {
  tempEquipmentType = EquipmentType::None;
  tempIndex = -1;
  callback = {};
}

void Character::FinishChange() {
  // The callback is moved out and the pending change cleared before the call, so the callback can
  // start another change without having it wiped.
  const engine::Callback done = std::move(callback);
  ResetTempParam();
  SavePort::Get().SetSaveFlag();
  engine::Call(done);
}

int Character::GetEquipmentExtend(BasicParameterType type) const {
  int bonus = 0;
  for (const auto& [slot, piece] : EquipmentDic) {
    if (const auto* row = piece->data()) bonus += BonusOf(*row, piece->level, type);
  }
  return bonus;
}

std::vector<tables::EquipmentAbility> Character::GetCurrentAbility() const {
  std::vector<tables::EquipmentAbility> abilities;
  for (const auto& [slot, piece] : EquipmentDic) {
    if (const auto* row = piece->data()) abilities.push_back(row->EquipmentAbility);
  }
  return abilities;
}

bool Character::GetHasAbility(tables::EquipmentAbility ability) const {
  return std::ranges::count(GetCurrentAbility(), ability) > 0;
}

int Character::GetExtendPhoneEquipment() const {
  for (const auto& [slot, piece] : EquipmentDic) {
    if (BringsRuneBoard(*piece)) return PhoneOf(*piece);
  }
  return kDefaultPhone;
}

// Choosing the rune that the slot already holds takes it off, and a rune worn elsewhere first
// leaves its old slot. selectRune must not be null.
void Character::EquipRune(int slotIndex, CardPtr selectRune) {
  const auto holds = [&](int slot) { return EquipedRune.contains(slot) && EquipedRune.at(slot) == selectRune; };
  if (holds(slotIndex)) return RemoveRune(slotIndex);
  if (holds(selectRune->CurrentEquipSlot)) RemoveRune(selectRune->CurrentEquipSlot);

  // LoadCharacterData rebuilds the board from CurrentEquipSlot, so no other owned card may go on
  // claiming this slot.
  for (const CardPtr& card : CardPool) {
    if (card->CurrentEquipSlot == slotIndex) card->CurrentEquipSlot = ActionCard::kNoSlot;
  }
  // A free slot gets a null entry here, hence the test below; it is filled before the method ends.
  CardPtr& held = EquipedRune[slotIndex];
  if (held) LeaveSlot(*this, held);
  held = std::move(selectRune);
  held->CurrentEquipSlot = slotIndex;
  SavePort::Get().SetSaveFlag();
}

void Character::RemoveRune(int slotIndex) {
  const CardPtr* held = EquipedRune.find(slotIndex);
  if (!held) return;
  LeaveSlot(*this, *held);
  EquipedRune.erase(slotIndex);
  SavePort::Get().SetSaveFlag();
}

void Character::RemoveAllRune() {
  while (!EquipedRune.empty()) RemoveRune(EquipedRune.begin()->first);
}

bool Character::CheckRuneRemovable(int slotIndex) const { return !SlotsOf(*this).at(slotIndex).has_value(); }

// The cards made here are not in CardPool, so LoadCharacterData does not restore them. An owned
// rune in such a slot is pushed out.
void Character::EquipPhoneFixRune() {
  for (const auto& [slot, fixed] : SlotsOf(*this)) {
    if (!fixed) continue;
    const auto& row = Tables()._PlayerActionCardTable.at(fixed->CardID);
    EquipRune(slot, std::make_shared<ActionCard>(row, fixed->Level, tables::CharacterType::Player));
  }
}

// Run this while the same phone is still worn, because the slots to clear are read from the phone
// in use.
void Character::RemovePhoneFixRune() {
  for (const auto& [slot, fixed] : SlotsOf(*this)) {
    if (fixed) RemoveRune(slot);
  }
}

void Character::ApplyRuneEffect() {
  for (const auto& [slot, card] : EquipedRune) {
    // Starting from an empty list keeps repeated calls from adding the same support twice.
    card->CleanSupportList();
    if (card->Type() != RuneType::Skill) continue;
    for (const auto& [otherSlot, other] : EquipedRune) {
      if (GlobalDefine::DistanceOfRune(slot, otherSlot) == 1 && other->Type() == RuneType::Support)
        card->AddSupport(other);
    }
  }
}

// The deck shares its cards with the board, so a fixed rune taken off later stays in the deck with
// its supports. Support runes are left out and come along only in the lists of the skills beside
// them.
void Character::UpdateCardList() {
  CardList.clear();
  for (const auto& [slot, card] : EquipedRune) {
    if (card->Type() == RuneType::Skill) CardList.push_back(card);
  }
}

CardPtr Character::GetCardFromPool(int id) const {
  const auto card = std::ranges::find(CardPool, id, &ActionCard::ID);
  return card != CardPool.end() ? *card : nullptr;
}

void Character::LoadCharacterData() {
  for (const CardPtr& card : CardPool) {
    const int slot = card->CurrentEquipSlot;
    // When two owned cards name the same slot, the first in the pool gets it.
    if (slot != ActionCard::kNoSlot && !EquipedRune.contains(slot)) EquipedRune[slot] = card;
  }
  const std::vector<EquipmentPtr>& inventory = Record().EquipmentInvetory;
  for (auto& entry : EquipmentDic) {
    EquipmentPtr& worn = entry.second;
    // Once a match by id and level is found, the worn entry points to the inventory's own object.
    // Without a match the loaded piece stays.
    const auto held = std::ranges::find_if(
        inventory, [&](const EquipmentPtr& piece) { return piece->id == worn->id && piece->level == worn->level; });
    if (held != inventory.end()) worn = *held;
  }
}

}  // namespace core
