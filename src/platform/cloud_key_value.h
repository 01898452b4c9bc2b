// The key-value cloud store that other platforms offer. This one has none: nothing is kept, and every read is empty.
#pragma once

#include <QString>

namespace platform {

class CloudKeyValue {
 public:
  static void registerCloud() {}
  static QString loadFromCloud() { return {}; }
  static QString loadFromCloudWithKey(const QString& /*key*/) { return {}; }
  static void saveIntoCloud(const QString& /*data*/) {}
  static void saveIntoCloudWithKey(const QString& /*Key*/, const QString& /*data*/) {}
  static QString getBuild() { return {}; }
};

}  // namespace platform
