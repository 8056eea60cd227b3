/*
 * Tests the street exports run from the Street menu, each through a fresh WindowFixture. File
 * dialog paths and printer answers are queued on the fixture before a menu item is triggered, and
 * the results are read back from disk. PDFs are checked by their text lines, pictures are compared
 * pixel by pixel with a nearest-neighbour scale of the shown map, and the Markdown note is checked
 * for its heading and its picture. Further cases check that a failed export shows one error, that
 * cancelling shows nothing, and that the data-file check lists its findings by line and copies
 * their place.
 */
#include "output/scaledmap.h"
#include "output/streetdocument.h"
#include "tests/support/pdftext.h"
#include "tests/support/windowfixture.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

QAction *Item(WindowFixture &fixture, const char *name)
{
    auto *item = fixture.window->findChild<QAction *>(QString::fromLatin1(name));
    // A missing item aborts the whole run with its name, instead of failing later on a null
    // pointer.
    if (!item)
        qFatal("no Street menu item %s", name);
    return item;
}

// The text of a PDF, each line's blanks folded, blank lines left out.
QStringList NonBlankLines(const QString &pdf)
{
    QStringList lines;
    for (const QString &line : PdfLines(pdf)) {
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    }
    return lines;
}

// The key lines of the street shown, as the document writes them.
QStringList KeyLines(WindowFixture &fixture)
{
    QStringList lines;
    int number = 0;
    // Key numbers start at 1 because of the pre-increment. Lines are folded the same way as
    // NonBlankLines, so the two lists can be compared.
    for (const street::BuildingRecord &record : fixture.street().StreetBuildings())
        lines << QString::fromStdString(output::KeyLine(++number, record)).simplified();
    return lines;
}

} // namespace

class StreetExportsTest : public QObject {
    Q_OBJECT
private slots:
    void printWithMapAndThePdfExportCarryTheTitleAndTheKey();
    void theMapPictureIsTheClipboardsAtEveryScale();
    void theMarkdownNoteIsWrittenWithItsPictureBeside();
    void aFailedExportIsReportedAndACancelledOneDoesNothing();
    void theDataFileCheckListsFindingsAndCopiesTheirPlace();
};

void StreetExportsTest::printWithMapAndThePdfExportCarryTheTitleAndTheKey()
{
    WindowFixture fixture;
    fixture.start();
    const QString printed = fixture.programFolder() + QStringLiteral("/printed.pdf");
    // Both answers are set before their own commands: the PDF file for the print dialog, then the
    // path for the export's file dialog.
    fixture.printer.answerWithPdf(printed);
    Item(fixture, "mnuStreetPrintWithMap")->trigger();
    const QString exported = fixture.programFolder() + QStringLiteral("/exported.pdf");
    fixture.files.queuePath(exported);
    Item(fixture, "mnuStreetExportPdf")->trigger();
    QVERIFY(fixture.messages.shown().isEmpty());

    for (const QString &pdf : {printed, exported}) {
        const QStringList lines = NonBlankLines(pdf);
        QVERIFY2(!lines.isEmpty(), qPrintable(pdf));
        // Each PDF must open with the title of the first ward button.
        QCOMPARE(lines.first(), fixture.form().optWard[0]->text());
        for (const QString &key : KeyLines(fixture))
            QVERIFY2(lines.contains(key), qPrintable(key));
    }
    // The export's file dialog must propose pdf as the default suffix.
    QCOMPARE(fixture.files.requests().last().request.defaultSuffix, QStringLiteral("pdf"));
}

void StreetExportsTest::theMapPictureIsTheClipboardsAtEveryScale()
{
    WindowFixture fixture;
    fixture.start();
    const QImage shown = fixture.window->mapImage().image();
    for (int scale = 1; scale <= 4; ++scale) {
        const QString path = fixture.programFolder() + QStringLiteral("/map%1.png").arg(scale);
        fixture.files.queuePath(path);
        Item(fixture, qPrintable(QStringLiteral("mnuStreetMapPicture%1").arg(scale)))->trigger();
        const QImage written(path);
        // The written picture is the shown one enlarged by the scale. For example, a 10×8 map at
        // scale 3 gives 30×24.
        QCOMPARE(written.size(), shown.size() * scale);
        // Both images are turned into RGB32 first, so a difference in pixel format alone does not
        // fail the comparison.
        QCOMPARE(written.convertToFormat(QImage::Format_RGB32),
                 output::NearestScaled(shown, scale).convertToFormat(QImage::Format_RGB32));
    }
    QVERIFY(fixture.messages.shown().isEmpty());
}

