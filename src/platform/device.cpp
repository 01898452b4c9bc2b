/*
 * Translates a Qt locale into the game's language codes, and derives network reachability from the
 * offline option alone.
 */
#include "platform/device.h"

#include "engine/runtime.h"

namespace platform {

SystemLanguage DeviceLanguage(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::Chinese:
      // Chinese in any script but the traditional one counts as simplified.
      return locale.script() == QLocale::TraditionalHanScript ? SystemLanguage::ChineseTraditional
                                                              : SystemLanguage::ChineseSimplified;
    case QLocale::English:
    case QLocale::C: return SystemLanguage::English;
    default: return SystemLanguage::Unknown;
  }
}

bool IsNetworkReachable() { return !engine::CurrentOptions().offline; }

}  // namespace platform
