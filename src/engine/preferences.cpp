#include "engine/preferences.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

QString Quote(QString value) {
  if (value.startsWith('@')) value.prepend('@');
  if (value.contains(QRegularExpression("^[A-Za-z0-9]*$"))) return value;
  return '"' + value.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n").replace('\r', "\\r") + '"';
}

}  // namespace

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

// QSettings reads this format, but its own writer reports success on a full disk and leaves half a file.
bool Preferences::Write() {
  QString text = "[General]\n";
  for (const auto& [key, value] : values_.asKeyValueRange()) text += key + '=' + Quote(value) + '\n';
  unwritten_ = !WriteFileAtomically(path_, text.toUtf8());
  if (unwritten_) LogError("The preferences could not be written: " + path_);
  return !unwritten_;
}

}  // namespace engine
