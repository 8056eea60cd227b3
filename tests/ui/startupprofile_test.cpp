/*
 * Tests that starting the window records the program's path in the shared user profile and reads
 * the companion program's path from it. init points XDG_CONFIG_HOME at a temporary folder and
 * deletes any profile there, so each case starts from a known state. The data rows give the
 * profile bytes before start-up and the bytes expected afterwards, with "@" replaced by the
 * program path the fixture reports. The second case starts the window twice and requires the
 * second start to leave the file's bytes and write time unchanged.
 */
#include "platform/profilestore.h"
#include "tests/support/readfile.h"
#include "tests/support/windowfixture.h"

#include <QtTest>

namespace {

void WriteAll(const std::filesystem::path &path, const QByteArray &bytes)
{
    // The temporary config folder starts empty, so the profile's parent folders are created first.
    std::filesystem::create_directories(path.parent_path());
    QFile file(QString::fromStdString(path.string()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Start-up records the program in the shared profile, found through XDG_CONFIG_HOME, and reads
// where the companion program is.
class StartupProfileTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void startupRecordsTheProgramAndReadsTheCompanion_data();
    void startupRecordsTheProgramAndReadsTheCompanion();
    void aSecondStartLeavesTheProfileAlone();

private:
    // One temporary folder serves every case of the object, and init removes the profile file
    // before each one.
    QTemporaryDir m_config;
};

void StartupProfileTest::init()
{
    // The variable must be set before a fixture starts, because UserProfilePath is found through
    // it.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    std::filesystem::remove(platform::UserProfilePath());
}

void StartupProfileTest::startupRecordsTheProgramAndReadsTheCompanion_data()
{
    // The path is 5 + 150 + 8 = 163 characters long, well past 100.
    const QByteArray longPath = "/opt/" + QByteArray(150, 'm') + "/mervick";
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("companion");
    QTest::newRow("no profile yet")
        << QByteArray() << QByteArray("[KarvoSoftware]\nOrvane=@\n") << QString();
    // The section and key names differ in case from those in the other rows, yet the companion is
    // still read. Only the Orvane value changes, and the comment line, the other section and the
    // CRLF line ends are kept.
    QTest::newRow("other programs' entries stay as they were")
        << QByteArray("; shared\r\n[Fonts]\r\nSans = Liberation\r\n\r\n[karvosoftware]\r\n"
                      "MERVICK = \"/opt/mervick/mervick\"\r\nOrvane=old\r\n")
        << QByteArray("; shared\r\n[Fonts]\r\nSans = Liberation\r\n\r\n[karvosoftware]\r\n"
                      "MERVICK = \"/opt/mervick/mervick\"\r\nOrvane=@\r\n")
        << "/opt/mervick/mervick";
    QTest::newRow("a companion path longer than 100 characters is read whole")
        << "[KarvoSoftware]\nmervick=" + longPath + "\n"
        << "[KarvoSoftware]\nmervick=" + longPath + "\nOrvane=@\n"
        << QString::fromLatin1(longPath);
    // An empty companion value gives an empty CompanionPath, and the entry itself stays in the
    // file.
    QTest::newRow("an empty companion")
        << QByteArray("[KarvoSoftware]\nmervick=\n")
        << QByteArray("[KarvoSoftware]\nmervick=\nOrvane=@\n") << QString();
}

void StartupProfileTest::startupRecordsTheProgramAndReadsTheCompanion()
{
    QFETCH(QByteArray, profile);
    QFETCH(QByteArray, expected);
    QFETCH(QString, companion);
    // An empty profile cell means no file exists before start-up.
    if (!profile.isEmpty())
        WriteAll(platform::UserProfilePath(), profile);
    WindowFixture fixture;
    fixture.useProfile(platform::UserProfilePath(), QStringLiteral("/usr/lib/orvane/orvane"));
    fixture.start();
    QCOMPARE(ReadFile(platform::UserProfilePath()),
             expected.replace("@", "/usr/lib/orvane/orvane"));
    QCOMPARE(fixture.window->buildingDetails().CompanionPath, companion);
}

void StartupProfileTest::aSecondStartLeavesTheProfileAlone()
{
    // Each start builds and destroys its own fixture, so the two runs share only the profile file.
    const auto start = [] {
        WindowFixture fixture;
        fixture.useProfile(platform::UserProfilePath(), QStringLiteral("/usr/lib/orvane/orvane"));
        fixture.start();
    };
    start();
    const QByteArray first = ReadFile(platform::UserProfilePath());
    const auto written = std::filesystem::last_write_time(platform::UserProfilePath());
    start();
    QCOMPARE(ReadFile(platform::UserProfilePath()), first);
    // An unchanged write time shows the second start did not rewrite the file, even with the same
    // bytes.
    QVERIFY(std::filesystem::last_write_time(platform::UserProfilePath()) == written);
}

QTEST_MAIN(StartupProfileTest)
#include "startupprofile_test.moc"
