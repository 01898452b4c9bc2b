// How the rules ask for the record to be kept: by the game controller on the device, and by the cloud record store.
#pragma once

#include <QString>

#include "engine/port.h"

namespace core {

class SavePort : public engine::Port<SavePort> {
 public:
  // The next frame writes the record to the device.
  virtual void SetSaveFlag() {}

  // Hands the record's Base64 text to the cloud record store.
  virtual void StoreRecord(const QString& /*record*/) {}

  // Whether a write of the record reached the device.
  virtual void ReportLocalSave(bool /*written*/) {}
};

}  // namespace core
