// The addresses outside the game, which are settings.
#pragma once

#include "engine/settings.h"
#include "platform/device.h"

namespace ui {

inline void OpenLink(const QString& settingKey) { platform::Shell::Get().OpenAddress(engine::Setting(settingKey)); }

}  // namespace ui
