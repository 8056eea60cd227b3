/*
 * Checks the main window's Save, Print, Load Data, Exit, F1 help and About commands by clicking
 * buttons and triggering menu actions, then reading what the fixture's file dialogs, printer,
 * message and help records captured. Expected output is rebuilt from the street itself.
 * ExpectedList formats the first count records with street::FormatStreetList, and ReportOf builds
 * the printed report line by line for comparison with the text pulled from the PDF. The count box
 * text decides how many records Save and Print take, and the data tables cover rounding, zero,
 * negative and overflowing counts. File menu entries are reached by index: 1 Load Data, 2 Save, 3
 * Print, 5 Exit.
 */
#include "street/streetlist.h"
#include "tests/support/pdftext.h"
#include "tests/support/readfile.h"
#include "tests/support/windowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <span>

namespace {

// What Save writes for the street as it stands, `count` records after the ward line.
QByteArray ExpectedList(WindowFixture &fixture, int count)
{
    // The first line Save writes is the caption of the checked ward option; count must not exceed
    // the number of buildings, since std::span::first requires that.
    const std::string caption =
        fixture.form().optWard[fixture.street().currentWard()]->text().toStdString();
    return QByteArray::fromStdString(
        street::FormatStreetList(caption, std::span(fixture.street().buildings()).first(count),
                         fixture.street().dataEncoding()));
}

QStringList ReportOf(WindowFixture &fixture, int count)
{
    // Four header lines: version, blank, the caption of ward 0, blank. Every report test stays on
    // ward 0.
    QStringList lines = {QStringLiteral("Karvo Orvane Version: 2.0.1"), QString(),
                         QStringLiteral("Ward: ") + fixture.form().optWard[0]->text(), QString()};
    for (int index = 0; index < count; ++index) {
        const street::BuildingRecord &record = fixture.street().buildings()[index];
        // Each building adds four labelled lines and a blank; trimmed() drops the trailing space
        // of an empty field, so an empty note gives "Shop Notes:".
        lines
            << QStringLiteral("Shop Type: %1").arg(QString::fromStdString(record.Type)).trimmed()
            << QStringLiteral("Shop Location: %1")
                   .arg(QString::fromStdString(record.Location))
                   .trimmed()
            << QStringLiteral("Shop Description: %1")
                   .arg(QString::fromStdString(record.Description))
                   .trimmed()
            << QStringLiteral("Shop Notes: %1").arg(QString::fromStdString(record.Notes)).trimmed()
            << QString();
    }
    // Trailing blanks are removed so the list ends on the last field line; with count 0 the four
    // header lines shrink to three, ending on the ward line.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Replaces the two-ward section of the small city with three wards and changes the "Clean" text to
// "Mossy", so a loaded street shows which file it came from.
const QByteArray kOtherCity =
    QByteArray(kSmallCity)
        .replace("2\r\nHarbour\r\nHill\r\n", "3\r\nFen\r\nMarsh\r\nMoor\r\n")
        .replace("\"Clean\"", "\"Mossy\"");

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    void saveWritesTheRecordsTheCountBoxNames_data();
    void saveWritesTheRecordsTheCountBoxNames();
    void saveAsksWithItsDialogAndRemembersTheFolder();
    void saveFailureKeepsTheEarlierFile_data();
    void saveFailureKeepsTheEarlierFile();
    void saveCancelledWritesNothing();
    void printPrintsTheReportOfTheSavedStreet_data();
    void printPrintsTheReportOfTheSavedStreet();
    void printThatOverflowsPrintsNothing();
    void printCancelledPrintsNothing();
    void loadDataSwitchesToTheNewFile();
    void loadDataOfABrokenFileKeepsTheStreet();
    void loadDataCancelledChangesNothing();
    void exitMenuClosesTheWindow();
    void f1OpensTheHelpContents();
    void aboutShowsTheVersion();
};

void CommandsTest::saveWritesTheRecordsTheCountBoxNames_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("records");
    // The core's tests round every kind of count; these show that Save asks it for the box's.
    QTest::newRow("7") << "7" << 7;
    QTest::newRow("3.5 rounds to even") << "3.5" << 3;
    QTest::newRow("raised past the street") << "12" << 12;
}

