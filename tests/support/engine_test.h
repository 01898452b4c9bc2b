// The base fixture: a fresh runtime on the stepped clock, in a temporary data folder, that fails the test for any
// error it did not expect.
#pragma once

#include <gmock/gmock.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <ostream>

#include "engine/loop.h"
#include "engine/runtime.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QDateTime& date, std::ostream* out) { *out << date.toString(Qt::ISODate).toStdString(); }

namespace test {

class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Ends the run and begins another with `options`, as a new start of the program would.
  void RestartRuntime();

  // Takes the errors logged so far that contain `text`, and fails when there is none.
  void ExpectError(const QString& text);
  // Whether a line of any level contains `text`.
  bool WasLogged(const QString& text) const;

  QTemporaryDir dataDir;
  // Seed 1, on a Wednesday morning outside every event: 2023-05-10T10:00:00.
  engine::Options options;

 private:
  QStringList lines_;
  QStringList errors_;
  std::optional<engine::Runtime> runtime_;
};

}  // namespace test
