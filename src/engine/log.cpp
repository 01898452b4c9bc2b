#include "engine/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
LogSink currentSink;
std::atomic<int> errors = 0;

void Write(LogLevel level, const char* prefix, const QString& line) {
  std::lock_guard lock(mutex);
  if (currentSink) {
    currentSink(level, line);
  } else {
    std::fprintf(stderr, "%s%s\n", prefix, qUtf8Printable(line));
  }
}

}  // namespace

void LogInfo(const QString& line) { Write(LogLevel::Info, "", line); }
void LogWarning(const QString& line) { Write(LogLevel::Warning, "warning: ", line); }

void LogError(const QString& line) {
  ++errors;
  Write(LogLevel::Error, "error: ", line);
}

int ErrorCount() { return errors; }
void ResetErrorCount() { errors = 0; }

void SetLogSink(LogSink sink) {
  std::lock_guard lock(mutex);
  currentSink = std::move(sink);
}

}  // namespace engine
