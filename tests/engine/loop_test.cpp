/*
 * Tests the frame loop: the order of steps and routines in a frame, scaled time, fixed steps,
 * scene loading, singletons, moves and shuffles. Tracer writes its steps to the trace list, and
 * tests run a set number of frames and compare that list, or count frames with FramesUntil until a
 * flag is set. At normal speed a frame lasts a sixtieth of a second, so half a second is 30
 * frames.
 */
#include <cmath>

#include "engine/component.h"
#include "engine/general_function.h"
#include "engine/scene.h"
#include "engine/singleton.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class Loop : public test::EngineTest {
 protected:
  // The number of frames until `done` holds.
  static int FramesUntil(const bool& done) {
    int frames = 0;
    // The limit of 1000 lets a flag that is never set fail the comparison instead of hanging the
    // test.
    for (; !done && frames < 1000; ++frames) RunFrames(1);
    return frames;
  }

  QStringList trace;
};

struct Tracer : Component {
  explicit Tracer(QStringList& trace) : trace(trace) {}
  ~Tracer() override { trace << "deleted"; }
  void Start() override { trace << "start"; }
  void Update() override { trace << "update"; }
  void LateUpdate() override { trace << "late"; }

  Routine Run() {
    trace << "at once";
    co_await NextFrame{};
    trace << "next frame";
    co_await Inner();
    Destroy();
  }
  Routine Inner() {
    co_await EndOfFrame{};
    trace << "end of frame";
  }
  Routine CloseItself() {
    co_await NextFrame{};
    // Deactivating doesn't cut the running step short: "closed" is still written, and the routine
    // ends at the wait that follows.
    SetActive(false);
    trace << "closed";
    co_await NextFrame{};
    trace << "too late";
  }

  QStringList& trace;
};

struct Manager : Singleton<Manager> {};

TEST_F(Loop, AFrameRunsStepsRoutinesAndDestructionInOrder) {
  Tracer& tracer = Spawn<Tracer>(trace);
  tracer.StartRoutine(tracer.Run());
  // The routine resumes after Update and before LateUpdate. Its Destroy call comes at the end of
  // the frame, after which the tracer is deleted; a second "update" or "late" would mean it was
  // still run.
  RunFrames(2);
  EXPECT_THAT(trace, ElementsAre("at once", "start", "update", "next frame", "late", "end of frame", "deleted"));
}

TEST_F(Loop, WaitsFollowTheTimeScaleAndTheDateDoesNot) {
  Component owner;
  for (const auto& [scale, frames] : {std::pair(1.0f, 30), {1.5f, 20}, {2.0f, 15}}) {
    SetTimeScale(scale);
    bool done = false;
    owner.After(0.5f, [&] { done = true; });
    EXPECT_EQ(FramesUntil(done), frames);
  }
  SetNow(MakeDate(2022, 1, 31, 23, 59, 58));
  // The scale is still 2 here, so a date that followed it would be five seconds on, at 00:00:03.
  // The half second is lost in the ISO format.
  RunSeconds(2.5);
  EXPECT_EQ(Now().toString(Qt::ISODate), "2022-02-01T00:00:00Z");
}

TEST_F(Loop, FixedStepsComeFiftyTimesASecond) {
  struct Counter : Component {
    void FixedUpdate() override { ++steps; }
    int steps = 0;
  } counter;
  RunSeconds(2);
  EXPECT_EQ(counter.steps, 100);
}

TEST_F(Loop, ARoutineThatDeactivatesItsOwnerEndsAtItsNextWait) {
  Tracer tracer(trace);
  tracer.StartRoutine(tracer.CloseItself());
  RunFrames(1);
  tracer.SetActive(true);
  RunFrames(3);
  EXPECT_TRUE(trace.contains("closed"));
  EXPECT_FALSE(trace.contains("too late"));
}

TEST_F(Loop, AFaultEndsOnlyTheCallThatRaisedIt) {
  Component owner;
  bool ran = false;
  owner.After(0, [] { throw Error("Item has no entry 7"); });
  owner.After(0, [&] { ran = true; });
  RunFrames(1);
  EXPECT_TRUE(ran);
  ExpectError("Item has no entry 7");
}

