/*
 * Drives the main window through WindowFixture and checks its layout, look, fonts, start-up
 * street, map picture, error reports, count box and keys. Each test builds its own fixture and
 * calls start() before touching the window, so no state carries from one test to the next. The
 * helpers in the anonymous namespace edit the raw city data before the fixture gets it. That lets
 * a data-driven case feed a broken map or a missing section and then compare the message boxes
 * shown, in order, against prefix and suffix pairs. Street state is read through fixture.street()
 * and the controls through fixture.form().
 */
#include "map/iconsheet.h"
#include "street/numbers.h"
#include "street/random.h"
#include "tests/support/windowfixture.h"
#include "ui/clickablelabel.h"
#include "ui/streetmapwidget.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Overwrites one map row of the city data. The rows start just past the 12 bytes of "[City Map]"
// and its CR LF, and each row takes 20 bytes: 18 letters and a CR LF. So row 4 starts 12 + 80 = 92
// bytes after the header begins. Only the 18 letters are replaced and the line ends stay, so the
// text given should be 18 bytes long or later rows shift.
QByteArray WithMapRow(QByteArray city, int row, const QByteArray &text)
{
    const int start = city.indexOf("[City Map]\r\n") + 12 + row * 20;
    return city.replace(start, 18, text);
}

// Replaces the first rows.size() map rows in turn; rows past the list keep their letters.
QByteArray WithMap(QByteArray city, const QList<QByteArray> &rows)
{
    for (int row = 0; row < rows.size(); ++row)
        city = WithMapRow(city, row, rows[row]);
    return city;
}

// QByteArray::replace renames every occurrence of the header, so the loader finds no section by
// that name while the section's own lines stay in the data.
QByteArray WithoutSection(QByteArray city, const QByteArray &header)
{
    return city.replace(header, "[Removed]");
}

// The map cell a record was placed on, read from its location code.
QPoint CellOf(const street::BuildingRecord &record)
{
    // The location holds the column letter first, then the row letter, each counted from 'A': "CB"
    // gives column 2, row 1. Callers check that the location has two characters before calling.
    return {record.Location[0] - 'A', record.Location[1] - 'A'};
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void windowIsFixedGreyAndTitled();
    void controlsTakeTheWindowFontAndNothingElseDoes();
    void startupShowsSevenPlacedBuildingsOfWardZero();
    void mapPictureShowsTheIconOfEveryCell();
    void failuresGiveTheirReports_data();
    void failuresGiveTheirReports();
    void countBoxKeepsToThirty_data();
    void countBoxKeepsToThirty();
    void buildingsLabelRollsACountWithoutGenerating();
    void wardOptionGeneratesForThatWard();
    void escapeEndsTheProgram();
    void altGPressesGenerate();
    void generateDuringAYieldRunsNested();
    void closingDuringAYieldEndsCleanly();
};

