// What the cloud services answer. `Code` is 1 for success and 0 for failure.
#pragma once

#include <QString>
#include <QUrl>

namespace services {

struct StoreRecordEventArgs {
  int Code = 0;
  QString Message{};
};

struct RetrieveRecordEventArgs {
  QString Gamerecord{};  // empty on failure, and for a player who has no cloud record
  int Code = 0;
  QString Message{};
};

struct RetrieveVersionCodeEventArgs {
  QString VersionCode{};
  int Code = 0;
  QString Message{};
};

struct RetrieveUriEventArgs {
  QUrl Uri{};  // empty on failure
  int Code = 0;
  QString Message{};
  QString Filename{};
};

}  // namespace services
