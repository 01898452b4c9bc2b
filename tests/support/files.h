// Files of the running game's data folder and elsewhere, for tests to set up and look at.
#pragma once

#include <QByteArray>
#include <QString>

#include "pack/packer.h"

namespace test {

// Empty for a file that is not there.
QByteArray ReadFile(const QString& path);
using pack::WriteFile;

// Sets a key of the data folder's settings.ini.
void OverrideSetting(const QString& key, const QString& value);

}  // namespace test
