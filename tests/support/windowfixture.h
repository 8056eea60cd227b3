#pragma once

#include "tests/support/fakefiledialogs.h"
#include "tests/support/fakehelpviewer.h"
#include "tests/support/fakemessageboxes.h"
#include "tests/support/fakeprinterdialog.h"
#include "tests/support/fakeprogramlauncher.h"
#include "ui/mainwindow.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The small test town's map: streets (J), free lots (K), lots never used for placement (L to N)
// and two buildings of the base map (A).
inline const QByteArray kSmallTownMap = "[City Map]\r\n"
                                        "KJKKKKKKJKKKKKKKJK\r\n"
                                        "KJKLLKKKJKKKKMKKJK\r\n"
                                        "JJJJJJJJJJJJJJJJJJ\r\n"
                                        "KJKKKKKKJKKKKKKKJK\r\n"
                                        "KJKKKKKKJKAAKKKKJK\r\n"
                                        "JJJJJJJJJJJJJJJJJJ\r\n"
                                        "KJKKKKKKJKKKKKKKJK\r\n"
                                        "KJKKNKKKJKKKKKKKJK\r\n"
                                        "KJKKKKKKJKKKKKKKJK\r\n";

// A small street data file: two wards, the small town's map, tables rolled with tiny dice so
// every type comes up quickly.
inline const QByteArray kSmallCity = "A town for window tests\r\n"
                                     "[WardNames]\r\n"
                                     "not used\r\n"
                                     "2\r\n"
                                     "Harbour\r\n"
                                     "Hill\r\n" +
                                     kSmallTownMap +
                                     "[Ward0]\r\n"
                                     "1d2\r\n"
                                     "2\r\n"
                                     "0,1,\"B\"\r\n"
                                     "2,2,\"C\"\r\n"
                                     "[Ward1]\r\n"
                                     "1d1\r\n"
                                     "1\r\n"
                                     "0,1,\"D\"\r\n"
                                     "[CLASS B]\r\n"
                                     "1d1\r\n"
                                     "1\r\n"
                                     "0,1,\"Low\"\r\n"
                                     "[CLASS C]\r\n"
                                     "1d1\r\n"
                                     "1\r\n"
                                     "0,1,\"Middling\"\r\n"
                                     "[CLASS D]\r\n"
                                     "1d1\r\n"
                                     "1\r\n"
                                     "0,1,\"Grand\"\r\n"
                                     "[Function]\r\n"
                                     "1d3\r\n"
                                     "3\r\n"
                                     "0,1,\"Inn\",\"Shop, Cooper\",\"Temple of Rain\"\r\n"
                                     "2,2,\"Warehouse\",\"Residence\",\"Dwelling\"\r\n"
                                     "3,3,\"Shop, Baker\",\"Office\",\"Archmage's Tower\"\r\n"
                                     "[Condition]\r\n"
                                     "1d1\r\n"
                                     "1\r\n"
                                     "0,1,\"Clean\"\r\n"
                                     "[Goods]\r\n"
                                     "1d1\r\n"
                                     "1\r\n"
                                     "0,1,\"Rope\"\r\n"
                                     "[Contents]\r\n"
                                     "1d1\r\n"
                                     "1\r\n"
                                     "0,1,\"Grain\"\r\n"
                                     "[Temple]\r\n"
                                     "1d1\r\n"
                                     "1\r\n"
                                     "0,1,\"Rain Mother\"\r\n";

// The real main window with recording fakes for every desktop service, started on a data file
// of the test's own in a temporary program folder and profile folder.
class WindowFixture {
public:
    // `realLauncher`, when given, starts programs instead of the recording fake.
    explicit WindowFixture(const QByteArray &cityData = kSmallCity, std::uint32_t seed = 7,
                           platform::ProgramLauncher *realLauncher = nullptr)
        : m_seed(seed), m_launcher(realLauncher ? realLauncher : &launcher)
    {
        writeFile(QStringLiteral("city.dat"), cityData);
        useProfile(profilePath(), programFolder() + QStringLiteral("/orvane"));
    }

    // Builds the window again, to start on `profile` as the program `programFile`.
    void useProfile(const std::filesystem::path &profile, const QString &programFile)
    {
        window.reset();
        window = std::make_unique<ui::MainWindow>(
            ui::DesktopServices{messages, files, printer, *m_launcher, help},
            ui::StartupSettings{profile, programFile, programFolder(), m_seed,
                                [this] { ++quitRequests; }, m_stateFolder});
    }

    // Builds the window again, to keep the street it shows in `folder` as the installed program
    // keeps it in the user's state folder.
    void keepStreetsIn(const std::filesystem::path &folder)
    {
        m_stateFolder = folder;
        useProfile(profilePath(), programFolder() + QStringLiteral("/orvane"));
    }

    void start()
    {
        window->Form_Load();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    QString programFolder() const { return m_folder.path(); }
    std::filesystem::path profilePath() const
    {
        return std::filesystem::path(m_folder.path().toStdString()) / "config" / "win.ini";
    }
    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

    street::Street &street() { return window->street(); }
    const ui::MainWindowForm &form() const { return window->form(); }

    platform::FakeMessageBoxes messages;
    platform::FakeFileDialogs files;
    platform::FakePrinterDialog printer;
    platform::FakeProgramLauncher launcher;
    platform::FakeHelpViewer help;
    int quitRequests = 0;
    std::unique_ptr<ui::MainWindow> window;

private:
    QTemporaryDir m_folder;
    std::uint32_t m_seed;
    platform::ProgramLauncher *m_launcher;
    std::filesystem::path m_stateFolder;
};
