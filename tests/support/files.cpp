/*
 * Reads whole files for comparison and changes single settings in the data folder.
 */
#include "support/files.h"

#include <QFile>
#include <QSettings>

#include "engine/runtime.h"

namespace test {

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void OverrideSetting(const QString& key, const QString& value) {
  // The temporary object writes its change to disk when it is destroyed at the end of this
  // statement.
  QSettings(engine::DataDir() + "/settings.ini", QSettings::IniFormat).setValue(key, value);
}

}  // namespace test
