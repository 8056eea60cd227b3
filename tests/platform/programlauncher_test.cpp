/*
 * Tests how QtProgramLauncher::start handles three kinds of path: ones that name no program, a
 * program the system cannot start, and a fake companion that it must start. Paths that name no
 * program must be refused with exact messages. For the companion, the test checks that start
 * returns without running the event loop and that the companion's log records the launched pid,
 * its folder and no arguments. Every test works in one temporary folder, which init checks before
 * each run.
 */
#include "platform/programlauncher.h"
#include "tests/support/fakecompanion.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace platform;

class ProgramLauncherTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void refusesAPathThatNamesNoProgram_data();
    void refusesAPathThatNamesNoProgram();
    void reportsAProgramTheSystemCannotStart();
    void startsTheProgramDetachedInItsOwnFolderWithoutWaiting();

private:
    QString makeFile(const QString &name, const QByteArray &bytes, QFile::Permissions permissions);

    // Made once with the test object, so every test and data row shares it and files stay between
    // tests.
    QTemporaryDir m_folder;
};

void ProgramLauncherTest::init()
{
    QVERIFY(m_folder.isValid());
}

// Returns an empty path when the file cannot be opened or not every byte is written. Permissions
// are applied only after the bytes are closed into the file.
QString ProgramLauncherTest::makeFile(const QString &name, const QByteArray &bytes,
                                      QFile::Permissions permissions)
{
    QFile file(m_folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    file.close();
    file.setPermissions(permissions);
    return file.fileName();
}

// Each row pairs a path with the reason expected after "cannot be started:".
void ProgramLauncherTest::refusesAPathThatNamesNoProgram_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing file") << m_folder.filePath("mervick") << "the file does not exist";
    QTest::newRow("folder") << m_folder.path() << "it is a folder";
    QTest::newRow("not executable")
        << makeFile("notes.txt", "#!/bin/sh\n", QFile::ReadOwner | QFile::WriteOwner)
        << "the file is not executable";
    const QString dangling = m_folder.filePath("dangling");
    // The link points at "gone", which is never made, so the link exists but names no file.
    QFile::link(m_folder.filePath("gone"), dangling);
    QTest::newRow("dangling link") << dangling << "the file does not exist";
    // A bare name is refused, not looked up on the search path.
    QTest::newRow("bare name, not searched for") << "sh"
                                                 << "the path is not a full path";
    QTest::newRow("empty") << ""
                           << "no path was given";
}

void ProgramLauncherTest::refusesAPathThatNamesNoProgram()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    // For the empty row, the expected error is "\"\" cannot be started: no path was given."
    const LaunchResult result = QtProgramLauncher().start(path);
    QVERIFY(!result.started);
    QCOMPARE(result.pid, 0);
    QCOMPARE(result.error, QStringLiteral("\"%1\" cannot be started: %2.").arg(path, reason));
}

void ProgramLauncherTest::reportsAProgramTheSystemCannotStart()
{
    // The file is executable, but its first line names an interpreter that does not exist, so only
    // the system's attempt to run it fails.
    const QString script = makeFile("broken", "#!/nonexistent/interpreter\n",
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const LaunchResult result = QtProgramLauncher().start(script);
    QVERIFY(!result.started);
    QVERIFY2(result.error.startsWith(
                 QStringLiteral("\"%1\" cannot be started: the system could not start it (")
                     .arg(script)),
             qPrintable(result.error));
    // Only the start and the closing ")." are checked.
    QVERIFY(result.error.endsWith(QLatin1String(").")));
}

void ProgramLauncherTest::startsTheProgramDetachedInItsOwnFolderWithoutWaiting()
{
    const QString log = m_folder.filePath("companion.log");
    qputenv("ORVANE_FAKE_COMPANION_LOG", QFile::encodeName(log));
    // With this unset, the fake companion opens no window.
    qunsetenv("ORVANE_FAKE_COMPANION_WINDOW");

    // Off an X11 desktop there is no window to bring forward, so nothing to wait for: waiting
    // would run the event loop that keeps the windows painted, and a pending timer would fire.
    bool waited = false;
    // A zero-delay timer fires only if the event loop runs while start is in progress.
    QTimer::singleShot(0, [&waited] { waited = true; });
    const LaunchResult result = QtProgramLauncher().start(FakeCompanionPath());
    QVERIFY2(!waited, "the launcher waited for a window it cannot activate");

    QVERIFY2(result.started, qPrintable(result.error));
    QVERIFY(result.pid > 0);
    QVERIFY(result.error.isEmpty());
    // Retried because the detached companion writes its log some time after start returns.
    QTRY_COMPARE(FakeCompanionRuns(log).size(), 1);
    const FakeCompanionRun run = FakeCompanionRuns(log).constFirst();
    QCOMPARE(run.pid, result.pid);
    QCOMPARE(run.workingFolder, QFileInfo(FakeCompanionPath()).absolutePath());
    QVERIFY(run.arguments.isEmpty());
}

QTEST_MAIN(ProgramLauncherTest)
#include "programlauncher_test.moc"
