#include "engine/preferences.h"

#include <QFile>
#include <QSettings>

#include "engine/log.h"

namespace engine {

Preferences::Preferences(const QString& path) : path_(path) {
  bool readable = false;
  {
    const QSettings file(path_, QSettings::IniFormat);
    for (const QString& key : file.allKeys()) values_[key] = file.value(key).toString();
    readable = file.status() == QSettings::NoError;
  }
  if (!readable) SetAside();
}

// What could be read of it stays in use: one damaged line must not cost the saved record.
void Preferences::SetAside() {
  QString aside = path_ + ".unreadable";
  for (int i = 2; QFile::exists(aside); ++i) aside = path_ + ".unreadable." + QString::number(i);
  if (!QFile::rename(path_, aside)) throw Error("The preferences can neither be read nor set aside: " + path_);
  LogError("The preferences could not be read and were set aside as " + aside);
  if (!values_.isEmpty()) Write();
}

bool Preferences::SetString(const QString& key, const QString& value) {
  if (!unwritten_ && HasKey(key) && values_[key] == value) return true;
  values_[key] = value;
  return Write();
}

bool Preferences::DeleteKey(const QString& key) {
  values_.remove(key);
  return Write();
}

bool Preferences::DeleteAll() {
  values_.clear();
  return Write();
}

bool Preferences::Write() {
  QSettings file(path_, QSettings::IniFormat);
  file.clear();
  for (auto entry = values_.cbegin(); entry != values_.cend(); ++entry) file.setValue(entry.key(), entry.value());
  file.sync();
  unwritten_ = file.status() != QSettings::NoError;
  if (unwritten_) LogError("The preferences could not be written: " + path_);
  return !unwritten_;
}

}  // namespace engine
