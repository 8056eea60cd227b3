// Which data file the window's street stands on, driven by keys as a user would: Street > Recent
// Data Files and the folder Load Data starts in, Reopen Last Street on the data file its street was
// made with, the ward options after a file of fewer wards, and the rerolls a street opened on
// another data file offers.
#include "street/streetlist.h"
#include "street/streetlistreader.h"
#include "tests/support/mappointer.h"
#include "tests/support/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <initializer_list>

namespace {

// The small town with a third ward.
const QByteArray kThreeWardCity =
    QByteArray(kSmallCity).replace("2\r\nHarbour\r\nHill\r\n", "3\r\nDune\r\nOasis\r\nWell\r\n") +
    "[Ward2]\r\n1d1\r\n1\r\n0,1,\"D\"\r\n";

// The small town whose inns, shops and offices get an owner, always the same, and weather, new at
// nearly every draw; without `weather`, the same town that has no such detail.
QByteArray DetailedCity(bool weather)
{
    return kSmallCity + "[Details]\r\n(not read)\r\n" + (weather ? "2" : "1") +
           "\r\nOwner,Inn;Shop;Office,[Owner]\r\n" +
           (weather ? "Weather,Inn;Shop;Office,[Weather]\r\n" : "") +
           "[Owner]\r\n1d1\r\n1\r\n0,1,\"Mera\"\r\n"
           "[Weather]\r\n1d1\r\n1\r\n0,1,\"{1d1000} days of rain\"\r\n";
}

QString Path(const street::Street &street)
{
    return QFile::decodeName(street.dataFilePath().c_str());
}

QAction *Item(WindowFixture &fixture, const char *name)
{
    return fixture.window->findChild<QAction *>(QString::fromLatin1(name));
}

QMenu *Menu(WindowFixture &fixture, const char *name)
{
    return fixture.window->findChild<QMenu *>(QString::fromLatin1(name));
}

QStringList Texts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *item : menu->actions())
        texts << item->text();
    return texts;
}

// Presses `first` on the window (Alt and a menu's access key), then each of `then` in the menu
// that is open at the time, as a user walks the menus by keyboard.
void PressKeys(WindowFixture &fixture, QKeyCombination first, std::initializer_list<int> then)
{
    QTest::keyClick(fixture.window.get(), first.key(), first.keyboardModifiers());
    for (const int key : then) {
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        QTest::keyClick(QApplication::activePopupWidget(), static_cast<Qt::Key>(key));
    }
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Street > Recent Data Files > item `number`.
void ChooseRecent(WindowFixture &fixture, int number)
{
    PressKeys(fixture, Qt::AltModifier | Qt::Key_S, {Qt::Key_F, Qt::Key_0 + number});
}

// File > Load Data, answered with `path`.
void LoadData(WindowFixture &fixture, const QString &path)
{
    fixture.files.queuePath(path);
    fixture.form().mnuFile[1]->trigger();
}

void ReopenLastStreet(WindowFixture &fixture)
{
    PressKeys(fixture, Qt::AltModifier | Qt::Key_S, {Qt::Key_L});
}

// What Save writes for the street shown.
QByteArray SavedBytes(WindowFixture &fixture)
{
    const std::string caption =
        fixture.form().optWard[fixture.street().currentWard()]->text().toStdString();
    return QByteArray::fromStdString(street::FormatStreetList(
        caption, fixture.street().StreetBuildings(), fixture.street().dataEncoding()));
}

QStringList WardCaptions(WindowFixture &fixture)
{
    QStringList captions;
    for (const QRadioButton *option : fixture.form().optWard)
        captions << (option->isEnabled() ? option->text()
                                         : QStringLiteral("(off) ") + option->text());
    return captions;
}

std::filesystem::path StateFolder(WindowFixture &fixture)
{
    return std::filesystem::path(fixture.programFolder().toStdString()) / "state" / "orvane";
}

// The first building of `kind` ("Shop" for "Shop, Baker"), thirty buildings drawn until one is
// there.
int FirstOfKind(WindowFixture &fixture, const std::string &kind)
{
    fixture.form().txtShops->setText(QStringLiteral("30"));
    for (int attempt = 0; attempt < 20; ++attempt) {
        fixture.form().cmdGenerate->click();
        for (int index = 0; index < 30; ++index)
            if (fixture.street().buildings()[index].Type.starts_with(kind))
                return index;
    }
    return -1;
}

} // namespace

class DataFileChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void recentDataFilesAreLoadedByKeysAndKeptForTheNextRun();
    void aRecentFileGoneIsSaidAndTakenOff();
    void reopenLastStreetTakesTheDataFileItWasMadeWith();
    void wardsAFileLacksAreBlankAndCannotBeChosen();
    void rerollsAreOfferedForTheDataFileInUseAndOneItLostIsNoStep();
};