void CommandsTest::saveWritesTheRecordsTheCountBoxNames()
{
    QFETCH(QString, count);
    QFETCH(int, records);
    WindowFixture fixture;
    fixture.start();
    fixture.form().txtShops->setText(count);
    const QString path = fixture.programFolder() + QStringLiteral("/street.csv");
    fixture.files.queuePath(path);
    QTest::mouseClick(fixture.form().cmdSaveList, Qt::LeftButton);
    QVERIFY(fixture.messages.shown().isEmpty());
    const QByteArray written = ReadFile(path);
    QCOMPARE(written, ExpectedList(fixture, records));
    QVERIFY(written.startsWith("Harbour Ward\r\n"));
    // One CRLF line per record plus the ward caption, e.g. count 7 gives 8.
    QCOMPARE(written.count("\r\n"), records + 1);
}

void CommandsTest::saveAsksWithItsDialogAndRemembersTheFolder()
{
    WindowFixture fixture;
    fixture.start();
    QDir(fixture.programFolder()).mkdir(QStringLiteral("streets"));
    const QString folder = fixture.programFolder() + QStringLiteral("/streets");
    // Two answers are queued: the first for the File menu's Save, the second for the Save button.
    fixture.files.queuePath(folder + QStringLiteral("/market"));
    fixture.files.queuePath(folder + QStringLiteral("/again.csv"));
    fixture.form().mnuFile[2]->trigger();
    QTest::mouseClick(fixture.form().cmdSaveList, Qt::LeftButton);

    // The dialog's default suffix turns the bare name "market" into market.csv.
    QVERIFY2(QFile::exists(folder + QStringLiteral("/market.csv")), "a bare name gets .csv");
    QVERIFY(QFile::exists(folder + QStringLiteral("/again.csv")));
    const auto &requests = fixture.files.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].kind, platform::FakeFileDialogs::Kind::Save);
    QCOMPARE(requests[0].request.title, QStringLiteral("Save Street Info"));
    QCOMPARE(requests[0].request.proposedName, QStringLiteral("street.csv"));
    QCOMPARE(requests[0].request.filterDescription,
             QStringLiteral("Comma Separated Files (*.csv)"));
    QCOMPARE(requests[0].request.filterPattern, QStringLiteral("*.csv"));
    // The first save starts in the home folder; the second starts in the folder of the first,
    // which is how remembering the folder is shown.
    QCOMPARE(requests[0].request.startFolder, QDir::homePath());
    QCOMPARE(requests[0].request.defaultSuffix, QStringLiteral("csv"));
    QCOMPARE(requests[1].request.startFolder, folder);
}

void CommandsTest::saveFailureKeepsTheEarlierFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("count");
    // One row fails on an overflowing count, the other two on a path that cannot be written: a
    // folder that does not exist, and city.dat, a file, used as a folder.
    QTest::newRow("count overflows") << "street.csv"
                                     << "-99999";
    QTest::newRow("missing folder") << "no/such/folder/street.csv"
                                    << "7";
    QTest::newRow("folder is a file") << "city.dat/street.csv"
                                      << "7";
}

void CommandsTest::saveFailureKeepsTheEarlierFile()
{
    QFETCH(QString, name);
    QFETCH(QString, count);
    WindowFixture fixture;
    fixture.start();
    const QString path = fixture.programFolder() + QLatin1Char('/') + name;
    fixture.writeFile(name, "earlier\r\n"); // where the folder exists
    const QByteArray before = ReadFile(path);
    fixture.form().txtShops->setText(count);
    fixture.files.queuePath(path);
    QTest::mouseClick(fixture.form().cmdSaveList, Qt::LeftButton);

    QCOMPARE(fixture.messages.shown().size(), 1);
    const QString report = fixture.messages.shown()[0].text;
    // Save's error text has the shape "Error ... has occured", with no icon; the spelling is
    // compared as it stands.
    QVERIFY2(report.startsWith(QStringLiteral("Error ")) &&
                 report.endsWith(QStringLiteral(" has occured")),
             qPrintable(report));
    QCOMPARE(fixture.messages.shown()[0].icon, platform::MessageIcon::None);
    // The earlier file and the data file must both be byte for byte unchanged.
    QCOMPARE(ReadFile(path), before);
    QCOMPARE(ReadFile(fixture.programFolder() + QStringLiteral("/city.dat")),
             QByteArray(kSmallCity));
}

