/*
 * Turns the answer to an encounter into its consequences, as the event's table row gives them.
 * Answering fires the trigger and tells whether there is a result page; resolving builds that
 * page's text and applies the effects in the order of the row. Most effects act at once on the
 * record, its managers or the audience, while a follow-up encounter is only handed back in the
 * result. Each call to resolve applies them anew.
 */
#include "flow/encounter.h"

#include <algorithm>
#include <cstdlib>

#include "core/equipment_manager.h"
#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "engine/format.h"
#include "flow/game_controller.h"
#include "tables/table_manager.h"

namespace flow {
namespace {

using core::Player;
using core::Record;
using tables::EncounterEffectType;
using tables::Tables;

constexpr int kForcedComments = 10;

// A `line` of 0 or less means the page has no gains to show. Otherwise the first two parameters
// must exist, or `at` throws. They lose their sign, so -50 reads as 50.
QString ResultText(int page, int line, const std::vector<int>& parameters) {
  const QString text = Tables().GetBattleEventContentText(page);
  if (line <= 0) return text;
  const QString gains =
      engine::Format(Tables().GetBattleEventContentText(line), std::abs(parameters.at(0)), std::abs(parameters.at(1)));
  return text + "<color=#E94A83>" + gains + "</color>";
}

// False for a check that fails.
bool EncounterEffect(EncounterEffectType type, int parameter, EncounterResult& result) {
  core::LevelData& level = Record().levelData;
  core::Character& hero = Record().playerCharacter;
  // Looked up for every effect, so the audience manager must exist even for one that leaves the
  // audience alone.
  battle::AudienceManager& audience = *Game().audienceManager;
  switch (type) {
    using enum EncounterEffectType;
    case NONE:
    case BATTLE:
    case PATH: break;
    case MONEY: Player().CoinEarnRecord(parameter); break;
    // Never drops below 1, so an encounter cannot kill: 30 HP and -50 leave 1.
    case HEALTH: hero.HP = std::clamp(hero.HP + static_cast<float>(parameter), 1.0f, hero.FinalMAXHP()); break;
    case BUFF: level.AddBattleEventAction(parameter); break;
    case POPULARITY: audience.sensationalPoint += parameter; break;
    case VIEW: audience.AddNewViewer(parameter); break;
    case ITEM: core::ItemBagManager::Get().AddItem(parameter, 1); break;
    case SUBSCRIPTION: Player().SubscribeEarnRecord(parameter); break;
    case END: level.ForceEndBattle = true; break;
    case EVENT: result.NextEventID = parameter; break;
    case BATTLECOMMENT: audience.CastCertainComment(battle::AudienceState{parameter}, kForcedComments); break;
    case EQUIPMENT: core::EquipmentManager::Get().AddNewEquipment(parameter, 1); break;
    case EXTRADECK: level.AddBattleEventRune(parameter); break;
    case CHECKITEM:
      if (parameter != level.ItemTag) return false;
      core::ItemBagManager::Get().AddItem(parameter, -1);
      break;
    case CHECKMONEY:
      // The price is a positive parameter: 200 asks for -200 coins. Only a payment that went
      // through is logged.
      if (!Player().AddCoin(-parameter)) return false;
      Player().LogCoinsSpent("CheckMoney", parameter);
      break;
  }
  return true;
}

}  // namespace

bool AnswerEncounter(int eventID, EncounterOption option) {
  const tables::BattleEventData& row = Tables()._BattleEventTable.at(eventID);
  // The option becomes the last digit: event 123 answered with Right gives 1232.
  Player().InvokeTrigger(tables::TriggerType::BATTLEEVENTOPTION, eventID * 10 + static_cast<int>(option));
  return (option == EncounterOption::Left ? row.ResultPageLeft : row.ResultPageRight) > 0;
}

EncounterResult ResolveEncounter(int eventID, EncounterOption option) {
  const tables::BattleEventData& row = Tables()._BattleEventTable.at(eventID);
  const bool isLeft = option == EncounterOption::Left;
  const auto& effects = isLeft ? row.LeftEffect : row.RightEffect;
  const auto& parameters = isLeft ? row.LeftEffectParameter : row.RightEffectParameter;
  EncounterResult result{.text = isLeft ? ResultText(row.ResultPageLeft, row.LeftResultSub, parameters)
                                        : ResultText(row.ResultPageRight, row.RightResultSub, parameters)};
  // What was not paid for does not happen, the follow-up encounter included.
  for (size_t i = 0; i < effects.size(); ++i) {
    // Effects ahead of the failed check have happened and stay, so a check guards only what
    // follows it in the row. The text and follow-up then come from the left option, whose own
    // failed checks never start another round.
    if (!EncounterEffect(effects[i], parameters[i], result) && !isLeft) {
      return ResolveEncounter(eventID, EncounterOption::Left);
    }
  }
  return result;
}

}  // namespace flow