void DataFileChoiceTest::recentDataFilesAreLoadedByKeysAndKeptForTheNextRun()
{
    WindowFixture fixture;
    fixture.keepStreetsIn(StateFolder(fixture));
    fixture.start();
    QMenu *recent = Menu(fixture, "mnuStreetRecentDataFiles");
    QVERIFY(!recent->menuAction()->isEnabled()); // nothing loaded yet

    QTemporaryDir elsewhere;
    const QString dune = fixture.writeFile(QStringLiteral("dune.dat"), kThreeWardCity);
    const QString harbour = elsewhere.filePath(QStringLiteral("harbour & hill.dat"));
    QVERIFY(QFile::copy(fixture.programFolder() + QStringLiteral("/city.dat"), harbour));
    LoadData(fixture, dune);
    LoadData(fixture, harbour);
    QCOMPARE(Path(fixture.street()), harbour);
    QCOMPARE(Texts(recent), QStringList({QStringLiteral("&1 %1").arg(harbour).replace(
                                             QStringLiteral(" & "), QStringLiteral(" && ")),
                                         QStringLiteral("&2 %1").arg(dune)}));

    ChooseRecent(fixture, 2);
    QCOMPARE(Path(fixture.street()), dune);
    QCOMPARE(fixture.form().optWard[2]->text(), QStringLiteral("Well Ward"));
    QCOMPARE(Item(fixture, "mnuStreetUndo")->text(), QStringLiteral("&Undo Load Data"));
    QVERIFY(Texts(recent).first().endsWith(QStringLiteral("dune.dat")));

    // The next run starts on the file beside the program as ever, offers the same files, and
    // Load Data starts in the folder of the file last used, not in the program's.
    fixture.keepStreetsIn(StateFolder(fixture));
    fixture.start();
    QCOMPARE(Path(fixture.street()), fixture.programFolder() + QStringLiteral("/city.dat"));
    recent = Menu(fixture, "mnuStreetRecentDataFiles");
    QCOMPARE(recent->actions().size(), 2);
    LoadData(fixture, harbour);
    QCOMPARE(fixture.files.requests().last().request.startFolder, QFileInfo(dune).absolutePath());
    LoadData(fixture, dune);
    QCOMPARE(fixture.files.requests().last().request.startFolder, elsewhere.path());
    QVERIFY(fixture.messages.shown().isEmpty());
}

