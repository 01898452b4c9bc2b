#include "services/wait_for_response.h"

#include "engine/clock.h"
#include "engine/log.h"

namespace services {
namespace {

constexpr float kLimit = 60;
constexpr float kPollSeconds = 0.02f;

}  // namespace

engine::Routine WaitForResponse(std::function<bool()> hasArrived) {
  engine::LogInfo("Start waiting for a response");
  // A poll counts as one frame's time, however many frames it took.
  for (float counter = 0; !hasArrived();) {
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
