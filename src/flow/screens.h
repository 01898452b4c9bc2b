// What the game controller asks of the main scene's screens. Every call is direct; without a window nothing is shown.
#pragma once

#include <memory>
#include <vector>

#include "engine/callback.h"
#include "engine/port.h"

namespace battle {
class BattleManager;
}
namespace core {
class LevelData;
}

namespace flow {

enum class Hint { BlackSmith, SkillLevelUp, Equipment };

class HomeScreens : public engine::Port<HomeScreens> {
 public:
  // Readies the screen manager of a newly loaded main scene, which shows the tab bar.
  virtual void InitScene() {}
  virtual void ClearAllUI() {}
  virtual void UpdateTopPage() {}

  virtual void ShowHomePage() {}
  virtual void CloseHomePage() {}
  virtual void ShowNewsfeed() {}
  virtual void ShowAccountBlock() {}
  virtual void ShowDownloadHint() {}
  virtual void ShowBattleEndGuide() {}
  virtual void ShowHint(Hint /*hint*/) {}
};

// The figures of the result screen. Subscribers and drops are credited before it opens, coins after it closes.
struct LevelResult {
  int coinGain = 0;    // before doubling and the game mode's bonus
  int subscriber = 0;  // before doubling
  int finalSubscriber = 0;
  int PlayerLevel = 0;
  std::vector<int> items{};
  std::vector<int> equipment{};
  std::vector<int> runes{};
  bool Dead = false;
  bool doubleCoin = false;
  bool doubleSubscriber = false;
  int shareStoryID = 0;
};

class LevelScreens : public engine::Port<LevelScreens> {
 public:
  // The scenery and the walk.
  virtual void CreateBattleScene(const core::LevelData& /*level*/) {}
  virtual void MoveToWaypoint(int /*stageIndex*/, engine::Callback /*onArrival*/) {}
  virtual void CleanBattleScene() {}

  // The live overlay. It is reset before it is shown.
  virtual void ShowLiveStreaming() {}
  virtual void SetLiveStreamingState(bool /*isBattle*/) {}
  virtual void SetLiveStreamingPause(bool /*isPause*/) {}
  virtual void CloseLiveStreaming() {}

  // The encounter page. Its object is placed before the walk, and the page opens on arrival.
  virtual void InitEventView(int /*eventID*/, int /*stageIndex*/) {}
  virtual void ShowBattleEvent(int /*eventID*/, engine::Callback /*onClose*/) {}

  // The battle screen. It takes the battle before the walk: it places the enemies on their stage, marks the playable
  // cards and binds the battle's `AnimationState`.
  virtual void InitBattleUI(const std::shared_ptr<battle::BattleManager>& /*battle*/, int /*stageIndex*/) {}
  virtual void ShowBattleUI() {}
  virtual void ClearContinousAnimation() {}
  virtual void PlayPlayerDie() {}
  virtual void CloseBattleUI() {}
  virtual void ResetBattleUI() {}

  // The result screen.
  virtual void ShowResult(const LevelResult& /*result*/, engine::Callback /*onClose*/) {}
};

}  // namespace flow
