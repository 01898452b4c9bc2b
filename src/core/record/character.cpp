// A combatant's attributes, HP and battle states.
#include "core/record/character.h"

#include "core/global_define.h"
#include "engine/numbers.h"

namespace core {
namespace {

using Effect = tables::BattleStateEffectType;

constexpr int kStartingHp = 60;
constexpr int kStartingAttribute = 3;

// The attribute that a state raises at each of its holder's actions.
BasicParameterType RaisedBy(Effect type) {
  switch (type) {
    case Effect::AttackBuff: return BasicParameterType::ATK;
    case Effect::DefenceBuff: return BasicParameterType::DEF;
    case Effect::INTBuff: return BasicParameterType::INT;
    case Effect::LUKBuff: return BasicParameterType::LUK;
    case Effect::CHRBuff: return BasicParameterType::CHR;
    case Effect::HUMBuff: return BasicParameterType::HUM;
    case Effect::MAXHPBuff: return BasicParameterType::MAXHP;
    case Effect::ExtraConsume: return BasicParameterType::CONSUME;
    default: return BasicParameterType::None;
  }
}

}  // namespace

void CharacterBasic::InitNewCharacter() {
  ResetBasicAttribute(0);
  Level = 1;
  BattleTicks = 0;
  BattleID = 1;
  AccumulateTicks = 1;
  plusTicks = 0;
}

// The level counts in full, so level 1 already carries one increment: Hp 50 with IncHp 10 gives 60
// at level 1 and 80 at level 3. INT, LUK, CHR and HUM are left as they were.
void CharacterBasic::InitEnemy(const tables::EnemyTableData& row, int level) {
  Level = level;
  MaxHp = row.Hp + level * row.IncHp;
  HP = static_cast<float>(MaxHp);
  ATK = row.Atk + level * row.IncAtk;
  DEF = row.Def + level * row.IncDef;
  BattleTicks = row.BattleTicks;
}

void CharacterBasic::ResetBasicAttribute(int resetPoint) {
  UnallocatedPoint = resetPoint;
  HP = MaxHp = kStartingHp;
  ATK = DEF = INT = LUK = CHR = HUM = kStartingAttribute;
}

void CharacterBasic::AddBasicAttribute(BasicParameterType type, int amount) {
  if (UnallocatedPoint < 1) return;
  switch (type) {
    case BasicParameterType::ATK: ATK += amount; break;
    case BasicParameterType::DEF: DEF += amount; break;
    case BasicParameterType::INT: INT += amount; break;
    case BasicParameterType::LUK: LUK += amount; break;
    case BasicParameterType::CHR: CHR += amount; break;
    case BasicParameterType::HUM: HUM += amount; break;
    // Each point buys MAXHPUpRatio units of maximum HP, while the cost below stays at amount.
    // Current HP does not rise with it.
    case BasicParameterType::MAXHP: MaxHp += amount * GlobalDefine::MAXHPUpRatio; break;
    // Returning here skips the deduction, so a type that cannot be bought costs no points.
    default: return;
  }
  UnallocatedPoint -= amount;
}

// The cap includes battle, equipment and stage bonuses. HP that stands above it, as after a bonus
// has gone, drops to the cap even on a heal of 0.
void Character::HealHp(float value) { HP = std::min(HP + static_cast<float>(engine::Truncate(value)), FinalMAXHP()); }

// Fractions of damage are dropped: 7.9 against 5 HP gives -2, which becomes 0, or 1 when a
// Perseverance state is held.
void Character::DamageHp(float value) {
  HP -= static_cast<float>(engine::Truncate(value));
  if (HP > 0) return;
  const BattleStatePtr lastStand = GetBattleStateByType(Effect::Perseverance);
  HP = lastStand ? 1 : 0;
  // Each rescue spends one use, and the state leaves the list with its last one. This erases from
  // battleState, so a loop over that list must not call DamageHp on the same combatant.
  if (lastStand && --lastStand->CastTimes <= 0) std::erase(battleState, lastStand);
}

// Clears what ApplyBuff has added, which would otherwise pile up: an attack buff worth 5, applied
// twice without a reset, stands at 10. Stage bonuses and the states themselves stay.
void Character::ResetParam(bool isResetShield) {
  if (isResetShield) block = 0;
  plusTicks = 0;
  ConsumeExtend = 0;
  attackExtend = defendExtend = intExtend = lukExtend = chrExtend = humExtend = MAXHPExtend = 0;
}

void Character::ResetSpecificParam(BasicParameterType type) {
  if (type == BasicParameterType::MAXHP) MAXHPExtend = 0;
}

void Character::AddExtend(BasicParameterType type, float value) {
  switch (type) {
    case BasicParameterType::ATK: attackExtend += value; break;
    case BasicParameterType::DEF: defendExtend += value; break;
    case BasicParameterType::INT: intExtend += value; break;
    case BasicParameterType::LUK: lukExtend += value; break;
    case BasicParameterType::CHR: chrExtend += value; break;
    case BasicParameterType::HUM: humExtend += value; break;
    case BasicParameterType::MAXHP: MAXHPExtend += value; break;
    // ConsumeExtend is an int, so each addition loses its own fraction: 1.6 added twice gives 2,
    // not 3.
    case BasicParameterType::CONSUME: ConsumeExtend += engine::Truncate(value); break;
    case BasicParameterType::None: break;
  }
}

// The stats of stage item and theme add up, but the later one's pull on the audience replaces the earlier one's.
void Character::AddStageTempParam(const tables::ItemTableData& item) {
  attackStageExtend += static_cast<float>(item.attackStageExtend);
  defendStageExtend += static_cast<float>(item.defendStageExtend);
  intStageExtend += static_cast<float>(item.intStageExtend);
  lukStageExtend += static_cast<float>(item.lukStageExtend);
  chrStageExtend += static_cast<float>(item.chrStageExtend);
  humStageExtend += static_cast<float>(item.humStageExtend);
  MAXStageHPExtend += static_cast<float>(item.MAXStageHPExtend);
  normalSubscriberExtend = item.NormalSubscriberExtend;
  antiSubscriberExtend = item.AntiSubscriberExtend;
  donaterSubscriberExtend = item.DonaterSubscriberExtend;
  entertainSubscriberExtend = item.EntertainSubscriberExtend;
  fanSubscriberExtend = item.FanSubscriberExtend;
  foodieSubscriberExtend = item.FoodieSubscriberExtend;
  knowledgeSubscriberExtend = item.KnowledgeSubscriberExtend;
  techSubscriberExtend = item.TechSubscriberExtend;
}

// AddStageTempParam adds to the stats, so without this call the bonuses of an earlier stage stay
// in the sum. It also wipes what AddSubscriberExtend has counted, as both use the same fields.
void Character::resetStageParam() {
  attackStageExtend = defendStageExtend = intStageExtend = lukStageExtend = 0;
  chrStageExtend = humStageExtend = MAXStageHPExtend = 0;
  normalSubscriberExtend = antiSubscriberExtend = donaterSubscriberExtend = entertainSubscriberExtend = 0;
  fanSubscriberExtend = foodieSubscriberExtend = knowledgeSubscriberExtend = techSubscriberExtend = 0;
}

// Counts added before AddStageTempParam are lost, because that method overwrites these fields.
// Total has no field of its own and is ignored.
void Character::AddSubscriberExtend(tables::SubscriberType type, int count) {
  switch (type) {
    using enum tables::SubscriberType;
    case Anti: antiSubscriberExtend += count; break;
    case Tech: techSubscriberExtend += count; break;
    case Enterain: entertainSubscriberExtend += count; break;
    case Knowledge: knowledgeSubscriberExtend += count; break;
    case Fan: fanSubscriberExtend += count; break;
    case Donater: donaterSubscriberExtend += count; break;
    case Foodie: foodieSubscriberExtend += count; break;
    case Normal: normalSubscriberExtend += count; break;
    case Total: break;
  }
}

void Character::AddBattleState(int id, int level) {
  const auto& row = tables::Tables()._BattleStateTable.at(id);

  // Water and fire put each other out, and neither stays.
  if (row.EffectType == Effect::Humid || row.EffectType == Effect::Burning) {
    const Effect opposite = row.EffectType == Effect::Humid ? Effect::Burning : Effect::Humid;
    // The opposite state is only set to zero, so lookups by type still find it until it is erased.
    // The new state is not created at all.
    if (CheckBattleStateByType(opposite)) return SetAllSpecifyStateAsZero(opposite);
  }
  if (row.ExistType == tables::BattleStateExistType::Unique)
    std::erase(battleState, GetBattleStateByType(row.EffectType));

  auto state = std::make_shared<BattleStateData>(row, level);
  const int amount = engine::Truncate(state->Effect);
  switch (row.EffectType) {
    case Effect::Dodge:
    case Effect::Threaten:
    case Effect::Humid:
    case Effect::Chaos:
    case Effect::Blurry: state->TickTime += amount; break;
    case Effect::Perseverance: state->CastTimes += amount; break;
    case Effect::ExtraConsume: ConsumeExtend = amount; break;
    case Effect::MAXHPBuff: {
      // Keeps the share of health, which must be measured before the maximum moves: with no other
      // bonus, 30 of 60 HP and an amount of 20 become 40 of 80. FinalMAXHP is at least 1, so the
      // division cannot be by zero.
      const float health = std::min(HP / FinalMAXHP(), 1.0f);
      MAXHPExtend = static_cast<float>(amount);
      HP = static_cast<float>(engine::RoundToEven(health * FinalMAXHP()));
      break;
    }
    default: break;
  }
  battleState.push_back(std::move(state));
}

// An attribute buff's last use still counts: with CastTimes at 1 its value is added first, then
// the count reaches 0 and the state goes.
void Character::ApplyBuff() {
  bool isSurchargeOver = false;
  const auto isUsedUp = [](const BattleStatePtr& state) { return state->ExpiresByUses() && state->CastTimes <= 0; };
  for (const BattleStatePtr& state : battleState) {
    const BasicParameterType raised = RaisedBy(state->EffectType());
    if (raised != BasicParameterType::None) AddExtend(raised, StateValue(*state));
    --state->CastTimes;
    if (raised == BasicParameterType::CONSUME && isUsedUp(state)) isSurchargeOver = true;
  }
  // Erasing waits until the loop has ended, since it would invalidate the loop's iterators.
  std::erase_if(battleState, isUsedUp);
  // Erasing a state does not undo the surcharge it added, so that is cleared here.
  if (isSurchargeOver) ConsumeExtend = 0;
}

float Character::StateValue(const BattleStateData& state) const {
  return state.Effect + GlobalDefine::CalcBattleStateAtrribute(*state.BSTableDataCache, *this);
}

// Gives the oldest match, even one whose counters are already zero, or null when there is none.
BattleStatePtr Character::GetBattleStateByType(Effect type) const {
  const auto state = std::ranges::find(battleState, type, &BattleStateData::EffectType);
  return state != battleState.end() ? *state : nullptr;
}

// Leaves the list's length alone, so it can run while battleState is being walked. ApplyBuff later
// erases those that expire by uses.
void Character::SetAllSpecifyStateAsZero(Effect type) {
  for (const BattleStatePtr& state : battleState) {
    if (state->EffectType() == type) state->TickTime = state->CastTimes = 0;
  }
}

std::vector<BattleStatePtr> Character::GetNonrepeativeState() const {
  std::vector<BattleStatePtr> firsts;
  for (const BattleStatePtr& state : battleState) {
    // The comparison is by identity: of Dodge, AttackBuff, Dodge, the first two are kept.
    if (GetBattleStateByType(state->EffectType()) == state) firsts.push_back(state);
  }
  return firsts;
}

}  // namespace core