TEST_F(Loop, ASceneWaitsForLeaveToActivateAndEndsOnlyWhatItOwns) {
  RegisterScene("Scenes/Next", [this] { trace << "built"; });
  const Callback guarded = Spawn<Tracer>(trace).Guard([this] { trace << "called"; });
  const Manager* manager = Manager::Instance();
  const auto load = LoadSceneAsync("Scenes/Next");
  load->allowSceneActivation = false;
  RunFrames(5);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  // Clears the steps traced while loading, so that the list holds just what activation does: the
  // old scene's tracer is deleted before the new scene is built, and the guarded callback of the
  // deleted tracer does nothing.
  trace.clear();
  load->allowSceneActivation = true;
  RunFrames(1);
  guarded();
  EXPECT_TRUE(load->isDone);
  EXPECT_THAT(trace, ElementsAre("deleted", "built"));
  EXPECT_EQ(Manager::Instance(), manager);
}

TEST_F(Loop, ADestroyedManagerIsNotRecreatedUntilItsStatusIsReset) {
  Manager::Get().Destroy();
  RunFrames(1);
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_TRUE(WasLogged("Instance 'Manager' already destroyed"));

  Manager::ResetStatus();
  const Manager& first = Spawn<Manager>();
  Spawn<Manager>();
  EXPECT_EQ(Manager::Instance(), &first);
  ExpectError("never be more than 1 singleton");
}

// A position on a line, which is all a move needs of a vector.
struct Point {
  Point operator+(Point other) const { return {x + other.x}; }
  Point operator-(Point other) const { return {x - other.x}; }
  Point operator*(float factor) const { return {x * factor}; }
  float length() const { return std::abs(x); }
  bool operator==(const Point&) const = default;
  float x = 0;
};

struct Mover {
  Point LocalPosition() const { return position; }
  void SetLocalPosition(Point to) { position = to; }
  Point position;
};

Routine MoveAndTell(Mover* mover, Point target, float seconds, bool& done) {
  co_await MoveTo(mover, target, seconds);
  done = true;
}

TEST_F(Loop, AMoveKeepsTheSpeedItStartedWithAndTakesItsTimeEvenWhenThereIsNothingToDo) {
  Component owner;
  Mover still{{1}};
  bool isStillDone = false;
  owner.StartRoutine(MoveAndTell(&still, still.position, 0.5f, isStillDone));
  EXPECT_EQ(FramesUntil(isStillDone), 30);
  EXPECT_EQ(still.position.x, 1);

  Mover pushed;
  bool isPushedDone = false;
  owner.StartRoutine(MoveAndTell(&pushed, {6}, 0.5f, isPushedDone));  // 0.2 a frame
  RunFrames(15);
  EXPECT_NEAR(pushed.position.x, 3, 1e-4);
  pushed.position = {-3};
  // 15 of 30 frames remain at 0.2 each, so the move covers 3 more from -3 and ends at 0 instead of
  // 6.
  EXPECT_EQ(FramesUntil(isPushedDone), 15);
  EXPECT_NEAR(pushed.position.x, 0, 1e-4) << "the push is not made up for";

  Mover late;
  bool isLateDone = false;
  owner.StartRoutine(MoveAndTell(&late, {6}, 0.5f, isLateDone));
  RunFrames(10);
  // After 10 frames it would be at 2. From 5.9 a full step of 0.2 would reach 6.1, so the last one
  // is cut to 0.1.
  late.position = {5.9f};
  FramesUntil(isLateDone);
  EXPECT_EQ(late.position.x, 6) << "never past the target";

  bool isInstant = false;
  // A move of zero seconds is over before StartRoutine returns and leaves the position at 6, not
  // at its target 0.
  owner.StartRoutine(MoveAndTell(&late, {0}, 0, isInstant));
  EXPECT_TRUE(isInstant);
  EXPECT_EQ(late.position.x, 6);
}

TEST_F(Loop, ASeedGivesTheSameShuffle) {
  const auto shuffled = [](uint64_t seed) {
    // Seeding again before a shuffle makes its result depend on the seed alone, not on earlier
    // draws.
    SeedRandom(seed);
    std::vector<int> cards = {1, 2, 3, 4, 5, 6, 7, 8};
    return ShuffleList(cards);
  };
  EXPECT_EQ(shuffled(5), shuffled(5));
  EXPECT_NE(shuffled(5), shuffled(6));
  EXPECT_THAT(shuffled(5), testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  std::vector<int> one = {7};
  EXPECT_THAT(ShuffleList(one), ElementsAre(7));
}

}  // namespace