// One row per named control: its position within its parent, its size or 0×0 for a label that
// sizes itself, and the caption it must show. The ward options' positions are inside the Wards
// box, because pos() is relative to the parent widget.
void MainWindowTest::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // width/height 0: sized to its text
    QTest::addColumn<QString>("caption");
    QTest::newRow("map") << "picStreetMap" << QRect(8, 8, 577, 289) << "";
    QTest::newRow("file label") << "lblFileName" << QRect(16, 304, 0, 0) << "";
    QTest::newRow("type label") << "lblShopType" << QRect(592, 8, 0, 0) << "Type:";
    QTest::newRow("type") << "txtType" << QRect(592, 24, 201, 19) << "";
    QTest::newRow("location label") << "lblShopPos" << QRect(592, 48, 0, 0) << "Location:";
    QTest::newRow("location") << "txtLocation" << QRect(592, 64, 201, 19) << "";
    QTest::newRow("desc label") << "lblShopDesc" << QRect(592, 88, 0, 0) << "Descriptions:";
    QTest::newRow("desc") << "txtDesc" << QRect(592, 104, 201, 89) << "";
    QTest::newRow("notes label") << "lblShopNotes" << QRect(592, 192, 0, 0) << "Notes";
    QTest::newRow("notes") << "txtNotes" << QRect(592, 208, 201, 89) << "";
    QTest::newRow("wards") << "frmWards" << QRect(8, 320, 785, 73) << "Wards";
    QTest::newRow("ward 0") << "optWard0" << QRect(8, 24, 129, 17) << "Harbour Ward";
    QTest::newRow("ward 1") << "optWard1" << QRect(8, 48, 129, 17) << "Hill Ward";
    QTest::newRow("ward 2") << "optWard2" << QRect(248, 24, 129, 17) << "Option1";
    QTest::newRow("ward 3") << "optWard3" << QRect(248, 48, 129, 17) << "Option1";
    QTest::newRow("ward 4") << "optWard4" << QRect(544, 24, 129, 17) << "Option1";
    QTest::newRow("ward 5") << "optWard5" << QRect(544, 48, 129, 17) << "Option1";
    QTest::newRow("generate") << "cmdGenerate" << QRect(8, 400, 81, 25) << "&Generate";
    QTest::newRow("buildings") << "lblShops" << QRect(96, 400, 0, 0) << "Buildings";
    QTest::newRow("count") << "txtShops" << QRect(152, 400, 57, 19) << "7";
    QTest::newRow("print") << "cmdPrint" << QRect(224, 400, 81, 25) << "Print";
    QTest::newRow("save") << "cmdSaveList" << QRect(320, 400, 81, 25) << "Save";
    QTest::newRow("exit") << "cmdExit" << QRect(712, 400, 81, 25) << "Exit";
}

void MainWindowTest::controlsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    WindowFixture fixture;
    fixture.start();
    // findChild searches the whole tree under the window, so nested controls such as the ward
    // options are found by name alone.
    auto *widget = fixture.window->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->pos(), geometry.topLeft());
    // A zero width marks a label sized to its text. For such a row only the width is checked,
    // against the text's advance in the label's own font. The cast assumes every such row names a
    // QLabel.
    if (geometry.width() > 0)
        QCOMPARE(widget->size(), geometry.size());
    else
        QVERIFY2(widget->width() >=
                     widget->fontMetrics().horizontalAdvance(static_cast<QLabel *>(widget)->text()),
                 "a label sized to its text shows all of it");
    // QLabel is tried before QAbstractButton. A widget of none of these kinds leaves text empty.
    QString text;
    if (auto *label = qobject_cast<QLabel *>(widget))
        text = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        text = button->text();
    else if (auto *box = qobject_cast<QGroupBox *>(widget))
        text = box->title();
    else if (auto *line = qobject_cast<QLineEdit *>(widget))
        text = line->text();
    // An empty caption means the row checks no text, so the map and the edit boxes pass whatever
    // they hold.
    if (!caption.isEmpty())
        QCOMPARE(text, caption);
}

void MainWindowTest::windowIsFixedGreyAndTitled()
{
    WindowFixture fixture;
    fixture.start();
    ui::MainWindow &window = *fixture.window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Karvo Orvane"));
    QCOMPARE(window.centralWidget()->size(), QSize(801, 432));
    // Equal minimum and maximum sizes are what hold the window to one size.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(window.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(!window.windowIcon().isNull());
    const QStringList menus = {window.form().mnuFileH->title(), window.form().mnuHelpH->title()};
    QCOMPARE(menus, QStringList({"&File", "Help"}));
    QCOMPARE(window.form().mnuHelpContents->shortcut(), QKeySequence(Qt::Key_F1));
    // The label shows the full path built from the fixture's program folder, not the bare file
    // name.
    QCOMPARE(fixture.form().lblFileName->text(),
             QDir(fixture.programFolder()).filePath(QStringLiteral("city.dat")));
}

