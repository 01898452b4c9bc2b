/*
 * Keeps accounts and a tree of values in two SQLite tables. Opening makes the folder, the file and
 * the tables where they are lacking, so a caller can start with any operation. Paths are split
 * into parent and name before they reach SQL, and every statement goes through Run, which throws
 * on failure. Write replaces whole subtrees in one transaction, so readers see an update complete
 * or not at all.
 */
#include "platform/stand_in/cloud_file.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

#include "engine/log.h"

namespace platform::stand_ins {
namespace {

// The tree is stored as its leaves: "a/b/c" is the leaf named "c" of the parent "/a/b". All that lies below a parent
// sorts between parent + "/" and parent + "0", the next character.
QString ParentOf(const QString& path) { return path.contains('/') ? '/' + path.section('/', 0, -2) : QString("/"); }
// A path without a slash is its own name: "a" is the leaf "a" of the parent "/".
QString NameOf(const QString& path) { return path.section('/', -1); }

}  // namespace

CloudFile::Connection::Connection() {
  static std::atomic<int> count;
  // Atomic because files are opened on the worker's thread and, by PublishValue, on the caller's;
  // two connections must not share a name.
  name = "cloud-" + QString::number(++count);
}

// connection_ is declared before database_ and so destroyed after it, also when the constructor
// throws. Swapping the two members would break the removal.
CloudFile::Connection::~Connection() { QSqlDatabase::removeDatabase(name); }

CloudFile::CloudFile(const QString& folder) : database_(QSqlDatabase::addDatabase("QSQLITE", connection_.name)) {
  QDir().mkpath(folder);
  database_.setDatabaseName(folder + "/cloud.sqlite");
  if (!database_.open()) throw engine::Error(database_.lastError().text());
  Run("BEGIN");
  Run("CREATE TABLE IF NOT EXISTS accounts (number INTEGER PRIMARY KEY, identity TEXT NOT NULL UNIQUE)");
  Run("CREATE TABLE IF NOT EXISTS leaves (parent TEXT NOT NULL, name TEXT NOT NULL, value, UNIQUE (parent, name))");
  Run("COMMIT");
}

qint64 CloudFile::AccountOf(const QString& identity) {
  // The UNIQUE identity turns a repeated insert into nothing, so the query below finds exactly one
  // row either way.
  Run("INSERT OR IGNORE INTO accounts (identity) VALUES (?)", {identity});
  return Run("SELECT number FROM accounts WHERE identity = ?", {identity}).at(0).at(0).toLongLong();
}

void CloudFile::Write(const QVariantMap& valuesByPath) {
  constexpr char kInsert[] = "INSERT INTO leaves VALUES (?, ?, ?)";
  Run("BEGIN IMMEDIATE");  // after a failure, closing the file rolls it back
  for (const auto& [path, value] : valuesByPath.asKeyValueRange()) {
    const QString node = '/' + path;
    // Clears the old leaf and all below it. For "a/b" that is the leaf "b" of "/a", the leaves of
    // "/a/b", and parents between "/a/b/" and "/a/b0" such as "/a/b/c"; "/a/bc" sorts after the
    // range and stays.
    Run("DELETE FROM leaves WHERE (parent = ? AND name = ?) OR parent = ? OR (parent > ? AND parent < ?)",
        {ParentOf(path), NameOf(path), node, QString(node + '/'), QString(node + '0')});
    if (value.typeId() == QMetaType::QVariantMap) {
      const QVariantMap children = value.toMap();
      // A map becomes one leaf per key under the node, so an empty map leaves the path deleted.
      for (const auto& [name, leaf] : children.asKeyValueRange()) Run(kInsert, {node, name, leaf});
    } else {
      Run(kInsert, {ParentOf(path), NameOf(path), value});
    }
  }
  Run("COMMIT");
}

QVariant CloudFile::ReadValue(const QString& path) {
  const auto rows = Run("SELECT value FROM leaves WHERE parent = ? AND name = ?", {ParentOf(path), NameOf(path)});
  // A path that has only children gives the same invalid QVariant as one that does not exist.
  return rows.empty() ? QVariant() : rows[0][0];
}

QVariantMap CloudFile::ReadLastEntry(const QString& path, const QString& orderBy) {
  // The inner query picks the parent below the path whose orderBy leaf is greatest, and the outer
  // one collects that parent's direct leaves. With "t" = 5 under "/a/x" and "t" = 9 under "/a/y",
  // reading "a" by "t" returns the leaves of "/a/y". No match gives an empty map.
  const auto rows = Run(
      "SELECT name, value FROM leaves WHERE parent = ("
      "SELECT parent FROM leaves WHERE parent > ? AND parent < ? AND name = ? ORDER BY value DESC, rowid DESC LIMIT 1)",
      {QString('/' + path + '/'), QString('/' + path + '0'), orderBy});
  QVariantMap entry;
  for (const QVariantList& row : rows) entry.insert(row[0].toString(), row[1]);
  return entry;
}

std::vector<QVariantList> CloudFile::Run(const char* sql, const QVariantList& parameters) {
  QSqlQuery query(database_);
  query.setForwardOnly(true);
  const bool prepared = query.prepare(sql);
  // Bound by position, so the list must follow the order of the question marks.
  for (const QVariant& parameter : parameters) query.addBindValue(parameter);
  if (!prepared || !query.exec()) throw engine::Error(query.lastError().text());
  std::vector<QVariantList> rows;
  while (query.next()) {
    QVariantList& row = rows.emplace_back();
    for (int column = 0; column < query.record().count(); ++column) row.append(query.value(column));
  }
  return rows;
}

}  // namespace platform::stand_ins
