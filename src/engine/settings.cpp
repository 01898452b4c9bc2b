#include "engine/settings.h"

#include <QSettings>

#include "engine/resources.h"
#include "engine/runtime.h"

namespace engine {

QString Setting(const QString& key) {
  for (const QString& path : {DataDir() + "/settings.ini", ResourcePath("settings.ini")}) {
    const QSettings file(path, QSettings::IniFormat);
    // An unquoted value with commas is read as a list.
    if (file.contains(key)) return file.value(key).toStringList().join(',');
  }
  return {};
}

}  // namespace engine