// The window makes its controls while its font stands in as the application's; afterwards the
// application's font is what it was, and the menus, which are windows of their own, keep it.
void MainWindowTest::controlsTakeTheWindowFontAndNothingElseDoes()
{
    // Recorded before start() so the application font can be compared after the window has set and
    // restored it.
    const QFont applicationFont = QGuiApplication::font();
    WindowFixture fixture;
    fixture.start();
    QCOMPARE(QGuiApplication::font(), applicationFont);
    const QFont windowFont = fixture.window->font();
    QVERIFY(windowFont.bold());
    // Every widget under the client area must carry the window font; on failure the message names
    // the control by its object name.
    for (const QWidget *control : fixture.form().client->findChildren<QWidget *>())
        QVERIFY2(control->font() == windowFont, qPrintable(control->objectName()));
    // A plain text edit's document keeps a default font of its own, so it is checked as well.
    for (const QPlainTextEdit *box : fixture.form().client->findChildren<QPlainTextEdit *>())
        QCOMPARE(box->document()->defaultFont(), windowFont);
    // Menus are compared with the font the application gives a QMenu, not with the window's bold
    // font.
    for (const QMenu *menu : {fixture.form().mnuFileH, fixture.form().mnuHelpH})
        QCOMPARE(menu->font(), QApplication::font(menu));
}

void MainWindowTest::startupShowsSevenPlacedBuildingsOfWardZero()
{
    WindowFixture fixture;
    fixture.start();
    QVERIFY2(fixture.messages.shown().isEmpty(), "a good data file gives no report");
    QCOMPARE(fixture.form().txtShops->text(), QStringLiteral("7"));
    QCOMPARE(fixture.street().currentWard(), 0);
    QVERIFY(fixture.form().optWard[0]->isChecked());
    // mapRows() is indexed [row][column], while mapCells() is indexed [column][row]; that is why
    // the indices below are swapped.
    const street::MapRowList base = fixture.street().mapRows();
    for (int index = 0; index < 7; ++index) {
        const street::BuildingRecord &record = fixture.street().buildings()[index];
        QVERIFY2(record.Location.size() == 2, record.Type.c_str());
        const QPoint cell = CellOf(record);
        QCOMPARE(base[cell.y()][cell.x()], 'K');
        QVERIFY(fixture.street().mapCells()[cell.x()][cell.y()] != street::kFreeLot);
        QVERIFY(record.Description.ends_with(" Clean"));
    }
    // The eighth record is empty: a count of 7 fills records 0 to 6 only.
    QVERIFY(fixture.street().buildings()[7].Type.empty());
}