void StreetExportsTest::theMarkdownNoteIsWrittenWithItsPictureBeside()
{
    WindowFixture fixture;
    fixture.start();
    const QString note = fixture.programFolder() + QStringLiteral("/game night.md");
    fixture.files.queuePath(note);
    Item(fixture, "mnuStreetExportMarkdown")->trigger();
    QVERIFY(fixture.messages.shown().isEmpty());
    QFile text(note);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QString markdown = QString::fromUtf8(text.readAll());
    QVERIFY(markdown.startsWith(QStringLiteral("# ") + fixture.form().optWard[0]->text()));
    // The name has a space, so the picture link is accepted either as written or percent-encoded.
    QVERIFY(markdown.contains(QStringLiteral("game night.png")) ||
            markdown.contains(QStringLiteral("game%20night.png")));
    // The picture is written next to the note, with the same base name and a .png ending.
    QVERIFY(!QImage(fixture.programFolder() + QStringLiteral("/game night.png")).isNull());
}

void StreetExportsTest::aFailedExportIsReportedAndACancelledOneDoesNothing()
{
    WindowFixture fixture;
    fixture.start();
    // The folder does not exist, so writing the PDF fails.
    const QString missing = fixture.programFolder() + QStringLiteral("/no such folder/street.pdf");
    fixture.files.queuePath(missing);
    Item(fixture, "mnuStreetExportPdf")->trigger();
    QCOMPARE(fixture.messages.shown().size(), 1);
    const QString report = fixture.messages.shown().front().text;
    QVERIFY2(report.startsWith(QStringLiteral("Error ")) &&
                 report.endsWith(QStringLiteral(" has occured")),
             qPrintable(report));
    QVERIFY(!QFileInfo::exists(missing));

    // Cancelling both the Markdown file dialog and the print dialog must add no second message and
    // leave no .md file.
    fixture.files.queueCancel();
    Item(fixture, "mnuStreetExportMarkdown")->trigger();
    fixture.printer.answerWithCancel();
    Item(fixture, "mnuStreetPrintWithMap")->trigger();
    QCOMPARE(fixture.messages.shown().size(), 1);
    QCOMPARE(QDir(fixture.programFolder()).entryList({QStringLiteral("*.md")}), QStringList());
}

void StreetExportsTest::theDataFileCheckListsFindingsAndCopiesTheirPlace()
{
    // A ward table whose dice roll past its last row: the checker finds it, the load does not.
    WindowFixture fixture(
        QByteArray(kSmallCity).replace("[Ward0]\r\n1d2\r\n", "[Ward0]\r\n1d6\r\n"));
    fixture.start();
    Item(fixture, "mnuStreetCheckDataFile")->trigger();
    auto *findings = fixture.window->findChild<QTreeWidget *>(QStringLiteral("lstFindings"));
    QVERIFY(findings);
    QVERIFY(findings->isVisible());
    QVERIFY(findings->topLevelItemCount() > 0);
    // Findings must be in order of the line number in column 1, and equal numbers are allowed.
    int lastLine = 0;
    for (int row = 0; row < findings->topLevelItemCount(); ++row) {
        const int line = findings->topLevelItem(row)->data(1, Qt::DisplayRole).toInt();
        QVERIFY(line >= lastLine);
        lastLine = line;
    }
    QTreeWidgetItem *first = findings->topLevelItem(0);
    // The signal is emitted directly rather than simulating a double-click on the tree.
    emit findings->itemDoubleClicked(first, 0);
    const QString dataFile = fixture.form().lblFileName->text();
    // The double-clicked finding's place is copied as "data file:line".
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("%1:%2").arg(dataFile, first->text(1)));

    // Writing the unchanged data back removes the bad dice roll, so the same findings tree must
    // come back empty.
    fixture.writeFile(QStringLiteral("city.dat"), kSmallCity);
    Item(fixture, "mnuStreetCheckDataFile")->trigger();
    QCOMPARE(findings->topLevelItemCount(), 0);
    QCOMPARE(fixture.window->findChild<QLabel *>(QStringLiteral("lblSummary"))->text(),
             QStringLiteral("No problems found in ") + dataFile);
}

QTEST_MAIN(StreetExportsTest)
#include "streetexports_test.moc"
