// What the services ask of the game controller while it starts up.
#pragma once

#include <QString>

#include "engine/port.h"

namespace services {

class StartUp : public engine::Port<StartUp> {
 public:
  virtual void SetDebugText(const QString& /*progressCode*/) {}
  // The cloud cannot be asked or stays silent: go on with the device's record.
  virtual void LoadRecordFailProcedure() {}
  virtual void EndOfDownloadAsset() {}
  virtual void HandleDownloadFail(int /*textId*/) {}
  virtual void SetDownloadText(int /*current*/, int /*total*/) {}
};

}  // namespace services