void MainWindowTest::mapPictureShowsTheIconOfEveryCell()
{
    WindowFixture fixture;
    // Start-up makes two streets and puts only the second, the one shown, on the clipboard.
    const QSignalSpy published(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    fixture.start();
    // A single dataChanged signal for the whole start-up, and the clipboard image equals the shown
    // map.
    QCOMPARE(published.count(), 1);
    QCOMPARE(QGuiApplication::clipboard()->image(), fixture.window->mapImage().image());
    const IconSheet sheet;
    const QImage map = fixture.window->mapImage().image();
    for (int column = 0; column < street::kMapColumns; ++column)
        for (int row = 0; row < street::kMapRows; ++row) {
            // Each cell is a 32-pixel square. Cells on the right or bottom edge are clipped to the
            // picture, and the icon is clipped the same way so only the shown part is compared.
            // For example, column 17 spans x 544 to 575, but the picture is 575 wide, so 31
            // columns of pixels are compared.
            const QRect cell(column * 32, row * 32, 32, 32);
            const QRect shown = cell.intersected(map.rect());
            const QImage icon = sheet.icon(fixture.street().mapCells()[column][row]);
            QCOMPARE(map.copy(shown), icon.copy(shown.translated(-cell.topLeft())));
        }
    // What the screen shows is the retained picture.
    const QImage screen =
        fixture.form().picStreetMap->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The picture sits at (1, 1) inside the 577×289 widget and measures 575×287. That is 18
    // columns and 9 rows of 32 pixels, less one pixel on the right and one at the bottom.
    QCOMPARE(screen.copy(1, 1, 575, 287), map);
}

void MainWindowTest::failuresGiveTheirReports_data()
{
    QTest::addColumn<QByteArray>("city");
    QTest::addColumn<QStringList>("reports"); // each "prefix|suffix"
    // Reports are matched by their start and end only, so the middle part, which names the error,
    // may vary.
    const QString load = QStringLiteral("Error: |has occured.");
    const QString build = QStringLiteral("Error: |has occured in BuildMap.");
    QTest::newRow("letter outside A to P: the build's report, then the drawing's")
        << WithMapRow(kSmallCity, 4, "KJKKKKKKJKZKKKKKJK") << QStringList{build, load, build, load};
    QTest::newRow("no table for the ward")
        << WithoutSection(kSmallCity, "[Ward0]") << QStringList{load, load};
    QTest::newRow("no ward names: the load's report, then a map never loaded")
        << WithoutSection(kSmallCity, "[WardNames]") << QStringList{load, build, load};
    // Only two cells are 'K': the last of the first row and the first of the last row. A third
    // building therefore has no lot. Two build reports are expected, one for each of the two
    // streets that start-up makes.
    QTest::newRow("no free lot left for the third building")
        << WithMap(kSmallCity, {"JJJJJJJJJJJJJJJJJK", "JJJJJJJJJJJJJJJJJJ", "JJJJJJJJJJJJJJJJJJ",
                                "JJJJJJJJJJJJJJJJJJ", "JJJJJJJJJJJJJJJJJJ", "JJJJJJJJJJJJJJJJJJ",
                                "JJJJJJJJJJJJJJJJJJ", "JJJJJJJJJJJJJJJJJJ", "KJJJJJJJJJJJJJJJJJ"})
        << QStringList{build, build};
}

void MainWindowTest::failuresGiveTheirReports()
{
    QFETCH(QByteArray, city);
    QFETCH(QStringList, reports);
    // The fixture is given the edited data in place of its default city.
    WindowFixture fixture(city);
    fixture.start();
    // Counts are compared first so the loop below stays in range of both lists.
    QCOMPARE(fixture.messages.shown().size(), reports.size());
    for (int index = 0; index < reports.size(); ++index) {
        const QStringList ends = reports[index].split(QLatin1Char('|'));
        const QString text = fixture.messages.shown()[index].text;
        QVERIFY2(text.startsWith(ends[0]) && text.endsWith(ends[1]), qPrintable(text));
        // Every report is shown without an icon.
        QCOMPARE(fixture.messages.shown()[index].icon, platform::MessageIcon::None);
    }
}

void MainWindowTest::countBoxKeepsToThirty_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("kept");
    // Values above 30, whole or not, become 30. Negative numbers and text without leading digits
    // stay as typed.
    QTest::newRow("31") << "31" << false << "30";
    QTest::newRow("30.5") << "30.5" << false << "30";
    QTest::newRow("45abc pasted") << "45abc" << true << "30";
    QTest::newRow("45abc typed: 45 becomes 30 first") << "45abc" << false << "30abc";
    QTest::newRow("30") << "30" << false << "30";
    QTest::newRow("-4") << "-4" << false << "-4";
    QTest::newRow("letters") << "abc" << false << "abc";
    QTest::newRow("empty") << "" << true << "";
}

void MainWindowTest::countBoxKeepsToThirty()
{
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, kept);
    WindowFixture fixture;
    fixture.start();
    QLineEdit *count = fixture.form().txtShops;
    // Clears the box first; it holds "7" after start-up.
    count->selectAll();
    QTest::keyClick(count, Qt::Key_Delete);
    // insert() puts the whole text in as one edit, as a paste does. keyClicks sends one key at a
    // time, so with "45abc" the box cuts 45 to 30 before the letters arrive, giving "30abc".
    if (pasted)
        count->insert(typed);
    else
        QTest::keyClicks(count, typed);
    QCOMPARE(count->text(), kept);
}

