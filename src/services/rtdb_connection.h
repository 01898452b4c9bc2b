// The cloud copy of the saved record, and the latest version code, in the hosted database.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include "engine/singleton.h"
#include "services/cloud_results.h"
#include "services/event.h"

namespace services {

struct RecordDBData {
  RecordDBData(QString userId, const QDateTime& saveTime, QString record);
  QVariantMap ToDictionary() const;

  QString userid;
  qint64 timestamp;  // Unix seconds
  QString gamerecord;
};

class RTDBConnection : public engine::Singleton<RTDBConnection> {
 public:
  // Sign-in calls this. Until then nothing is written, and a read falls back at once.
  void Init();

  // Adds a cloud record beside the older ones. Nobody waits for it.
  void StoreRecord(const QString& textBase64);

  // A read ends in its event or, when no answer comes, in StartUp::LoadRecordFailProcedure.
  void RetrieveVersionCode();
  void RetrieveRecord();

  Event<StoreRecordEventArgs> StoreRecordEvent;
  Event<RetrieveRecordEventArgs> RetrieveRecordEvent;
  Event<RetrieveVersionCodeEventArgs> RetrieveVersionCodeEvent;

 private:
  QString userAuthID;
  bool isInit = false;
};

}  // namespace services
