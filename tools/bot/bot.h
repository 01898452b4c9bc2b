// A player without a window. It begins a new record and plays by the game's own rules, through the operations that
// the pages call. It takes no gifts, neither from chats nor from the store, and doubles nothing.
#pragma once

#include <map>
#include <set>

#include "core/enums.h"
#include "core/presenter.h"
#include "flow/screens.h"
#include "flow/wiring.h"
#include "tables/enums.h"

namespace bot {

// What it took to get past one level.
struct Effort {
  int tries = 0;
  int otherLevels = 0;  // played between the tries, to get stronger
  int heroLevel = 0;    // at the first try
  double seconds = 0;   // of fighting, in the last try
  bool won = false;
};

class Bot {
 public:
  // Needs a fresh offline runtime on the stepped clock. Points and gear go to the attribute `focus`.
  Bot(core::GameMode mode, core::BasicParameterType focus);

  // Reads every post and answers every chat, at random, until nothing more arrives.
  void CatchUp();
  // Plays the levels of one kind as they open, until none is left or one cannot be won.
  std::map<int, Effort> PlayThrough(tables::LevelType type);
  // One try, with the preparations before it; true when it is won.
  bool Play(int level);

  bool HasSeen(core::UITAG page) const { return pages_.shown.contains(page); }

 private:
  struct Pages : core::Presenter {
    void RegisterDelayShowUI(core::UITAG tag) override { shown.insert(tag); }
    void AskQuestion(const QString&, engine::Callback onYes, engine::Callback) override { onYes(); }
    void ShowSelectActionCard(const std::vector<std::shared_ptr<core::ActionCard>>& cards, int itemID, bool,
                              engine::Callback) override;

    core::BasicParameterType focus{};
    std::set<core::UITAG> shown;
  };

  // Leaves what a page would wait for in `next`, for the bot to do between two frames.
  struct Stage : flow::LevelScreens {
    void MoveToWaypoint(int, engine::Callback onArrival) override { next = std::move(onArrival); }
    void ShowBattleEvent(int eventID, engine::Callback onClose) override;
    void ShowResult(const flow::LevelResult& result, engine::Callback onClose) override;

    core::BasicParameterType focus{};
    engine::Callback next;
    bool won = false;
  };

  Effort Overcome(int level);

  core::BasicParameterType focus_;
  flow::Wiring wiring_;
  engine::Wired<Pages> pages_;
  engine::Wired<Stage> stage_;
  double fightSeconds_ = 0;
};

}  // namespace bot
