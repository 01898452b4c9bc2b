/*
 * Stores and reads the player's records, and reads the latest version code, in the realtime
 * database, handing results to subscribers through events. Init must run after sign-in; before it,
 * saving does nothing and reads go straight to StartUp's failure procedure. A read's callback
 * fills a shared slot, while RaiseOrFallBack waits for that slot as a routine and raises the
 * matching event.
 */
#include "services/rtdb_connection.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/player/player_controller.h"
#include "core/record/game_data.h"
#include "engine/log.h"
#include "platform/hosted.h"
#include "services/start_up.h"
#include "services/wait_for_response.h"

namespace services {
namespace {

// Every read has a slot of its own, so that a reply which comes after its wait can never answer a later read.
template <typename Args>
using Slot = std::shared_ptr<std::optional<Args>>;

// The slot is taken by value, so the routine and the database callback own it together. The event
// is a bare pointer and must outlive the wait.
template <typename Args>
engine::Routine RaiseOrFallBack(Slot<Args> slot, const Event<Args>* event) {
  const std::function<bool()> hasArrived = [&slot] { return slot->has_value(); };
  co_await WaitForResponse(hasArrived);
  // A reply with Code 0 is still an answer and goes to the subscribers. Only a wait that ends with
  // an empty slot leads to the failure procedure.
  if (*slot) {
    event->Raise(**slot);
  } else {
    StartUp::Get().LoadRecordFailProcedure();
  }
}

QString RecordsOf(const QString& userAuthID) { return "saverecords/" + userAuthID; }

QString ProviderUserId(const platform::User& user) {
  if (user.providers.empty()) return "";
  // With several providers, the last one in the list decides the id.
  const platform::ProviderEntry& last = user.providers.back();
  return last.provider == platform::Provider::Other ? "AnonymousUser" : last.userId;
}

}  // namespace

// The date and clock time are kept but reread as local time, whatever zone saveTime carries: 12:00
// UTC is stored as 12:00 local, in seconds since the epoch.
RecordDBData::RecordDBData(QString userId, const QDateTime& saveTime, QString record)
    : userid(std::move(userId)),
      timestamp(QDateTime(saveTime.date(), saveTime.time(), Qt::LocalTime).toSecsSinceEpoch()),
      gamerecord(std::move(record)) {}

QVariantMap RecordDBData::ToDictionary() const {
  // RetrieveRecord asks for timestamp and gamerecord by these keys, so they must change together
  // with it.
  return {{"userid", userid}, {"timestamp", timestamp}, {"gamerecord", gamerecord}};
}

void RTDBConnection::Init() {
  userAuthID = platform::TheAuthentication().CurrentUser().value().id;
  isInit = true;
}

void RTDBConnection::StoreRecord(const QString& textBase64) {
  if (!isInit) return;
  const RecordDBData record(ProviderUserId(platform::TheAuthentication().CurrentUser().value()),
                            core::Record().SaveTime, textBase64);
  platform::RealtimeDatabase& database = platform::TheDatabase();
  // A new key for each save adds an entry under the user's id instead of replacing the previous
  // one. RetrieveRecord picks among them by timestamp.
  const auto outcome = database.Update({{RecordsOf(userAuthID) + '/' + database.NewPushKey(), record.ToDictionary()}});
  // If Update returns no outcome, neither event is raised.
  if (outcome == platform::Outcome::Completed) {
    StoreRecordEvent.Raise({1, "Store game record: SUCCESS!"});
  } else if (outcome) {
    StoreRecordEvent.Raise({0, "Store game record: FAIL"});
  }
}

void RTDBConnection::RetrieveVersionCode() {
  if (!isInit) {
    engine::LogError("Fail to retrive verison code, Skip");
    StartUp::Get().LoadRecordFailProcedure();
    return;
  }
  const auto slot = std::make_shared<std::optional<RetrieveVersionCodeEventArgs>>();
  platform::TheDatabase().ReadValue("latestversion", [slot](const platform::Reply<QVariant>& reply) {
    // A null value counts as a failure here, although the read itself completed.
    if (reply.completed() && !reply.value.isNull()) {
      *slot = {reply.value.toString(), 1, "Retrieve version code: SUCCESS!"};
    } else {
      *slot = {"", 0, "Retrieve version code: FAIL"};
    }
  });
  StartRoutine(RaiseOrFallBack(slot, &RetrieveVersionCodeEvent));
}

void RTDBConnection::RetrieveRecord() {
  engine::LogInfo("Retrieve Record func");
  if (!isInit) {
    engine::LogInfo("Fail to retrive game record, Skip");
    StartUp::Get().LoadRecordFailProcedure();
    return;
  }
  const auto slot = std::make_shared<std::optional<RetrieveRecordEventArgs>>();
  platform::TheDatabase().ReadLastEntry(RecordsOf(userAuthID), "timestamp", [slot](const auto& reply) {
    // A completed read without a record still counts as a success: the missing field turns into an
    // empty string with Code 1.
    if (reply.completed()) {
      engine::LogInfo("Retrieve Record Success");
      *slot = {reply.value.value("gamerecord").toString(), 1, "Retrieve game record: SUCCESS!"};
    } else {
      engine::LogInfo("Retrieve Record Fail");
      *slot = {"", 0, "Retrieve game record: FAIL"};
    }
  });
  StartRoutine(RaiseOrFallBack(slot, &RetrieveRecordEvent));
}

}  // namespace services
