/*
 * Adds the dungeon's own parts to an event page: the current floor, the start button, the
 * collected buffs and the reset. The floor and the button's caption both derive from the score, so
 * they are recomputed when the page opens and after a reset. Paid rewards are announced here only
 * for coins and subscribers; items, equipment and runes go to the base class.
 */
#include "screens/home/ui_dungeon_event.h"

#include <algorithm>

#include "core/global_define.h"
#include "core/player/player_controller.h"
#include "core/save_port.h"
#include "screens/battle/ui_hashtag_select.h"
#include "services/asset_bundle_loader.h"
#include "ui/popups/text_pop_up.h"
#include "ui/popups/ui_game_info.h"
#include "ui/texts.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::GlobalDefine;
using core::Player;
using tables::EventRewardType;
using tables::Tables;
using ui::UITAG;

constexpr int kTopFloor = 50;
constexpr int kContinueText = 52, kStartText = 322, kFloorText = 323, kResetDoneText = 332;
constexpr int kCoinsText = 184, kShortfallText = 336, kSubscribersText = 337;
constexpr int kBuffHelp = 324, kResetHelp = 326;

// The two events keep their skills in separate records; other types yield an empty list.
std::vector<int> CollectedSkills(EventRewardType type) {
  if (type == EventRewardType::Dungeon) return core::Record().DungeonEventData.CurrentBattleState;
  if (type == EventRewardType::TreasureHunt) return core::Record().TreasureHuntData.CurrentBattleState;
  return {};
}

DungeonBuff BuffOf(int playerSkillID, int quantity) {
  const tables::SkillTableData& skill = Tables()._PlayerSkillTable.at(playerSkillID);
  // Only a buff skill has its battle state looked up, and the first one supplies the icon. Other
  // types use the default picture.
  const QString icon = skill.Type == tables::ActionType::Buff
                           ? Tables()._BattleStateTable.at(skill.BattleState.at(0)).Icon
                           : QStringLiteral("Default");
  return {.BuffIcon = services::LoadBuiltIn(GlobalDefine::BattleStatePath + icon, services::AssetKind::Picture),
          .Quantity = quantity,
          .Title = Tables().GetPlayerSkillContentText(skill.NameID),
          .Content = GlobalDefine::GetSkillDesBySkillForPlayer(playerSkillID, 1)};
}

}  // namespace

TEMPLATE_TYPE(UIDungeonEvent);

void UIDungeonEvent::Show(EventRewardType type) {
  if (Open(type)) UpdateRun();
}

// Both panels are closed on hiding, so they do not reappear with the page.
void UIDungeonEvent::OnDisable() {
  buffList = false;
  ResetPanel = false;
}

void UIDungeonEvent::UpdateRun() {
  // The score counts from 0 and the floors from 1: a score of 0 shows floor 1, 49 shows 50, and 50
  // still shows 50.
  Progress = ui::Text(kFloorText, std::min(Score() + 1, kTopFloor));
  StartButtonText = ui::Text(Score() >= 1 ? kContinueText : kStartText);
}

void UIDungeonEvent::StartLevel() {
  const int tag = Player().GetBattleTagIDByType(tables::LevelType::DUNGEON);
  // Tag 0 stands for no battle to start, so it must not reach the level table.
  if (tag == 0) return;
  ui::Page<UIHashtagSelect>(UITAG::HashtagSelect)
      .ShowWithRegion(Tables()._LevelTable.at(tag).RegionType, tables::LevelType::DUNGEON);
}

// Goes by the event now running, not by the type this page was opened with. The dungeon takes
// precedence, and with neither running nothing opens.
void UIDungeonEvent::OnClickHint() {
  if (core::Constants().IsDuringDungeonEvent()) {
    ShowHelp(EventRewardType::Dungeon);
  } else if (core::Constants().IsDuringTreasureHuntEvent()) {
    ShowHelp(EventRewardType::TreasureHunt);
  }
}

void UIDungeonEvent::OnClickBuffInfo() { ui::ShowGameInfo(kBuffHelp); }
void UIDungeonEvent::OnClickResetInfo() { ui::ShowGameInfo(kResetHelp); }

// Repeated skills merge into one entry with a count: ids 7, 3, 7 give two entries, with quantities
// 2 and 1.
void UIDungeonEvent::OnClickBuffList() {
  engine::OrderedMap<int, int> counts;
  for (int id : CollectedSkills(eventRewardType)) ++counts[id];
  std::vector<DungeonBuff> buffs;
  for (const auto& [id, count] : counts) buffs.push_back(BuffOf(id, count));
  BuffListGrid.Assign(std::move(buffs));
  buffList = true;
}

// The data is reset before the redraw, since UpdateRun reads the score again.
void UIDungeonEvent::ExecuteResetFunction() {
  Player().ResetDugoenEventData();
  core::SavePort::Get().SetSaveFlag();
  ui::ShowNotice(ui::Text(kResetDoneText));
  UpdateRun();
  UpdateUI();
}

core::ItemCounts UIDungeonEvent::GachaItems() const {
  return Player().FiltGachaItemListByEvent(EventTrack::GachaItems());
}

int UIDungeonEvent::ShortfallText(Lane) const { return kShortfallText; }

// Announces the first kind found, so a reward with both coins and subscribers mentions just the
// coins. An empty reward shows nothing.
void UIDungeonEvent::ShowPaid(const core::Reward& reward) {
  if (reward.coin != 0) {
    ui::ShowNotice(ui::Text(kCoinsText, reward.coin));
  } else if (reward.item.id != 0 || reward.equipment.id != 0 || reward.rune.id != 0) {
    EventTrack::ShowPaid(reward);
  } else if (reward.subscribers != 0) {
    ui::ShowNotice(ui::Text(kSubscribersText, reward.subscribers));
  }
}

}  // namespace screens

#include "moc_ui_dungeon_event.cpp"
