// The built programs, started as a user would start them.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

#include "core/record/save_system.h"
#include "drive/screen_reader.h"
#include "drive/virtual_display.h"
#include "engine/files.h"
#include "engine/preferences.h"
#include "engine/resources.h"
#include "platform/analytics.h"
#include "support/screen/screen_test.h"

namespace {

// A ceiling for each single wait, not a delay: a wait ends as soon as what it waits for has
// happened.
constexpr int kPatienceMs = 120000;

class Programs : public test::ScreenTest {
 protected:
  Programs() {
    // Works on the fixture's own copy of the environment, so the test process keeps its variables
    // while the programs it starts do not inherit the tester's display or Qt platform. A test that
    // wants a display has to put one in before it calls Start.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  }

  // The program is looked for beside the test binary. The call returns without waiting for
  // anything, so output and exit code have to be fetched through ExitCode or Eventually.
  void Start(const QString& name, const QStringList& arguments) {
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
  }

  // Both expectations are non-fatal: after a timeout or a crash the failure is on record and the
  // caller still gets a number. A program killed by a signal fails the second one, whatever its
  // code.
  int ExitCode() {
    EXPECT_TRUE(program.waitForFinished(kPatienceMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    return program.exitCode();
  }

  // Asks first and waits afterwards, so a condition that already holds costs no time. Each round
  // gives the program up to 100 ms, then moves its new error output to `log`, where `holds` can
  // look for it. If the program ends early there is nothing left to wait for: the loop stops, and
  // the last call of `holds` decides.
  bool Eventually(const std::function<bool()>& holds) {
    for (const QDeadlineTimer deadline(kPatienceMs); !holds() && !deadline.hasExpired();) {
      if (program.waitForFinished(100)) break;
      log += program.readAllStandardError();
    }
    return holds();
  }

  // Hands back the caller's own process object, finished, so that exit code and output can still
  // be read. Arguments are split at single spaces, so no argument can contain one.
  QProcess& Xdotool(QProcess& tool, const QString& arguments) {
    tool.setProcessEnvironment(environment);
    tool.start("xdotool", arguments.split(' '));
    EXPECT_TRUE(tool.waitForFinished(kPatienceMs));
    return tool;
  }

  void Xdotool(const QString& arguments) {
    QProcess tool;
    EXPECT_EQ(Xdotool(tool, arguments).exitCode(), 0) << tool.readAllStandardError().constData();
  }

  // A search reads every window on the display, and gives up when one of them is gone before it is read: Qt opens
  // and closes short-lived windows of its own. The search is asked again until it gets through.
  QString GameWindow() {
    QString found;
    for (const QDeadlineTimer deadline(kPatienceMs); found.isEmpty() && !deadline.hasExpired();) {
      QProcess tool;
      // Here a failed search is no test failure, which is why the checking overload is not used.
      // Several matches come one to a line, and the first is taken. An empty result means that the
      // time ran out.
      if (Xdotool(tool, "search --sync --onlyvisible --name ^Glimmercast$").exitCode() == 0) {
        found = QString(tool.readAllStandardOutput()).split('\n').first().trimmed();
      }
    }
    return found;
  }

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  QProcess program;
  // Grows through the whole test: a line seen by one Eventually is still there for the next, and
  // for the checks at the end.
  QString log;
};

TEST_F(Programs, BadInputGetsOneClearLineAndAFailingExit) {
  // The second case is a well-formed date that no calendar has. In the last, /dev/null is a device
  // and not a folder, so no folder can be made below it, whoever runs the test.
  const struct {
    const char* program;
    QStringList arguments;
    const char* display;
    const char* says;
  } cases[] = {
      {"glimmercast", {"--fast"}, "", "Unknown option --fast"},
      {"glimmercast", {"--now", "2022-02-30T10:00:00"}, "", "--now takes a date"},
      {"glimmercast", {"--seed"}, "", "--seed needs a value"},
      {"glimmercast", {"--data-dir", dataDir.path()}, "", "no display"},
      {"glimmercast", {"--data-dir", dataDir.path()}, ":4093", "display cannot be opened"},
      {"glimmercast-drive", {"--data-dir", "/dev/null/saves"}, "", "cannot be written"},
  };
  for (const auto& [name, arguments, display, says] : cases) {
    environment.insert("DISPLAY", display);
    Start(name, arguments);
    EXPECT_EQ(ExitCode(), 1) << says;
    const QString said = program.readAllStandardError();
    // One line break in the whole error output: a usage text or a second message would fail this
    // as surely as the wrong words.
    EXPECT_TRUE(said.contains(says) && said.count('\n') == 1) << said.toStdString();
  }
}

TEST_F(Programs, BrokenBuiltInTablesEndTheProgramAndLeaveTheSaveAlone) {
  StartAtHome();
  RestartRuntime();
  const QString save = engine::Prefs().GetString("Save");
  ASSERT_FALSE(save.isEmpty());

  // A program reads the assets beside it: a copy of it gets tables of its own and shares the rest.
  const QTemporaryDir installed;
  const QDir assets(engine::ResourcePath("")), copy(installed.path());
  ASSERT_TRUE(copy.mkpath("bin") && copy.mkpath("assets/CSV"));
  for (const QString& name : assets.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
    // The tables are left out of the linking because the cases overwrite them. They are copied
    // file by file instead.
    if (name != "CSV") QFile::link(assets.filePath(name), copy.filePath("assets/" + name));
  }
  for (const QString& name : QDir(assets.filePath("CSV")).entryList(QDir::Files)) {
    QFile::copy(assets.filePath("CSV/" + name), copy.filePath("assets/CSV/" + name));
  }
  ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/glimmercast-drive", copy.filePath("bin/drive")));

  // Reads the assets of the test process and not the copy, so it gives the intact text even while
  // the copy is broken. The cases build on it, and the end of each round uses it for repair.
  const auto shipped = [](const char* name) { return engine::ReadResource(QString("CSV/") + name + ".csv").value(); };
  // The added Item row has two cells, so column 3 is the first one missing. LevelData keeps its
  // text and loses only the carriage returns. The UIContent row opens a quote in its second cell
  // that nothing closes before the file ends.
  const struct {
    const char* table;
    QByteArray text;
    const char* says;
  } cases[] = {
      {"Item", shipped("Item").trimmed() + "\r\n777,broken", "Item.csv, line [0-9]+, column 3"},
      {"LevelData", shipped("LevelData").replace("\r\n", "\n"),
       "LevelData.csv has no rows: its lines end in a bare line feed"},
      {"UIContent", shipped("UIContent") + "\r\n99999,\"Half, open,半,半",
       "UIContent.csv, line [0-9]+, column 2: the quote that opens this text is not closed"},
  };
  for (const auto& [table, text, says] : cases) {
    const QString file = copy.filePath(QString("assets/CSV/") + table + ".csv");
    ASSERT_TRUE(engine::WriteFileAtomically(file, text));
    program.setProcessEnvironment(environment);
    program.start(copy.filePath("bin/drive"), {"--data-dir", dataDir.path(), "--offline"});
    program.write("wait 1\n");
    // Ends the driver's input, so it cannot sit waiting for another command.
    program.closeWriteChannel();
    EXPECT_EQ(ExitCode(), 1) << table;
    const QString said = program.readAllStandardError();
    EXPECT_EQ(said.count(QRegularExpression(says)), 1) << said.toStdString();
    RestartRuntime();
    EXPECT_EQ(engine::Prefs().GetString("Save"), save) << table;
    // Puts the table right again, so that the next case meets one broken table and not two.
    ASSERT_TRUE(engine::WriteFileAtomically(file, shipped(table)));
  }
}

TEST_F(Programs, TheDriverAnswersEachLineWithoutADisplayAndEndsWithTheGame) {
  Start("glimmercast-drive", {"--data-dir", dataDir.path(), "--offline"});
  // Six commands get five answers: on the login page the back key ends the game, so the last
  // `state` is not reached. The answers keep the order of the commands, which makes 1 the state
  // and 3 the tap on a control that does not exist.
  program.write("wait 1\nstate\nshot " + dataDir.filePath("login.png").toUtf8() + "\ntap Nothing\nback\nstate\n");
  EXPECT_EQ(ExitCode(), 0);
  const QByteArrayList answers = program.readAllStandardOutput().trimmed().split('\n');
  ASSERT_EQ(answers.size(), 5);
  EXPECT_EQ(QJsonDocument::fromJson(answers[1])["state"].toString(), "SceneLogin");
  // The default of -1 makes a missing field fail, where 0 would let it pass.
  EXPECT_EQ(QJsonDocument::fromJson(answers[1])["problems"].toInt(-1), 0);
  EXPECT_EQ(QImage(dataDir.filePath("login.png")).size(), QSize(450, 975));
  EXPECT_TRUE(answers[3].contains(R"("ok":false)"));
}

TEST_F(Programs, TheRealWindowReachesTheFeedByKeysAndMouseAndSavesWhenTerminated) {
  Launch();
  const auto controls = drive::Controls();
  const QQuickItem* button = *std::ranges::find(controls, "OnClickRegist", &QObject::objectName);
  // Measured on a game running inside the test, then clicked in the real window relative to its
  // corner. This holds as long as both lay out the login page at the same size.
  const QPoint place = button->mapToScene(button->boundingRect().center()).toPoint();

  const drive::VirtualDisplay display;
  // Replaces the whole environment, so anything a test wants to add has to be inserted after this.
  environment = display.Environment();
  // The graphics driver is unloaded with a few bytes unfreed, and no suppression can name a library that is gone.
  environment.insert("ASAN_OPTIONS", "detect_leaks=0");
  Start("glimmercast", {"--data-dir", dataDir.path(), "--offline"});
  ASSERT_TRUE(Eventually([&] { return log.contains("Switch To Login Scene"); })) << log.toStdString();
  const QString window = GameWindow();
  ASSERT_FALSE(window.isEmpty());
  Xdotool("windowfocus --sync " + window + " sleep 1 type --delay 40 Wren");
  Xdotool(QString("mousemove --window %1 %2 %3 click 1").arg(window).arg(place.x()).arg(place.y()));
  ASSERT_TRUE(Eventually([&] { return log.contains("SaveFlag"); })) << log.toStdString();

  // On Unix this sends SIGTERM. Dying of the signal would count as a crash in ExitCode, so the
  // program has to catch it and leave by itself with 0.
  program.terminate();
  EXPECT_EQ(ExitCode(), 0);
  // Eventually has taken the earlier output already. This adds what was written on the way out,
  // which the next two checks need.
  log += program.readAllStandardError();
  EXPECT_TRUE(log.contains("Pause : True"));
  EXPECT_FALSE(log.contains("error:")) << log.toStdString();
  RestartRuntime();
  ASSERT_TRUE(core::SaveSystem::LoadSave());
  EXPECT_EQ(core::SaveSystem::LoadSave()->PlayerName, "Wren");
  const platform::EventParameter feed{"AnalyticsParameterScreenName", QString("Newsfeed")};
  EXPECT_THAT(platform::LoggedEvents(),
              testing::Contains(testing::Field(&platform::AnalyticsEvent::parameters, testing::Contains(feed))));
}

}  // namespace
