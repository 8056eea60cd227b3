// Runs on a real X server with a window manager that does not focus new windows by itself
// (run_under_openbox.sh), so only an activation request can bring the companion to the front.

#include "platform/programlauncher.h"
#include "tests/support/fakecompanion.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <csignal>

using namespace platform;

class X11ActivationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aNewWindowStaysBehindWhenNobodyActivatesIt();
    void launcherBringsTheCompanionsWindowToTheFront();

private:
    static QString xdotool(const QStringList &arguments);
    static QString activeWindowName() { return xdotool({"getactivewindow", "getwindowname"}); }

    QTemporaryDir m_folder;
    QWidget m_probe;
    QList<qint64> m_companions;
};

QString X11ActivationTest::xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

void X11ActivationTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(m_folder.isValid());
    qputenv("ORVANE_FAKE_COMPANION_LOG", QFile::encodeName(m_folder.filePath("companion.log")));
    qputenv("ORVANE_FAKE_COMPANION_WINDOW", "1");
    m_probe.setWindowTitle(QStringLiteral("Orvane Probe"));
    m_probe.resize(300, 200);
}

// Another window holds the focus before each test. Asking once can be lost while the window
// manager has not yet taken the window in, so the request is repeated until it holds.
void X11ActivationTest::init()
{
    m_probe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_probe));
    const QString probe = QString::number(m_probe.winId());
    const auto activateProbe = [&] {
        xdotool({"windowactivate", probe});
        return activeWindowName() == QLatin1String("Orvane Probe");
    };
    QTRY_VERIFY_WITH_TIMEOUT(activateProbe(), 15000);
}

void X11ActivationTest::cleanup()
{
    for (const qint64 pid : std::as_const(m_companions))
        ::kill(static_cast<pid_t>(pid), SIGTERM);
    m_companions.clear();
}

void X11ActivationTest::aNewWindowStaysBehindWhenNobodyActivatesIt()
{
    qint64 pid = 0;
    QVERIFY(QProcess::startDetached(FakeCompanionPath(), {}, {}, &pid));
    m_companions.append(pid);
    QTRY_VERIFY_WITH_TIMEOUT(
        !xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)}).isEmpty(), 15000);
    QTest::qWait(500);
    QCOMPARE(activeWindowName(), QStringLiteral("Orvane Probe"));
}

void X11ActivationTest::launcherBringsTheCompanionsWindowToTheFront()
{
    const LaunchResult result = QtProgramLauncher().start(FakeCompanionPath());
    QVERIFY2(result.started, qPrintable(result.error));
    m_companions.append(result.pid);
    QTRY_COMPARE(activeWindowName(), QStringLiteral("Fake Companion"));
    QCOMPARE(xdotool({"getactivewindow", "getwindowpid"}), QString::number(result.pid));
}

QTEST_MAIN(X11ActivationTest)
#include "x11activation_test.moc"
