/*
 * Plays levels frame by frame, with no page on a display. Pages answers what the game asks at
 * once, while Stage keeps the callback that a page would call on closing in `next`, and Play runs
 * it at the start of a later frame. PlayThrough takes the open levels of a kind one after the
 * other, Overcome repeats a level and puts practice in between, and Play prepares, steps the game
 * until it is back home and lets CatchUp deal with posts and chats. The outcome reaches Play
 * through `won` in Stage.
 */
#include "bot/bot.h"

#include <algorithm>
#include <utility>

#include "bot/loadout.h"
#include "bot/tactics.h"
#include "core/global_define.h"
#include "core/item_bag_manager.h"
#include "core/player/player_controller.h"
#include "core/player/reward.h"
#include "engine/clock.h"
#include "engine/format.h"
#include "engine/loop.h"
#include "engine/random.h"
#include "flow/encounter.h"
#include "flow/game_controller.h"
#include "tables/table_manager.h"

namespace bot {
namespace {

using core::Player;
using core::Record;
using flow::EncounterOption;
using flow::Game;
using flow::GameState;
using tables::LevelType;
using tables::Tables;

constexpr int kMostTries = 20;
// An hour of game time for a level. CatchUp uses the same number to limit its steps, some of which
// take a whole second.
constexpr int kMostFrames = 60 * 3600;
constexpr int kFramesPerDecision = 24;  // a thumb is no quicker
constexpr int kSecondsAtHome = 90;

template <class T>
const T& AnyOf(const std::vector<T>& list) {
  // The list must not be empty.
  return list[engine::RandomInt(0, static_cast<int>(list.size()))];
}

bool ReadAPost() {
  const auto post = std::ranges::find(Record().PostList, false, &core::PostData::isRead);
  if (post == Record().PostList.end()) return false;
  post->isRead = true;
  // The flag alone would leave out what follows from reading a post. That may bring new posts, so
  // CatchUp asks again until none is unread.
  Player().InvokeTrigger(tables::TriggerType::POST, post->ID);
  return true;
}

bool AnswerAChat() {
  // Walks over a copy, because an answer may add or move threads and so invalidate the iterators
  // of the list itself.
  for (const core::MessagePtr& thread : std::vector(Record().MessageList)) {
    thread->SetRead();
    const auto options = thread->GetOptions();
    if (options.empty()) continue;
    thread->SelectOption(AnyOf(options));
    return true;
  }
  return false;
}

int EnemyLevel(int level) {
  const tables::LevelTableData& row = Tables()._LevelTable.at(level);
  // Only the first battle of the first stage counts, and it must exist. A level of 10 whose first
  // battle has 5 gives 15.
  return row.BasicLevel + Tables()._BattleTable.at(row.Battle.front().front()).BasicLevel;
}

// The lowest open level of a kind, or 0.
int NextLevel(LevelType type) {
  int next = 0;
  for (int tag : Record().BattleTags) {
    if (Tables()._LevelTable.at(tag).Type == type && (next == 0 || tag < next)) next = tag;
  }
  return next;
}

// The hardest daily level that is clearly easier than its best win, or else the easiest; 0 while none is open.
// Every lost practice lowers its sights.
int Practice(int practicesLost) {
  int strength = 0;
  for (int tag : Record().FinishedBattleTags) strength = std::max(strength, EnemyLevel(tag));
  // With a best win of 40, practice goes up to 30, as 30 * 4 <= 40 * 3. After one lost practice
  // the strength is 20 and the limit 15.
  strength /= 1 + practicesLost;
  int practice = NextLevel(LevelType::DAILYMISSION);
  for (int tag : Record().BattleTags) {
    if (Tables()._LevelTable.at(tag).Type != LevelType::DAILYMISSION) continue;
    // While no daily level is open, `practice` is 0, but then the line above skips each tag and 0
    // is never looked up.
    if (EnemyLevel(tag) > EnemyLevel(practice) && EnemyLevel(tag) * 4 <= strength * 3) practice = tag;
  }
  return practice;
}

}  // namespace

void Bot::Pages::ShowSelectActionCard(const std::vector<core::CardPtr>& cards, int itemID, bool, engine::Callback) {
  Player().AddToCardPool(PickRune(cards, focus));
  core::ItemBagManager::Get().AddItem(itemID, -1);
}

void Bot::Stage::ShowBattleEvent(int eventID, engine::Callback onClose) {
  // Nothing is decided yet; Play runs this later. One encounter may lead to another, and the chain
  // ends with a NextEventID of 0 or an answer that is not accepted. Only then does the level go
  // on.
  next = [eventID, onClose] {
    for (int id = eventID; id != 0;) {
      const EncounterOption option = ChooseOption(Tables()._BattleEventTable.at(id));
      id = flow::AnswerEncounter(id, option) ? flow::ResolveEncounter(id, option).NextEventID : 0;
    }
    onClose();
  };
}

void Bot::Stage::ShowResult(const flow::LevelResult& result, engine::Callback onClose) {
  won = !result.Dead;
  next = std::move(onClose);
  // The rest is the choice of a rune for a new hero level, between an attack, a defence and a show
  // rune drawn at random. At the highest level there is no next row to draw them from.
  if (result.PlayerLevel == core::GlobalDefine::MaxCharacterLevel) return;
  if (result.finalSubscriber < Tables().GetNextLevelEXPBound(result.PlayerLevel)) return;
  const tables::PlayerEXPData& reached = Tables()._PlayerExpTable.at(result.PlayerLevel + 1);
  Player().AddToCardPool(
      PickRune({core::MakePlayerCard(AnyOf(reached.AttackList)), core::MakePlayerCard(AnyOf(reached.DefenceList)),
                core::MakePlayerCard(AnyOf(reached.ShowList))},
               focus));
}

Bot::Bot(core::GameMode mode, core::BasicParameterType focus) : focus_(focus) {
  pages_.focus = stage_.focus = focus;
  Game().Init();
  if (Game().gamestate != GameState::SceneLogin) throw engine::Error("The game did not start");
  Player().SetPlayerName("Bot");
  Player().SetGameMode(mode);
  Record().IsPlayMusic = Record().IsPlaySE = false;
  Game().SwitchState(GameState::MainScene);
  engine::RunFrames(2);
}

void Bot::CatchUp() {
  for (int step = 0; step < kMostFrames; ++step) {
    if (!Record().isPostClosed && ReadAPost()) continue;
    if (!Record().isMessageClosed && AnswerAChat()) continue;
    // The page of the blocked account ends the pile-on once it is closed.
    if (Record().bullyingStep == core::BullyingStep::Unban) Record().bullyingStep = core::BullyingStep::None;
    // Nothing is left to read or answer here. While a pile-on is under way its next step may still
    // come, so a second passes and the round starts again.
    if (Record().bullyingStep == core::BullyingStep::None) return;
    engine::RunSeconds(1);
  }
  throw engine::Error("The posts and chats never end");
}

bool Bot::Play(int level) {
  if (!std::ranges::count(Record().BattleTags, level)) throw engine::Error(engine::Format("{0} is not open", level));
  // Time has to pass between levels, since the restocking of the shop in Improve waits for the
  // clock.
  engine::SetNow(engine::Now().addSecs(kSecondsAtHome));
  // A newcomer's first stream is played with the starter deck.
  if (Record().Newbie_BattleEnd) Improve(focus_);
  Game().StartLevel(level, PickProp(tables::ItemFunctionType::Stage, focus_),
                    PickProp(tables::ItemFunctionType::Hashtag, focus_), false, false, false);
  fightSeconds_ = 0;
  for (int frame = 0; Game().gamestate != GameState::Home; ++frame) {
    if (frame == kMostFrames) throw engine::Error(engine::Format("Level {0} never ends", level));
    // The exchange empties `next` before the call, so a callback may leave a new one there without
    // losing it.
    engine::Call(std::exchange(stage_.next, {}));
    if (Game().gamestate == GameState::Battle) {
      battle::BattleManager& battle = *Game().battleManager;
      battle.updateQueue.clear();
      if (frame % kFramesPerDecision == 0) TakeTurn(battle);
      fightSeconds_ += engine::kFrameSeconds;
    }
    engine::StepFrame();
  }
  CatchUp();
  return stage_.won;
}

Effort Bot::Overcome(int level) {
  // The hero's level is noted before the first try, because the preparations in Play can raise it.
  Effort effort{.heroLevel = Record().playerCharacter.Level};
  int practicesLost = 0;
  while (!effort.won && effort.tries < kMostTries) {
    // One defeat may be bad luck; from the second on, practice comes first.
    if (const int practice = effort.tries >= 2 ? Practice(practicesLost) : 0) {
      practicesLost += !Play(practice);
      ++effort.otherLevels;
    }
    ++effort.tries;
    effort.won = Play(level);
  }
  // Play starts this at zero each time, and the last one in the loop is a try at the level itself,
  // so practice is not counted.
  effort.seconds = fightSeconds_;
  return effort;
}

std::map<int, Effort> Bot::PlayThrough(LevelType type) {
  std::map<int, Effort> efforts;
  CatchUp();
  while (const int level = NextLevel(type)) {
    // A level that stayed open after its win would be chosen again for ever.
    if (efforts.contains(level)) throw engine::Error(engine::Format("Level {0} stays open after its win", level));
    efforts[level] = Overcome(level);
    if (!efforts[level].won) break;
  }
  return efforts;
}

}  // namespace bot
