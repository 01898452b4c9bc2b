/*
 * Plays by looking, tapping and letting frames run. Repeat is the loop below nearly everything
 * here: it tests an aim, takes one step, runs a short while and throws when patience ends. TapAny
 * makes a single attempt and Tap insists until it succeeds. Play joins the parts: points are
 * spent, the level is started, PlayOn is repeated until the state is Home, and GoHome clears what
 * still covers the feed.
 */
#include "drive/tap_player.h"

#include <algorithm>

#include "bot/tactics.h"
#include "core/player/player_controller.h"
#include "drive/commands.h"
#include "drive/hand.h"
#include "drive/screen_reader.h"
#include "engine/loop.h"
#include "flow/game_controller.h"
#include "screens/battle/battle_ui_card.h"
#include "screens/battle/hashtag_picker.h"
#include "screens/battle/ui_battle_event.h"
#include "screens/battle/ui_hashtag_select.h"
#include "screens/home/ui_stage_select.h"
#include "tables/table_manager.h"
#include "ui/ui_manager.h"

namespace drive {
namespace {

using core::Player;
using core::Record;

constexpr double kSecondsPerStep = 0.4;
// Counted in steps of kSecondsPerStep, so about 2250 steps. Time that a step spends in a Repeat of
// its own is not added.
constexpr double kPatienceSeconds = 900;

// Each list is in the order of preference.
const QStringList kThroughStartUp = {
    "OnClickCancelAndroidLogin", "OnClickLocalSave", "OnConfirmDownLoad", "OnDownloadFail", "CloseSelectPage", "Login"};
const QStringList kThroughLevel = {"NextStep",       "Resume",        "OnPressClose",
                                   "OnClickConfirm", "OnSelectSkill", "OnClickBack"};
const QStringList kWaysOut = {"NextStep",
                              "NoActionFunc",
                              "Close",
                              "CloseInfo",
                              "CloseCredits",
                              "CloseSelectPage",
                              "CloseSelectUI",
                              "CloseSelectHashtagPanel",
                              "OnClickClose",
                              "OnClickCloseInfo",
                              "OnClickCloseReset",
                              "OnClickFilterClose",
                              "OnPressBackButton",
                              "OnClickNews"};

// PushNotification is left out, so that its presence alone does not keep IsAtFeed from being true.
QStringList OpenPages() {
  QStringList pages = ShownPages();
  pages.removeAll("PushNotification");
  return pages;
}

// The match is exact, so one more page on top means that the player is not there yet.
bool IsAtFeed() { return GameStateName() == "Home" && OpenPages() == QStringList{"HomePage", "Newsfeed"}; }

engine::Error Stuck(const QString& aim) {
  return engine::Error("No way " + aim + " in the state " + GameStateName() + "; the pages are " +
                       ShownPages().join(' ') + " and the controls " + ControlNames().join(' '));
}

}  // namespace

bool TapPlayer::TapAny(const QStringList& names, const Wanted& wanted) {
  std::vector<QQuickItem*> items = VisibleItems();
  std::erase_if(
      items, [&](const QQuickItem* item) { return !names.contains(item->objectName()) || (wanted && !wanted(*item)); });
  // Shuffling first and then sorting stably by name keeps the order of preference, but leaves
  // chance to decide between items of one name. With two OnSelectOption items and a NextStep, one
  // of the two options is taken at random, and NextStep only if neither is a control.
  std::ranges::shuffle(items, chance_);
  std::ranges::stable_sort(items, {}, [&](const QQuickItem* item) { return names.indexOf(item->objectName()); });
  // IsControl does many hit tests, so it runs last and stops at the first match. If Reach then
  // finds no point, no other item is tried and the result is false.
  const auto control = std::ranges::find_if(items, IsControl);
  const std::optional<QPointF> point = control == items.end() ? std::nullopt : Reach(*control);
  if (point) Hold(*point, engine::kFrameSeconds);
  return point.has_value();
}

void TapPlayer::Repeat(const QString& aim, const std::function<bool()>& isDone, const std::function<void()>& step) {
  // The aim is tested before the first step, so an aim already met costs no tap and no time.
  for (double waited = 0; !isDone(); waited += kSecondsPerStep) {
    if (waited > kPatienceSeconds || engine::IsQuitting()) throw Stuck(aim);
    step();
    engine::RunSeconds(kSecondsPerStep);
  }
}

// A guide or a notice may come between the player and the control.
void TapPlayer::Tap(const QString& name, const Wanted& wanted) {
  bool tapped = false;
  Repeat(
      "to " + name, [&] { return tapped; },
      [&] {
        // The aim is tested again only after the frames of this step, so the game has had 0.4
        // seconds to react when Tap returns.
        tapped = TapAny({name}, wanted);
        if (!tapped) TapAny({"NextStep"}) || TapAny({"Close"});
      });
}

// Makes at most one tap: the answer to an open encounter first, then whatever leads on outside a
// running battle, then a card. False means that there was nothing to tap just now, which is normal
// while a battle runs.
bool TapPlayer::PlayOn() {
  const flow::GameController& game = flow::Game();
  const auto* encounter = ui::Screens().FindController<screens::UIBattleEvent>(ui::UITAG::BattleEvent);
  // An Answer of 0 counts as not yet given. After that, or while the option cannot be tapped,
  // control falls through to the lines below.
  if (encounter && encounter->IsShow() && encounter->Answer == 0) {
    const auto option = bot::ChooseOption(tables::Tables()._BattleEventTable.at(encounter->BattleEventID));
    if (TapAny({option == flow::EncounterOption::Left ? "OnPressLeftOption" : "OnPressRightOption"})) return true;
  }
  if (game.gamestate != flow::GameState::Battle || game.battleManager->pause) return TapAny(kThroughLevel);
  const std::optional<int> slot = bot::ChooseCard(*game.battleManager);
  // Without a chosen slot nothing is tapped. The cast relies on each item named OnClickCard being
  // a BattleUICard.
  return slot && TapAny({"OnClickCard"}, [&](const QQuickItem& card) {
           return static_cast<const screens::BattleUICard&>(card).index == slot;
         });
}

void TapPlayer::GoHome() {
  Repeat("home", IsAtFeed, [this] {
    const QString state = GameStateName();
    if (state == "Level" || state == "Battle") {
      // Leaving is tried first; where neither control can be tapped, the level is played on until
      // one can.
      TapAny({"QuitBattle", "SetBattlePause"}) || PlayOn();
    } else if (state == "Home") {
      // Some pages are left by going on, such as a choice of runes or a quiz.
      const QStringList others = ControlNames();
      // The test for an empty list also keeps the remainder from dividing by zero.
      TapAny(kWaysOut) || (!others.isEmpty() && TapAny({others[chance_() % others.size()]}));
    } else if (!TapAny(kThroughStartUp) && ControlNames().contains("OnClickRegist")) {
      Type("Robin");
      TapAny({"OnClickRegist"});
    }
  });
}

void TapPlayer::CatchUp() {
  const auto unreadChat = [] {
    return std::ranges::find_if(Record().MessageList, &core::MessageData::IsMessageUnread);
  };
  GoHome();
  Repeat(
      "through the news", [&] { return !Player().IsPostUnread() && unreadChat() == Record().MessageList.end(); },
      [&] {
        if (Player().IsPostUnread()) {
          Tap("OnClickNews");
        } else {
          // Repeat has just found the aim not met, so without an unread post there is an unread
          // chat and the index is valid.
          AnswerChat(static_cast<int>(unreadChat() - Record().MessageList.begin()));
        }
        GoHome();
      });
}

void TapPlayer::AnswerChat(int row) {
  const core::MessagePtr thread = Record().MessageList.at(row);
  Tap("OnClickMessage");
  // Rows count from 0, so row 3 needs four components in view of the reader. If no more can be
  // loaded this returns without an error, and CatchUp looks again on its next round.
  while (ControlNames().count("OnClickMessageComponent") <= row) {
    if (!TapAny({"OnClickReadMore"})) return;
  }
  Run("tap OnClickMessageComponent#" + QString::number(row));
  engine::RunSeconds(kSecondsPerStep);
  Repeat(
      "through the chat", [&] { return thread->CurrentCID == 0 || !OpenPages().contains("Message"); },
      [&] {
        TapAny({"OnSelectOption", "NextStep"});
      });
}

void TapPlayer::ChooseMode(core::GameMode mode) {
  GoHome();
  Tap("OnClickHeroInfo");
  Tap("OnClickSelectIcon");
  const auto& modes = Record().GameModes;
  // The icon is picked by the place of the mode in GameModes: the third mode gives #2. The icons
  // must therefore come in the order of that list, and the mode must be in it.
  Run("tap OnSelectIcon#" + QString::number(std::ranges::find(modes, mode) - modes.begin()));
  Tap("OnConfirmIcon");
}

void TapPlayer::SpendPoints() {
  if (Player().GetTempUnallocated() <= 0) return;
  GoHome();
  Tap("OnClickHeroInfo");
  while (Player().GetTempUnallocated() > 0) {
    // The quick command is tried first; if it fails, Tap waits for the control and clears guides
    // out of the way.
    if (!Run("tap AddBasicPoint")["ok"].toBool()) Tap("AddBasicPoint");
  }
  Tap("OnConfirmLevelUp");
}

void TapPlayer::StartLevel(int level) {
  const tables::LevelTableData& row = tables::Tables()._LevelTable.at(level);
  GoHome();
  Tap("OnClickLiveStream");
  // The filters stay open as the player left them.
  TapAny({"OnClickFilterClose"});
  if (!ui::Page<screens::UIStageSelect>(ui::UITAG::StageSelect).FilterAll) {
    for (const char* control : {"OnClickFilter", "OnClickFilterAll", "OnClickFilterClose"}) Tap(control);
  }
  Tap("OnClickRegion", [&](const QQuickItem& pin) {
    const auto button = pin.property("button").value<screens::RegionButton>();
    return button.region == static_cast<int>(row.RegionType) && button.levelType == static_cast<int>(row.Type);
  });
  // The picker is opened only if the page does not already stand on this level.
  if (ui::Page<screens::UIHashtagSelect>(ui::UITAG::HashtagSelect).BattleTag != level) {
    Tap("ShowSelectBattleTagPanel");
    Tap("OnClickBattleTag",
        [&](const QQuickItem& entry) { return entry.property("choice").value<screens::PickerEntry>().ID == level; });
  }
  Tap("OnClickGo");
  // Tap has already let frames run, so a state that is still Home means that the level did not
  // start.
  if (GameStateName() == "Home") throw Stuck("into the level " + QString::number(level));
}

void TapPlayer::PlayUntil(const std::function<bool()>& isThere) {
  // The result of PlayOn is ignored, since a step without a tap still lets time pass.
  Repeat("through the level", isThere, [this] { PlayOn(); });
}

bool TapPlayer::Play(int level) {
  SpendPoints();
  StartLevel(level);
  // The state can be Home while pages still cover the feed, hence GoHome afterwards.
  PlayUntil([] { return GameStateName() == "Home"; });
  GoHome();
  return Player().IsBattleFinished(level);
}

}  // namespace drive
