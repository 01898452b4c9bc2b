// The SQLite file that holds the stand-ins' accounts and database, opened for one request on the calling thread.
// Several games may use it at once. Every failure is thrown.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <vector>

namespace platform::stand_ins {

class CloudFile {
 public:
  explicit CloudFile(const QString& folder);

  // The number of the account that belongs to this identity; the first call opens the account.
  qint64 AccountOf(const QString& identity);

  void Write(const QVariantMap& valuesByPath);
  QVariant ReadValue(const QString& path);
  // Of entries with the same value, the one written last.
  QVariantMap ReadLastEntry(const QString& path, const QString& orderBy);

 private:
  // Qt keeps a connection under its name until it is removed, which must follow the end of its last handle.
  struct Connection {
    Connection();
    ~Connection();
    QString name;
  };

  std::vector<QVariantList> Run(const char* sql, const QVariantList& parameters = {});

  Connection connection_;
  QSqlDatabase database_;
};

}  // namespace platform::stand_ins
