#include "services/wait_for_response.h"

#include <optional>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/loop.h"

namespace services {
namespace {

constexpr float kLimit = 60;
constexpr float kPollSeconds = 0.02f;
// A reply that takes longer is not worth a busy processor.
constexpr double kHurriedSeconds = 0.5;

}  // namespace

engine::Routine WaitForResponse(std::function<bool()> hasArrived) {
  engine::LogInfo("Start waiting for a response");
  std::optional<engine::Hurry> hurry(std::in_place);
  const double start = engine::GameTime();
  // A poll counts as one frame's time, however many frames it took.
  for (float counter = 0; !hasArrived();) {
    if (engine::GameTime() - start > kHurriedSeconds) hurry.reset();
    counter += engine::DeltaTime();
    if (counter >= kLimit) {
      engine::LogInfo("Fail and time out");
      break;
    }
    co_await engine::Seconds{kPollSeconds};
  }
  engine::LogInfo("End waiting for a response");
}

}  // namespace services
