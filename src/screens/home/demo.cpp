/*
 * Turns the developer panel's input into direct changes to the player and the record. A typed code
 * is checked against the trigger table first and the built-in codes second, while a range number
 * refills the feed and the chats from the tables. ShowTools moves both visibility flags together.
 */
#include "screens/home/demo.h"

#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "flow/game_controller.h"
#include "screens/social/ui_newsfeed.h"
#include "ui/ui_manager.h"

namespace screens {
namespace {

using core::Player;
using core::Record;
using tables::Tables;

constexpr int kRuneGachaItem = 2001;
constexpr int kEveryRestockGood = 10;

void RenewDaily() {
  Record().AddRandomCommodity(6);
  Record().AddCertainCommodity(kEveryRestockGood, false);
  Player().UpdateDailyBattle();
}

void GiveEveryItem() {
  for (const auto& [id, row] : Tables()._ItemTable) core::ItemBagManager::Get().AddItem(id, 1);
}

// The handlers are plain function pointers, so they capture nothing and reach the game through the
// global accessors. A code must match its key exactly.
const std::map<QString, void (*)()> kCodes = {
    {"point", [] { Record().playerCharacter.UnallocatedPoint += 10; }},
    {"money", [] { Player().AddCoin(1000); }},
    {"subscriber", [] { Record().AddSubscriber(1000); }},
    {"book", [] { core::ItemBagManager::Get().AddItem(kRuneGachaItem, 10); }},
    {"daily", RenewDaily},
    {"weekly", [] { Player().UpdateWeeklyBattle(); }},
    {"item", GiveEveryItem},
};

// Ranges are `size` ids wide and count from the hundredth; neither end belongs to one.
bool InRange(int id, int range, qint64 size) { return (100 + range) * size < id && id < (101 + range) * size; }

}  // namespace

TEMPLATE_TYPE(Demo);
TEMPLATE_TYPE(DebugInfo);

void Demo::ShowTools(bool shown) {
  resetButton = shown;
  GoldenFingerInput = shown;
}

void Demo::OnClickReset() { flow::Game().ResetGame(); }

// Each table row whose InputString equals the text fires, and a built-in code with the same text
// runs as well.
void Demo::OnClickApply() {
  const QString text = code;
  for (const auto& [id, row] : Tables()._TriggerRefTable) {
    if (row.InputString == text) Player().InvokeTarget(row.triggerType, row.TriggerID);
  }
  if (const auto word = kCodes.find(text); word != kCodes.end()) word->second();
}

void Demo::OnShowPostByRange(int param) {
  Record().PostList.clear();
  Player().isPostDataDirty = true;
  for (const auto& [id, row] : Tables()._PostDataTable) {
    // Replies are left out. With param 2, posts from 102,000,001 to 102,999,999 qualify.
    if (row.PostType != tables::NewsfeedType::REPLY && InRange(id, param, 1'000'000)) Player().InsertPost(id);
  }
  Record().MessageList.clear();
  for (const auto& [id, row] : Tables()._MessageTable) {
    if (!InRange(id, param, 10'000)) continue;
    if (!core::MessageData::LoadMessageFromJson(row.Filename)) {
      // One missing file ends the load here: chats already added stay, and the feed's sort order
      // is left as it was.
      return engine::LogError(
          QString("file not exist, Filename:%1, Trigger by:%2").arg(row.Filename, QString::number(id)));
    }
    const auto chat = std::make_shared<core::MessageData>();
    chat->MessageStart(row.Filename, true);
    Record().MessageList.push_back(chat);
  }
  ui::Page<UINewsfeed>(ui::UITAG::Newsfeed).isForwardSorting = true;
}

}  // namespace screens

#include "moc_demo.cpp"
