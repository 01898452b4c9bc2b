// Addresses and keys: those of assets/settings.ini, unless a settings.ini in the data folder overrides them.
#pragma once

#include <QString>

namespace engine {

// Empty for a key that neither file holds.
QString Setting(const QString& key);

}  // namespace engine
