// The game's log, and the fence that keeps a fault inside the call that raised it.
#pragma once

#include <QString>
#include <functional>
#include <stdexcept>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void LogInfo(const QString& line);
void LogWarning(const QString& line);
void LogError(const QString& line);

// Errors logged since the runtime started.
int ErrorCount();
void ResetErrorCount();

// Sends the lines somewhere else than standard error; an empty sink restores that.
using LogSink = std::function<void(LogLevel, const QString&)>;
void SetLogSink(LogSink sink);

class Error : public std::runtime_error {
 public:
  explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Runs `call`; an exception is logged as an error and ends only that call.
template <class F>
bool Guarded(F&& call) {
  try {
    std::forward<F>(call)();
    return true;
  } catch (const std::exception& fault) {
    LogError(QString::fromUtf8(fault.what()));
    return false;
  }
}

}  // namespace engine
