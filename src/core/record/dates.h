// The date that stands for "never" in the saved record.
#pragma once

#include <QDateTime>

#include "engine/clock.h"

namespace core {

inline const QDateTime& MinDate() {
  static const QDateTime date = engine::MakeDate(1, 1, 1);
  return date;
}

}  // namespace core
