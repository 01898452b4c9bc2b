/*
 * Logs events and reads them back with LoggedEvents(), across a restart of the runtime and past
 * the size limit of the log file.
 */
#include "platform/analytics.h"

#include <QFileInfo>

#include "support/engine_test.h"

namespace platform {
namespace {

using Analytics = test::EngineTest;

TEST_F(Analytics, KeepsEventsWithOrderedTypedParametersAndTheUserOfTheirRun) {
  // The names are unsorted, "12" and 12 differ only in type, and the line break must not split a
  // record.
  const std::vector<EventParameter> parameters = {{"z", "12"}, {"a", 12}, {"name", "two\nlines"}};
  SetAnalyticsUserId("ada");
  LogEvent("first", parameters);
  RestartRuntime();
  LogEvent("second");

  const auto events = LoggedEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "first");
  EXPECT_EQ(events[0].parameters, parameters);
  EXPECT_EQ(events[0].userId, "ada");
  EXPECT_EQ(events[1].userId, "");
}

TEST_F(Analytics, AFullFileDropsItsOldestEventsWhole) {
  constexpr int kCount = 1000;
  for (int i = 0; i < kCount; ++i) LogEvent(QString::number(i), {{"padding", QString(1000, 'x')}});

  EXPECT_LE(QFileInfo(dataDir.filePath("hosted/analytics.jsonl")).size(), 256 * 1024);
  const auto events = LoggedEvents();
  ASSERT_GT(events.size(), 100u);
  // If 250 events are left, the first must be "750", and the names run on without a gap to "999".
  int expected = kCount - static_cast<int>(events.size());
  for (const AnalyticsEvent& event : events) ASSERT_EQ(event.name, QString::number(expected++));
}

}  // namespace
}  // namespace platform