void CommandsTest::saveCancelledWritesNothing()
{
    WindowFixture fixture;
    fixture.start();
    fixture.files.queueCancel();
    QTest::mouseClick(fixture.form().cmdSaveList, Qt::LeftButton);
    QVERIFY(fixture.messages.shown().isEmpty());
    // A cancelled dialog leaves the data file as the only file in the folder.
    QCOMPARE(QDir(fixture.programFolder()).entryList(QDir::Files), QStringList({"city.dat"}));
}

void CommandsTest::printPrintsTheReportOfTheSavedStreet_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("buildings");
    QTest::newRow("7") << "7" << 7;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("-3") << "-3" << 0;
    QTest::newRow("3.5") << "3.5" << 3;
    QTest::newRow("4.5") << "4.5" << 5;
    QTest::newRow("thirty, over two pages") << "30" << 30;
}

void CommandsTest::printPrintsTheReportOfTheSavedStreet()
{
    QFETCH(QString, count);
    QFETCH(int, buildings);
    WindowFixture fixture;
    fixture.start();
    fixture.form().txtShops->setText(count);
    // Only the thirty row generates a new street before printing, so its count is read against a
    // freshly generated street.
    if (buildings > 7)
        fixture.form().cmdGenerate->click();
    const QString pdf = fixture.programFolder() + QStringLiteral("/street.pdf");
    // Print output goes to this PDF, whose text lines PdfLines extracts.
    fixture.printer.answerWithPdf(pdf);
    QTest::mouseClick(fixture.form().cmdPrint, Qt::LeftButton);
    QVERIFY(fixture.messages.shown().isEmpty());
    QCOMPARE(PdfLines(pdf), ReportOf(fixture, buildings));

    const QString csv = fixture.programFolder() + QStringLiteral("/street.csv");
    fixture.files.queuePath(csv);
    fixture.form().mnuFile[2]->trigger();
    // Saving the same street afterwards must write as many records as were printed, plus the
    // caption line; e.g. "-3" gives 0 records and one line.
    QCOMPARE(ReadFile(csv).count("\r\n") - 1, buildings);
}

void CommandsTest::printThatOverflowsPrintsNothing()
{
    WindowFixture fixture;
    fixture.start();
    fixture.form().txtShops->setText(QStringLiteral("-99999"));
    const QString pdf = fixture.programFolder() + QStringLiteral("/street.pdf");
    fixture.printer.answerWithPdf(pdf);
    // Print's error text differs from Save's: "Error: " with a colon and a trailing period.
    fixture.form().mnuFile[3]->trigger();
    QCOMPARE(fixture.messages.shown().size(), 1);
    const QString report = fixture.messages.shown()[0].text;
    QVERIFY2(report.startsWith(QStringLiteral("Error: ")) &&
                 report.endsWith(QStringLiteral(" has occured.")),
             qPrintable(report));
    QVERIFY2(!QFile::exists(pdf) || PdfLines(pdf).isEmpty(),
             "a report that fails is not printed in part");
    // The wait cursor must not remain after the failure.
    QVERIFY(fixture.window->cursor().shape() != Qt::WaitCursor);
}

void CommandsTest::printCancelledPrintsNothing()
{
    WindowFixture fixture;
    fixture.start();
    fixture.printer.answerWithCancel();
    QTest::mouseClick(fixture.form().cmdPrint, Qt::LeftButton);
    // A cancelled print dialog is still asked once and shows no message.
    QCOMPARE(fixture.printer.calls().size(), 1);
    QVERIFY(fixture.messages.shown().isEmpty());
}

