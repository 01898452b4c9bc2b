// The key-value store on the device: the saved record and a few choices. Every change is written at once and
// atomically, so a crash or a full disk leaves the earlier file whole.
#pragma once

#include <QMap>
#include <QString>

namespace engine {

class Preferences {
 public:
  // A file that cannot be read is set aside under another name.
  explicit Preferences(const QString& path);

  bool HasKey(const QString& key) const { return values_.contains(key); }
  QString GetString(const QString& key, const QString& fallback = {}) const { return values_.value(key, fallback); }

  // False, with an error logged, when the file could not be written. The change is then kept for the next write.
  bool SetString(const QString& key, const QString& value);
  // Whether the file on the device lacks a change, because its last write failed.
  bool HasUnwrittenChange() const { return unwritten_; }
  bool DeleteKey(const QString& key);
  bool DeleteAll();

 private:
  void SetAside();
  bool Write();

  QString path_;
  QMap<QString, QString> values_;
  bool unwritten_ = false;
};

Preferences& Prefs();

}  // namespace engine
