/*
 * Holds the one set of services behind the platform's accessors, together with the controls that
 * make them fail. All of them share one worker, so a fault or a count set through it covers the
 * ads and the hosted services alike. The accessors for the hosted side return the same object
 * under different interfaces.
 */
#include "platform/stand_ins.h"

#include "engine/singleton.h"
#include "platform/stand_in/ad_networks.h"
#include "platform/stand_in/cloud_file.h"
#include "platform/stand_in/hosted_services.h"
#include "platform/stand_in/worker.h"

namespace platform {
namespace {

// Made on first use; it outlives every restart.
struct StandIns : engine::Singleton<StandIns> {
  // Must stay first: the members below take a reference to it while they are built, and it is
  // destroyed after them.
  stand_ins::Worker worker;
  stand_ins::HostedServices hosted{worker};
  stand_ins::PrimaryAds primaryAds{worker};
  stand_ins::MediationAds mediationAds{worker};
};

}  // namespace

StartUpCheck& TheStartUpCheck() { return StandIns::Get().hosted; }
GameServices& TheGameServices() { return StandIns::Get().hosted; }
Authentication& TheAuthentication() { return StandIns::Get().hosted; }
RealtimeDatabase& TheDatabase() { return StandIns::Get().hosted; }
FileStore& TheFileStore() { return StandIns::Get().hosted; }
PrimaryAdNetwork& ThePrimaryAdNetwork() { return StandIns::Get().primaryAds; }
MediationAdNetwork& TheMediationAdNetwork() { return StandIns::Get().mediationAds; }

namespace stand_ins {

void SetFault(Request request, Fault fault) { StandIns::Get().worker.faults[request] = fault; }

void ReleaseLateReplies() { StandIns::Get().worker.ReleaseLateReplies(); }

// A kind that was never requested counts as 0.
int RequestCount(Request request) { return StandIns::Get().worker.requestCounts[request]; }

// Writes on the calling thread, past the worker: no fault or count applies, the value is there on
// return, and a failure is thrown to the caller.
void PublishValue(const QString& path, const QVariant& value) { CloudFile(HostedFolder()).Write({{path, value}}); }

}  // namespace stand_ins
}  // namespace platform