void DataFileChoiceTest::aRecentFileGoneIsSaidAndTakenOff()
{
    WindowFixture fixture;
    fixture.keepStreetsIn(StateFolder(fixture));
    fixture.start();
    const QString dune = fixture.writeFile(QStringLiteral("dune.dat"), kThreeWardCity);
    const QString gone = fixture.writeFile(QStringLiteral("gone.dat"), kThreeWardCity);
    LoadData(fixture, gone);
    LoadData(fixture, dune);
    QVERIFY(QFile::remove(gone));
    const QString undo = Item(fixture, "mnuStreetUndo")->text();
    const QByteArray shown = SavedBytes(fixture);

    ChooseRecent(fixture, 2);
    QCOMPARE(fixture.messages.shown().size(), 1);
    QVERIFY2(fixture.messages.shown().first().text.contains(gone + QStringLiteral(" is no longer")),
             qPrintable(fixture.messages.shown().first().text));
    QCOMPARE(Path(fixture.street()), dune);
    QCOMPARE(SavedBytes(fixture), shown);
    QCOMPARE(Item(fixture, "mnuStreetUndo")->text(), undo);
    QCOMPARE(Menu(fixture, "mnuStreetRecentDataFiles")->actions().size(), 1);
    QFile kept(QString::fromStdString((StateFolder(fixture) / "recent-data-files").string()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QFile::encodeName(dune) + '\n');
}

void DataFileChoiceTest::reopenLastStreetTakesTheDataFileItWasMadeWith()
{
    WindowFixture fixture;
    const QString dune = fixture.writeFile(QStringLiteral("dune.dat"), kThreeWardCity);
    fixture.keepStreetsIn(StateFolder(fixture));
    fixture.start();
    LoadData(fixture, dune);
    fixture.form().optWard[2]->click();
    const QByteArray made = SavedBytes(fixture);

    // The next run starts on the program's file; the street comes back on the file it was made
    // with, its wards and all, as one step.
    fixture.keepStreetsIn(StateFolder(fixture));
    fixture.start();
    const QByteArray startUp = SavedBytes(fixture);
    ReopenLastStreet(fixture);
    QVERIFY(fixture.messages.shown().isEmpty());
    QCOMPARE(Path(fixture.street()), dune);
    QCOMPARE(fixture.street().currentWard(), 2);
    QCOMPARE(SavedBytes(fixture), made);
    QCOMPARE(fixture.form().lblFileName->text(), dune);
    QTest::keyClick(fixture.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(SavedBytes(fixture), startUp);
    QCOMPARE(Path(fixture.street()), fixture.programFolder() + QStringLiteral("/city.dat"));

    // Its data file gone, the street opens on the file in use, and the note says so.
    QTest::keyClick(fixture.window.get(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(QFile::remove(dune));
    fixture.keepStreetsIn(StateFolder(fixture));
    fixture.start();
    ReopenLastStreet(fixture);
    QCOMPARE(Path(fixture.street()), fixture.programFolder() + QStringLiteral("/city.dat"));
    QCOMPARE(fixture.messages.shown().size(), 1);
    const QString note = fixture.messages.shown().first().text;
    QVERIFY2(note.contains(dune + QStringLiteral(", which is no longer there")), qPrintable(note));
    QCOMPARE(fixture.street().buildings().front(),
             street::ReadStreetList((StateFolder(fixture) / "previous-street.csv").string())
                 .records.front());
}

void DataFileChoiceTest::wardsAFileLacksAreBlankAndCannotBeChosen()
{
    WindowFixture fixture(kThreeWardCity);
    fixture.start();
    const QStringList threeWards = WardCaptions(fixture);
    QCOMPARE(threeWards.mid(0, 3),
             QStringList({QStringLiteral("Dune Ward"), QStringLiteral("Oasis Ward"),
                          QStringLiteral("Well Ward")}));

    LoadData(fixture, fixture.writeFile(QStringLiteral("two.dat"), kSmallCity));
    const QString off = QStringLiteral("(off) ");
    QCOMPARE(WardCaptions(fixture), QStringList({QStringLiteral("Harbour Ward"),
                                                 QStringLiteral("Hill Ward"), off, off, off, off}));
    const QByteArray shown = SavedBytes(fixture);
    QTest::mouseClick(fixture.form().optWard[2], Qt::LeftButton);
    QCOMPARE(fixture.street().currentWard(), 0);
    QCOMPARE(SavedBytes(fixture), shown);
    QVERIFY(fixture.messages.shown().isEmpty());

    // Undo brings back the wards of the file before, each to be chosen again.
    QTest::keyClick(fixture.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(WardCaptions(fixture), threeWards);
    QTest::mouseClick(fixture.form().optWard[2], Qt::LeftButton);
    QCOMPARE(fixture.street().currentWard(), 2);
    QVERIFY(fixture.messages.shown().isEmpty());
}

void DataFileChoiceTest::rerollsAreOfferedForTheDataFileInUseAndOneItLostIsNoStep()
{
    WindowFixture fixture(DetailedCity(true));
    fixture.keepStreetsIn(StateFolder(fixture));
    fixture.start();
    const int shop = FirstOfKind(fixture, "Shop");
    QVERIFY(shop >= 0);
    QCOMPARE(fixture.street().buildings()[shop].Details.size(), 2U);

    // The next run's data file, at the same place, has no weather any more.
    fixture.writeFile(QStringLiteral("city.dat"), DetailedCity(false));
    fixture.keepStreetsIn(StateFolder(fixture));
    fixture.start();
    ReopenLastStreet(fixture);
    QCOMPARE(fixture.street().buildings()[shop].Details.size(), 2U);
    const std::optional<std::uint32_t> number = fixture.window->streetNumber();
    QVERIFY(number);
    Hover(fixture.form().picStreetMap, CellCentre(fixture.street().buildings()[shop]));
    emit Menu(fixture, "mnuStreetH")->aboutToShow();
    QCOMPARE(Texts(Menu(fixture, "mnuStreetRerollDetail")),
             QStringList({QStringLiteral("Reroll Owner")}));

    // The weather comes back and the building's menu offers it; while the menu is open the file
    // loses it again. Choosing it then draws nothing: no change, no step, the number kept.
    fixture.writeFile(QStringLiteral("city.dat"), DetailedCity(true));
    fixture.window->activateWindow();
    QTest::keyClick(fixture.window.get(), Qt::Key_F6);
    QTest::keyClick(fixture.form().picStreetMap, Qt::Key_Home);
    for (int step = 0; step < shop; ++step)
        QTest::keyClick(fixture.form().picStreetMap, Qt::Key_PageDown);
    QTest::keyClick(fixture.form().picStreetMap, Qt::Key_F10, Qt::ShiftModifier);
    QMenu *menu = Menu(fixture, "mnuBuilding");
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(Texts(menu).mid(4),
             QStringList({QStringLiteral("Reroll Owner"), QStringLiteral("Reroll Weather")}));
    fixture.writeFile(QStringLiteral("city.dat"), DetailedCity(false));
    const QByteArray shown = SavedBytes(fixture);
    QTest::keyClick(menu, Qt::Key_Up);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(SavedBytes(fixture), shown);
    QCOMPARE(Item(fixture, "mnuStreetUndo")->text(), QStringLiteral("&Undo Reopen Last Street"));
    QCOMPARE(fixture.window->streetNumber(), number);
    QVERIFY(fixture.messages.shown().isEmpty());
}

QTEST_MAIN(DataFileChoiceTest)
#include "datafilechoice_test.moc"
