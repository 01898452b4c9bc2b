#include "engine/loop.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <list>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {
namespace {

constexpr double kFixedSeconds = 0.02;
// Sums of frame times miss a round figure by a hair; this keeps a wait from taking a frame too many.
constexpr double kTimeSlack = 1e-5;

struct RunningRoutine {
  Routine routine;
  RoutineId id;
  Component* owner;  // none once it is stopped
  RoutineWait wait{};
  double dueTime = 0;
  long suspendedInFrame = 0;
};

std::mutex postedMutex;
std::vector<Callback> posted;
std::atomic<int> pendingReplies = 0;
std::atomic<int> hurries = 0;
Callback replyWaker;

Routine WaitAndCall(auto wait, Callback call) {
  co_await wait;
  call();
}

}  // namespace

class Loop {
 public:
  static inline std::vector<Component*> components;  // a deleted one leaves a gap until the end of the frame
  static inline std::list<RunningRoutine> routines;
  static inline RoutineId lastRoutineId = 0;
  static inline long frame = 0;
  static inline double fixedTime = 0;
  static inline bool backKeyPressed = false;
  static inline bool backKeyDown = false;
  static inline std::optional<int> exitCode;

  static void Step(float realSeconds) {
    ++frame;
    AdvanceClock(realSeconds);
    backKeyDown = std::exchange(backKeyPressed, false);
    RunPosted();
    Guarded(AdvanceSceneLoad);
    for (fixedTime += DeltaTime(); fixedTime >= kFixedSeconds; fixedTime -= kFixedSeconds) {
      StepAll(&Component::FixedUpdate);
    }
    StepAll(&Component::Update);
    ResumeWaiting();
    FrameView::Get().Animate();
    StepAll(&Component::LateUpdate);
    ResumeAtEndOfFrame();
    DeleteWhere([](const Component& component) { return component.doomed_; });
    routines.remove_if([](const RunningRoutine& running) { return !running.owner; });
    std::erase(components, nullptr);
  }

  static void Resume(RunningRoutine& running) {
    running.wait.next.resume();
    running.dueTime = GameTime() + running.wait.seconds - kTimeSlack;
    running.suspendedInFrame = frame;
    if (!running.routine.IsDone()) return;
    running.owner = nullptr;
    Guarded([&] { running.routine.RethrowFault(); });
  }

  static void Pause(bool paused) {
    for (size_t i = 0; i < components.size(); ++i) {
      if (components[i] && components[i]->active_) Guarded([&] { components[i]->OnApplicationPause(paused); });
    }
  }

  static void DeleteSceneOwned() {
    DeleteWhere([](const Component& component) { return component.owner_ == Component::Owner::Scene; });
  }

  static void DeleteAllOwned() {
    DeleteSceneOwned();
    DeleteWhere([](const Component& component) { return component.owner_ != Component::Owner::Other; });
  }

 private:
  static void RunPosted() {
    std::vector<Callback> due;
    {
      std::lock_guard lock(postedMutex);
      due.swap(posted);
    }
    for (const Callback& call : due) Guarded(call);
  }

  // By index, and looking again after `Start`: a step may create and delete components.
  static void StepAll(void (Component::*step)()) {
    for (size_t i = 0; i < components.size(); ++i) {
      const auto runs = [i] { return components[i] && components[i]->active_; };
      if (runs() && !std::exchange(components[i]->started_, true)) Guarded([i] { components[i]->Start(); });
      if (runs()) Guarded([&] { (components[i]->*step)(); });
    }
  }

  static void ResumeWaiting() {
    for (RunningRoutine& running : routines) {
      const bool due = running.suspendedInFrame < frame && GameTime() >= running.dueTime;
      if (running.owner && !running.wait.forEndOfFrame && due) Resume(running);
    }
  }

  static void ResumeAtEndOfFrame() {
    std::vector<RunningRoutine*> due;
    for (RunningRoutine& running : routines) {
      if (running.owner && running.wait.forEndOfFrame) due.push_back(&running);
    }
    if (!due.empty()) FrameView::Get().LayOut();
    for (RunningRoutine* running : due) {
      if (running->owner) Resume(*running);
    }
  }

  // The youngest first, since it may rely on the older ones.
  static void DeleteWhere(auto condition) {
    for (size_t i = components.size(); i-- > 0;) {
      if (components[i] && condition(*components[i])) delete components[i];
    }
  }
};

Component::Component() { Loop::components.push_back(this); }

Component::~Component() {
  StopAllRoutines();
  *std::find(Loop::components.rbegin(), Loop::components.rend(), this) = nullptr;
}

void Component::SetActive(bool active) {
  if (std::exchange(active_, active) == active) return;
  if (!active) StopAllRoutines();
  Guarded([&] { active ? OnEnable() : OnDisable(); });
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!active_) return 0;
  RunningRoutine& running =
      Loop::routines.emplace_back(RunningRoutine{std::move(routine), ++Loop::lastRoutineId, this});
  running.routine.Begin(running.wait);
  Loop::Resume(running);
  return running.id;
}

// A stopped routine may be the one that is running, so its coroutine is freed only at the end of the frame.
void Component::StopRoutine(RoutineId id) {
  for (RunningRoutine& running : Loop::routines) {
    if (running.id == id) running.owner = nullptr;
  }
}

void Component::StopAllRoutines() {
  for (RunningRoutine& running : Loop::routines) {
    if (running.owner == this) running.owner = nullptr;
  }
}

RoutineId Component::After(float seconds, Callback call) {
  return StartRoutine(WaitAndCall(Seconds{seconds}, std::move(call)));
}

RoutineId Component::AtEndOfFrame(Callback call) { return StartRoutine(WaitAndCall(EndOfFrame{}, std::move(call))); }

void StepFrame(float realSeconds) { Loop::Step(realSeconds); }

void RunFrames(int count) {
  for (int i = 0; i < count && !IsQuitting(); ++i) {
    while (pendingReplies > 0) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QThread::usleep(100);
    }
    StepFrame();
  }
}

void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }

void PostToMainThread(Callback call) {
  std::lock_guard lock(postedMutex);
  posted.push_back(std::move(call));
  if (replyWaker) replyWaker();
}

void SetReplyWaker(Callback wake) {
  std::lock_guard lock(postedMutex);
  replyWaker = std::move(wake);
}

Hurry::Hurry() : token_(&hurries, [](void*) { --hurries; }) { ++hurries; }

bool IsHurried() { return hurries > 0; }

PendingReply::PendingReply() : token_(&pendingReplies, [](void*) { --pendingReplies; }) { ++pendingReplies; }

void PressBackKey() { Loop::backKeyPressed = true; }
bool IsBackKeyDown() { return Loop::backKeyDown; }

void SetApplicationPaused(bool paused) { Loop::Pause(paused); }

void Quit(int exitCode) {
  if (IsQuitting()) return;
  Loop::exitCode = exitCode;
  if (exitCode == 0) SetApplicationPaused(true);
}

bool IsQuitting() { return Loop::exitCode.has_value(); }
int ExitCode() { return Loop::exitCode.value_or(0); }

void DestroySceneComponents() { Loop::DeleteSceneOwned(); }

void ResetLoop() {
  Loop::DeleteAllOwned();
  Loop::routines.clear();
  Loop::fixedTime = 0;
  Loop::backKeyPressed = Loop::backKeyDown = false;
  Loop::exitCode.reset();
  std::vector<Callback> dropped;
  std::lock_guard lock(postedMutex);
  dropped.swap(posted);
}

}  // namespace engine