void CommandsTest::loadDataSwitchesToTheNewFile()
{
    WindowFixture fixture;
    fixture.start();
    // Ward 1 is chosen first so the load has to reset to ward 0.
    QTest::mouseClick(fixture.form().optWard[1], Qt::LeftButton);
    const QString other = fixture.writeFile(QStringLiteral("other.dat"), kOtherCity);
    fixture.files.queuePath(other);
    fixture.form().mnuFile[1]->trigger();

    QVERIFY(fixture.messages.shown().isEmpty());
    QVERIFY(fixture.form().optWard[0]->isChecked());
    QCOMPARE(fixture.street().currentWard(), 0);
    // The third ward caption comes from kOtherCity, proving the ward options were rebuilt from the
    // new file.
    QCOMPARE(fixture.form().optWard[2]->text(), QStringLiteral("Moor Ward"));
    QCOMPARE(fixture.form().lblFileName->text(), other);
    QVERIFY(fixture.street().buildings()[0].Description.ends_with(" Mossy"));
    const auto &request = fixture.files.requests().first();
    QCOMPARE(request.kind, platform::FakeFileDialogs::Kind::Open);
    QCOMPARE(request.request.title, QStringLiteral("Load Street Data"));
    QCOMPARE(request.request.proposedName, QStringLiteral("city.dat"));
    QCOMPARE(request.request.filterDescription, QStringLiteral("Text Files (*.dat)"));
    QCOMPARE(request.request.filterPattern, QStringLiteral("*.dat"));
    // The Open dialog starts in the program folder and proposes city.dat.
    QCOMPARE(request.request.startFolder, fixture.programFolder());

    // Loading again while ward 0 is already chosen still shows a street of the file.
    fixture.writeFile(QStringLiteral("other.dat"),
                      QByteArray(kOtherCity).replace("Mossy", "Sunken"));
    fixture.files.queuePath(other);
    // Loading again with ward 0 already checked must still replace the street, here with "Sunken"
    // descriptions.
    fixture.form().mnuFile[1]->trigger();
    QVERIFY(fixture.street().buildings()[0].Description.ends_with(" Sunken"));
}

void CommandsTest::loadDataOfABrokenFileKeepsTheStreet()
{
    WindowFixture fixture;
    fixture.start();
    const street::BuildingList street = fixture.street().buildings();
    const QString broken = fixture.writeFile(
        QStringLiteral("broken.dat"), QByteArray(kOtherCity).replace("[WardNames]", "[Wards]"));
    fixture.files.queuePath(broken);
    fixture.form().mnuFile[1]->trigger();
    QCOMPARE(fixture.form().lblFileName->text(), broken);
    QCOMPARE(fixture.messages.shown().size(), 1);
    QVERIFY(fixture.street().buildings() == street);
    QCOMPARE(fixture.form().optWard[0]->text(), QStringLiteral("Harbour Ward"));
}

void CommandsTest::loadDataCancelledChangesNothing()
{
    WindowFixture fixture;
    fixture.start();
    const std::string path = fixture.street().dataFilePath();
    const street::BuildingList street = fixture.street().buildings();
    fixture.files.queueCancel();
    fixture.form().mnuFile[1]->trigger();
    // A cancelled Open keeps both the data file path and the buildings.
    QCOMPARE(fixture.street().dataFilePath(), path);
    QVERIFY(fixture.street().buildings() == street);
    QVERIFY(fixture.messages.shown().isEmpty());
}

void CommandsTest::exitMenuClosesTheWindow()
{
    WindowFixture fixture;
    fixture.start();
    fixture.form().mnuFile[5]->trigger();
    QVERIFY(!fixture.window->isVisible());
    QCOMPARE(fixture.quitRequests, 0); // closing the last window ends the program by itself
}

void CommandsTest::f1OpensTheHelpContents()
{
    WindowFixture fixture;
    fixture.start();
    QTest::keyClick(fixture.window.get(), Qt::Key_F1);
    QCOMPARE(fixture.help.shown().size(), 1);
    QCOMPARE(fixture.help.shown()[0].helpFileName, QStringLiteral("street.hlp"));
    QCOMPARE(fixture.help.shown()[0].parent, fixture.window.get());
}

void CommandsTest::aboutShowsTheVersion()
{
    WindowFixture fixture;
    fixture.start();
    QStringList versions;
    for (int showing = 0; showing < 2; ++showing) {
        // Queued before trigger(), so it runs inside the About dialog's own event loop; clicking
        // cmdExit closes the dialog so trigger() returns and the loop can show it a second time.
        QTimer::singleShot(0, [&] {
            QWidget *about = QApplication::activeModalWidget();
            QVERIFY(about);
            versions << about->findChild<QLabel *>(QStringLiteral("labVersion2"))->text();
            QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdExit")),
                              Qt::LeftButton);
        });
        fixture.form().mnuHelpAbout->trigger();
    }
    // Both showings must give the same version text.
    QCOMPARE(versions, QStringList({"2.0.1", "2.0.1"}));
}

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
