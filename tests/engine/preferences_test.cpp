/*
 * Tests that preferences and settings survive restarts, failed writes and damaged files. A test
 * writes through Prefs() or straight into the data folder, calls RestartRuntime where values have
 * to come from disk again, and compares them or the file's bytes.
 */
#include "engine/preferences.h"

#include <sys/resource.h>

#include <QFile>
#include <csignal>

#include "engine/log.h"
#include "engine/settings.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

class DataFolder : public test::EngineTest {
 protected:
  QByteArray Read(const QString& name) const {
    QFile file(dataDir.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile file(dataDir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
};

TEST_F(DataFolder, PreferencesOutliveTheRun) {
  Prefs().SetString("Save", "QUJD+/==");
  // Quotes, a semicolon, a line break, a backslash and a leading @ can have meanings of their own
  // in INI files and must come back unchanged.
  Prefs().SetString("Odd", "@a, \"b\";\n\\ 字 ");
  Prefs().SetString("Lang", "English");
  Prefs().DeleteKey("Lang");
  RestartRuntime();
  EXPECT_EQ(Prefs().GetString("Save"), "QUJD+/==");
  EXPECT_EQ(Prefs().GetString("Odd"), "@a, \"b\";\n\\ 字 ");
  EXPECT_FALSE(Prefs().HasKey("Lang"));
}

TEST_F(DataFolder, AWriteThatTheDiskRefusesLeavesTheEarlierFileWholeAndIsMadeGoodLater) {
  Prefs().SetString("Save", "first");
  const QByteArray before = Read("preferences.ini");
  const QString large(5000, 'x');

  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit small{1000, limit.rlim_max};
  // Writing past the limit raises SIGXFSZ, which by default ends the process; ignored, the write
  // merely fails. Only the soft limit is lowered, so it can be raised again, which happens before
  // the checks.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const bool written = Prefs().SetString("Save", large);
  setrlimit(RLIMIT_FSIZE, &limit);

  EXPECT_FALSE(written);
  ExpectError("could not be written");
  EXPECT_EQ(Read("preferences.ini"), before);
  EXPECT_TRUE(Prefs().SetString("Save", large));
  RestartRuntime();
  EXPECT_EQ(Prefs().GetString("Save"), large);
}

TEST_F(DataFolder, DamagedPreferencesAreSetAsideAndWhatIsReadableStaysInUse) {
  const QByteArray damaged = "[General]\nSave=kept\n\x01\x02 rubbish\n";
  Write("preferences.ini", damaged);
  RestartRuntime();
  ExpectError("set aside");
  EXPECT_EQ(Read("preferences.ini.unreadable"), damaged);
  // The damaged file is already set aside, so the kept value must have been written back to a new
  // one.
  RestartRuntime();
  EXPECT_EQ(Prefs().GetString("Save"), "kept");
}

TEST_F(DataFolder, ItsSettingsOverrideTheBuiltInOnes) {
  // Read before settings.ini exists, to compare with later.
  const QString builtIn = Setting("PrivacyPolicyAddress");
  Write("settings.ini", "TermsOfUseAddress=https://example.invalid/terms\n");
  EXPECT_EQ(Setting("TermsOfUseAddress"), "https://example.invalid/terms");
  EXPECT_FALSE(builtIn.isEmpty());
  EXPECT_EQ(Setting("PrivacyPolicyAddress"), builtIn);
}

}  // namespace
