// Fetches the latest version code from the web root, for a player without the hosted services.
#pragma once

#include <QString>
#include <functional>

#include "engine/routine.h"

namespace services {

class WebDownloader {
 public:
  static engine::Routine RetrieveVersion(QString url, std::function<void(bool success, const QString& text)> callback);
};

}  // namespace services