void MainWindowTest::buildingsLabelRollsACountWithoutGenerating()
{
    WindowFixture fixture;
    fixture.start();
    const street::BuildingList before = fixture.street().buildings();
    QSet<QString> counts;
    // Forty clicks; after each one the box must hold a whole number from 0 to 30.
    for (int click = 0; click < 40; ++click) {
        QTest::mouseClick(fixture.form().lblShops, Qt::LeftButton);
        const QString text = fixture.form().txtShops->text();
        bool whole = false;
        const int count = text.toInt(&whole);
        QVERIFY2(whole && count >= 0 && count <= 30, qPrintable(text));
        counts.insert(text);
    }
    // More than five different values over forty rolls shows the count varies.
    QVERIFY2(counts.size() > 5, "the label rolls 3d10");
    // Rolling changes only the box: the building list stays equal to the one taken before.
    QVERIFY(fixture.street().buildings() == before);
}

void MainWindowTest::wardOptionGeneratesForThatWard()
{
    WindowFixture fixture;
    fixture.start();
    // Clicking the ward option alone regenerates the street for ward 1.
    QTest::mouseClick(fixture.form().optWard[1], Qt::LeftButton);
    QCOMPARE(fixture.street().currentWard(), 1);
    // Ward 1 yields only class D: temples, dwellings and mages' towers.
    for (int index = 0; index < 7; ++index)
        QVERIFY2(fixture.street().buildings()[index].Description.starts_with("Grand "),
                 fixture.street().buildings()[index].Description.c_str());
}

void MainWindowTest::escapeEndsTheProgram()
{
    WindowFixture fixture;
    fixture.start();
    // Escape sent to the window must make exactly one quit request and hide the window.
    QTest::keyClick(fixture.window.get(), Qt::Key_Escape);
    QCOMPARE(fixture.quitRequests, 1);
    QVERIFY(!fixture.window->isVisible());
}

void MainWindowTest::altGPressesGenerate()
{
    WindowFixture fixture;
    fixture.start();
    // The draw count is taken before the key, so generating a street must raise it.
    const std::uint64_t drawn = street::Random().drawCount();
    QTest::keyClick(fixture.window.get(), Qt::Key_G, Qt::AltModifier);
    // A button pressed by its access key clicks a moment later, as it shows itself pressed.
    QTRY_VERIFY2(street::Random().drawCount() > drawn, "a new street was generated");
    QVERIFY(fixture.messages.shown().isEmpty());
}

void MainWindowTest::generateDuringAYieldRunsNested()
{
    WindowFixture fixture;
    fixture.start();
    int nested = 0;
    // A zero-delay timer fires at the next event-loop turn, which comes inside Generate's yield,
    // so the ward click runs nested in the first Generate.
    QTimer::singleShot(0, fixture.window.get(), [&] {
        ++nested;
        fixture.form().optWard[1]->click();
    });
    fixture.form().cmdGenerate->click();
    QCOMPARE(nested, 1);
    QVERIFY(fixture.messages.shown().isEmpty());
    for (int index = 0; index < 7; ++index)
        QCOMPARE(fixture.street().buildings()[index].Location.size(), 2u);
    // No wait cursor remains once the nested run and the outer one have both ended.
    QVERIFY(fixture.window->cursor().shape() != Qt::WaitCursor);
}

void MainWindowTest::closingDuringAYieldEndsCleanly()
{
    WindowFixture fixture;
    fixture.start();
    // The close comes from inside Generate's yield. Generate must then end with no report, and the
    // window must request quit once.
    QTimer::singleShot(0, fixture.window.get(), [&] { fixture.window->close(); });
    fixture.form().cmdGenerate->click();
    QCOMPARE(fixture.quitRequests, 1);
    QVERIFY(!fixture.window->isVisible());
    QVERIFY(fixture.messages.shown().isEmpty());
    // The window is destroyed here, while the fixture still exists.
    fixture.window.reset();
}

// Creates the application and runs every private slot in turn. The moc include is needed because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
