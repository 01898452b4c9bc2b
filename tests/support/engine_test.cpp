/*
 * Gives each test its own engine runtime and collects its log. Errors that the test has not taken
 * with ExpectError become failures when the fixture is destroyed.
 */
#include "support/engine_test.h"

#include "engine/log.h"

namespace test {

EngineTest::EngineTest()
    : options{.dataDir = dataDir.path(), .now = engine::MakeDate(2023, 5, 10, 10), .seed = 1, .stepped = true} {
  // Set before the runtime starts, so that errors during the start are caught too.
  engine::SetLogSink([this](engine::LogLevel level, const QString& line) {
    lines_ << line;
    if (level == engine::LogLevel::Error) errors_ << line;
  });
  RestartRuntime();
}

EngineTest::~EngineTest() {
  // The runtime ends while the sink is still in place, so errors from shutting down also count.
  runtime_.reset();
  engine::SetLogSink({});
  errors_.removeDuplicates();
  for (const QString& line : errors_) ADD_FAILURE() << "Unexpected error: " << line.toStdString();
}

void EngineTest::RestartRuntime() {
  runtime_.reset();
  runtime_.emplace(options);
}

void EngineTest::ExpectError(const QString& text) {
  const auto taken = errors_.removeIf([&](const QString& line) { return line.contains(text); });
  EXPECT_GT(taken, 0) << "No error contains: " << text.toStdString();
}

bool EngineTest::WasLogged(const QString& text) const { return !lines_.filter(text).isEmpty(); }

}  // namespace test
