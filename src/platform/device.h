// What the game asks of the device it runs on.
#pragma once

#include <QLocale>
#include <QString>

#include "engine/port.h"

namespace platform {

inline constexpr char kVersionName[] = "2.4.0";
inline constexpr int kVersionCode = 20400;

// The numbers are the language codes that the text tables and the saved record use.
enum class SystemLanguage { Chinese = 6, English = 10, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42 };

SystemLanguage DeviceLanguage(const QLocale& locale = QLocale::system());

bool IsNetworkReachable();

// The system around the game's window.
class Shell : public engine::Port<Shell> {
 public:
  // Hands a web or mail address to the application that opens it.
  virtual void OpenAddress(const QString& /*address*/) {}
  virtual void KeepScreenAwake() {}
};

}  // namespace platform
