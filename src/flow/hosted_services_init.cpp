/*
 * Asks once whether the hosted services can be used and keeps the answer in a static status; after
 * a failure the next Start asks again, after a success it does not.
 */
#include "flow/hosted_services_init.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "platform/hosted.h"

namespace flow {

void HostedServicesInit::Start() {
  if (InitStatus == Status::Ready) return;
  // The status is static, so no component's end would set it back.
  engine::AtRuntimeEnd([] { InitStatus = Status::Unknown; });
  platform::TheStartUpCheck().CheckAndFixDependencies([](const platform::Reply<bool>& reply) {
    InitStatus = reply.completed() ? Status::Ready : Status::Failed;
    if (!reply.completed()) engine::LogError("The hosted services cannot be used: " + reply.error);
    engine::LogInfo(reply.completed() ? "Hosted services init success" : "Hosted services init fail");
  });
}

}  // namespace flow
