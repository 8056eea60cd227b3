/*
 * Checks the street PDF and printing with Qt Test. Each test writes a document through
 * WriteStreetPdf or PaintStreetDocument and reads it back with pdftotext, pdftocairo and PdfInfo.
 * PageTexts and DocumentText compare the whole text. Find and MapMismatch compare the rendered
 * first page pixel by pixel with PrintedMapImage and the icon sheet. FirstPageWords and
 * GridLetterFault check the letters around the map. The failure tests require a Failure of the
 * right kind that names the path, and no file left behind other than an earlier one.
 */
#include "filesizelimit.h"
#include "map/iconsheet.h"
#include "output/numberedmap.h"
#include "output/streetdocument.h"
#include "output/streetpdffile.h"
#include "output/streetreport.h"
#include "street/failure.h"
#include "streetfixture.h"
#include "tests/support/pdftext.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <vector>

using street::BuildingRecord;

// Something put on paper: the printed report or the street document.
using Printing = std::function<void(QPrinter &)>;

// Custom types used as QTest data columns must be declared as metatypes.
Q_DECLARE_METATYPE(street::FailureKind)
Q_DECLARE_METATYPE(Printing)

namespace {

const std::string kWard = "Dock Ward";

// The text of each page in the order it was painted, blanks and line ends folded into single
// blanks.
QStringList PageTexts(const QString &pdf)
{
    // With -raw, pdftotext keeps text in the order it was drawn and separates pages with a form
    // feed, so the split gives one entry per page.
    QStringList pages = RunPdfTool(QStringLiteral("pdftotext"), {"-raw", pdf, "-"}).split('\f');
    for (QString &page : pages)
        page = page.simplified();
    // The text ends with a form feed, which leaves an empty last entry, so trailing empty entries
    // are dropped.
    while (!pages.isEmpty() && pages.last().isEmpty())
        pages.removeLast();
    return pages;
}

// A building's block: its heading, its four report lines, then under "Details" a "Label: text"
// line per detail.
QString Block(int number, const BuildingRecord &record)
{
    // The multi-argument arg fills %2 to %5 in one pass, so a '%' in a record's text is not taken
    // as a marker; simplified matches PageTexts' folding of blanks.
    QString block =
        QStringLiteral("Building %1 Shop Type: %2 Shop Location: %3 "
                       "Shop Description: %4 Shop Notes: %5")
            .arg(number)
            .arg(QString::fromStdString(record.Type), QString::fromStdString(record.Location),
                 QString::fromStdString(record.Description), QString::fromStdString(record.Notes));
    // The "Details" heading appears only when the record has at least one detail.
    if (!record.Details.empty())
        block += QStringLiteral(" Details");
    for (const street::BuildingDetail &detail : record.Details)
        block += QStringLiteral(" %1: %2").arg(QString::fromStdString(detail.label),
                                               QString::fromStdString(detail.text));
    return block.simplified();
}

const QString kColumnLetters = QStringLiteral("ABCDEFGHIJKLMNOPQR");
const QString kRowLetters = QStringLiteral("ABCDEFGHI");

// The whole document's text: title, the map's column and row letters, key ("3 Type 3 PK", no
// location when unplaced), blocks.
QString DocumentText(const std::vector<BuildingRecord> &records)
{
    // Splitting on an empty string yields each letter plus an empty string at each end, so "ABC"
    // joins to " A B C ", and the final simplified trims it.
    QStringList parts{QString::fromStdString(kWard), kColumnLetters.split(QString()).join(' '),
                      kRowLetters.split(QString()).join(' ')};
    for (std::size_t i = 0; i < records.size(); ++i) {
        QString key =
            QStringLiteral("%1 %2").arg(i + 1).arg(QString::fromStdString(records[i].Type));
        // A location with any non-blank character is shown, while "" and "  " add nothing.
        if (records[i].Location.find_first_not_of(' ') != std::string::npos)
            key += ' ' + QString::fromStdString(records[i].Location);
        parts.append(key);
    }
    for (std::size_t i = 0; i < records.size(); ++i)
        parts.append(Block(static_cast<int>(i) + 1, records[i]));
    return parts.join(' ').simplified();
}

struct Word {
    QString text;
    QRectF box; // points from the page's top left corner
};

std::vector<Word> FirstPageWords(const QString &pdf)
{
    // Each match is one word element of the -bbox output: groups 1 to 4 are its box in points and
    // group 5 its text.
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    // The -l 1 option stops after the first page, which holds the map.
    const QString boxes = RunPdfTool(QStringLiteral("pdftotext"), {"-bbox", "-l", "1", pdf, "-"});
    std::vector<Word> words;
    for (const QRegularExpressionMatch &match : word.globalMatch(boxes))
        words.push_back(
            {match.captured(5),
             QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                    QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()))});
    return words;
}

// What is wrong with the letters around the map at `map` (points), whose cells are `cell` points
// wide: each column's letter must stand above its column and each row's left of its row, close
// to the map, and no word may cover the map; empty when all is well.
QString GridLetterFault(const std::vector<Word> &words, const QRectF &map, qreal cell)
{
    // Counts the words with this text whose box passes the position test.
    const auto count = [&](const QString &letter, const auto &where) {
        return std::count_if(words.begin(), words.end(), [&](const Word &word) {
            return word.text == letter && where(word.box);
        });
    };
    for (int column = 0; column < kColumnLetters.size(); ++column) {
        const qreal left = map.left() + column * cell;
        // A column letter's centre must fall within its column, and its bottom must lie at or
        // above the map's top but less than a cell higher: with 12-point cells and the map top at
        // 100, bottoms in (88, 100] pass.
        const auto above = [&](const QRectF &box) {
            return box.center().x() > left && box.center().x() < left + cell &&
                   box.bottom() <= map.top() && box.bottom() > map.top() - cell;
        };
        // Exactly one match is needed, so a missing or doubled letter fails.
        if (count(kColumnLetters.mid(column, 1), above) != 1)
            return QStringLiteral("column letter %1").arg(kColumnLetters[column]);
    }
    for (int row = 0; row < kRowLetters.size(); ++row) {
        const qreal top = map.top() + row * cell;
        // Row letters follow the same rule turned sideways: centred on the row, with the right
        // edge within one cell left of the map.
        const auto beside = [&](const QRectF &box) {
            return box.center().y() > top && box.center().y() < top + cell &&
                   box.right() <= map.left() && box.right() > map.left() - cell;
        };
        if (count(kRowLetters.mid(row, 1), beside) != 1)
            return QStringLiteral("row letter %1").arg(kRowLetters[row]);
    }
    // This check runs last, so a misplaced letter is reported before an overlap.
    for (const Word &word : words)
        if (word.box.intersects(map))
            return QStringLiteral("\"%1\" covers the map").arg(word.text);
    return {};
}

bool IsPlaced(const BuildingRecord &record)
{
    return record.Location.size() == 2 && record.Location[0] != ' ';
}

// Where `part` lies in `whole`, pixel for pixel; (-1, -1) if nowhere.
QPoint Find(const QImage &whole, const QImage &part)
{
    // The row length assumes four bytes per pixel, so both images must hold 32-bit pixels; the
    // page is converted to RGB32 before the search.
    const auto rowBytes = static_cast<std::size_t>(part.width()) * sizeof(QRgb);
    const auto matchesAt = [&](int x, int y) {
        for (int row = 0; row < part.height(); ++row)
            if (std::memcmp(reinterpret_cast<const QRgb *>(whole.constScanLine(y + row)) + x,
                            part.constScanLine(row), rowBytes) != 0)
                return false;
        return true;
    };
    // The scan goes top to bottom and left to right, and the first exact match in that order is
    // returned.
    for (int y = 0; y + part.height() <= whole.height(); ++y)
        for (int x = 0; x + part.width() <= whole.width(); ++x)
            if (matchesAt(x, y))
                return {x, y};
    return {-1, -1};
}

// The first pixel of the map on the page that is not the icon sheet's pixel enlarged, or on a
// plate not the numbered picture's pixel; empty when all match.
QString MapMismatch(const QImage &page, QPoint origin, const QImage &numbered, int factor,
                    const std::vector<BuildingRecord> &records)
{
    // Plates are placed as PrintedMapImage places them, with the digit scale of the PDF
    // resolution, so only plate pixels are taken from the numbered picture.
    std::vector<QRect> plates; // in the enlarged picture's pixels
    const int digitScale = output::PrintedDigitScale(output::kStreetPdfResolution);
    for (std::size_t i = 0; i < records.size(); ++i)
        if (IsPlaced(records[i]))
            plates.push_back(
                output::PrintedNumberPlateRect(static_cast<int>(i) + 1, factor, digitScale)
                    .translated(QPoint(records[i].Location[0] - 'A', records[i].Location[1] - 'A') *
                                street::kCellSize * factor));
    const IconSheet sheet;
    for (int y = 0; y < numbered.height(); ++y)
        for (int x = 0; x < numbered.width(); ++x) {
            // Integer division maps back to the unscaled map: at factor 3, offsets 30 to 32 all
            // read map pixel 10.
            const QPoint mapPixel(x / factor, y / factor);
            const bool onPlate = std::any_of(plates.begin(), plates.end(),
                                             [&](const QRect &r) { return r.contains(x, y); });
            const int column = mapPixel.x() / street::kCellSize;
            const int row = mapPixel.y() / street::kCellSize;
            // Off the plates, each pixel must be the icon pixel the fixture drew in that cell,
            // which checks the map against the icon sheet itself, not only against the picture
            // Find matched.
            const QRgb expected = onPlate ? numbered.pixel(x, y)
                                          : sheet.icon(streetfixture::IconAt(column, row))
                                                .pixel(mapPixel.x() % street::kCellSize,
                                                       mapPixel.y() % street::kCellSize);
            // Only the first mismatch is reported, with its cell and whether it lay on a plate.
            if (page.pixel(origin + QPoint(x, y)) != expected)
                return QStringLiteral("map pixel %1,%2 (cell %3,%4%5)")
                    .arg(x)
                    .arg(y)
                    .arg(column)
                    .arg(row)
                    .arg(onPlate ? ", plate" : "");
        }
    return {};
}

} // namespace

class StreetPdfTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfHoldsTitleMapKeyAndWholeBlocks_data();
    void pdfHoldsTitleMapKeyAndWholeBlocks();
    void textCopiedFromThePdfReadsAsTyped();
    void printerGetsTheSameDocument();
    void printerThatCannotStartIsAFailure_data();
    void printerThatCannotStartIsAFailure();
    void failedWriteLeavesNoNewFileAndTheEarlierFileWhole_data();
    void failedWriteLeavesNoNewFileAndTheEarlierFileWhole();

private:
    QTemporaryDir m_folder;
    QImage m_map;
};

// Runs once before every test, and the folder and map are shared by all of them.
void StreetPdfTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_map = streetfixture::MapPicture();
}

void StreetPdfTest::pdfHoldsTitleMapKeyAndWholeBlocks_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QPageSize::PageSizeId>("size");
    QTest::addColumn<QPageLayout::Orientation>("orientation");

    QTest::newRow("no buildings, A4 portrait") << 0 << QPageSize::A4 << QPageLayout::Portrait;
    QTest::newRow("one building, Letter portrait")
        << 1 << QPageSize::Letter << QPageLayout::Portrait;
    QTest::newRow("seven buildings, A4 landscape") << 7 << QPageSize::A4 << QPageLayout::Landscape;
    QTest::newRow("thirty buildings, Letter landscape")
        << 30 << QPageSize::Letter << QPageLayout::Landscape;
    QTest::newRow("thirty buildings, A4 portrait") << 30 << QPageSize::A4 << QPageLayout::Portrait;
}

void StreetPdfTest::pdfHoldsTitleMapKeyAndWholeBlocks()
{
    QFETCH(int, count);
    QFETCH(QPageSize::PageSizeId, size);
    QFETCH(QPageLayout::Orientation, orientation);
    const std::vector<BuildingRecord> records = streetfixture::Records(count);
    const QPageLayout layout = output::StreetPdfLayout(size, orientation);
    // Each data row writes its own file, named by its tag.
    const QString pdf =
        m_folder.filePath(QStringLiteral("street%1.pdf").arg(QTest::currentDataTag()));

    output::WriteStreetPdf(pdf, {kWard, records, m_map}, QStringLiteral("2.0.1"), layout);

    QCOMPARE(PdfInfo(pdf, "Title"), QString::fromStdString(kWard));
    // The version passed to WriteStreetPdf must appear in the Creator field.
    QCOMPARE(PdfInfo(pdf, "Creator"), QStringLiteral("Orvane 2.0.1"));
    const QSizeF points = layout.fullRectPoints().size();
    // Width and height are printed with up to six significant digits, and startsWith allows
    // whatever pdfinfo adds after the size.
    QVERIFY2(PdfInfo(pdf, "Page size")
                 .startsWith(QStringLiteral("%1 x %2 pts")
                                 .arg(points.width(), 0, 'g', 6)
                                 .arg(points.height(), 0, 'g', 6)),
             qPrintable(PdfInfo(pdf, "Page size")));

    const QStringList pages = PageTexts(pdf);
    // The joined pages must equal the expected text in order, so nothing may be missing, added or
    // moved.
    QCOMPARE(pages.join(' '), DocumentText(records));
    if (count == 30)
        QVERIFY2(pages.size() > 2, qPrintable(QString::number(pages.size())));
    for (int i = 0; i < count; ++i) {
        const QString block = Block(i + 1, records[i]);
        // A block counts as whole only if a single page holds all of it.
        QVERIFY2(std::any_of(pages.begin(), pages.end(),
                             [&](const QString &page) { return page.contains(block); }),
                 qPrintable(QStringLiteral("block %1 is split over pages").arg(i + 1)));
    }

    // pdftoppm widens every picture by a device pixel and smooths it; its sibling pdftocairo
    // draws a picture lying on whole device pixels as it is.
    const QString prefix = m_folder.filePath(QStringLiteral("page"));
    // Empty tool output means nothing was reported, and -singlefile writes prefix.png with no page
    // number.
    QCOMPARE(RunPdfTool(QStringLiteral("pdftocairo"),
                        {"-r", QString::number(output::kStreetPdfResolution), "-f", "1", "-l", "1",
                         "-png", "-singlefile", pdf, prefix}),
             QString());
    const QImage page = QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
    // Integer division gives how many whole times the map fits across the printable width, and the
    // page must match PrintedMapImage at that factor.
    const int factor =
        layout.paintRectPixels(output::kStreetPdfResolution).width() / MapImage::kWidth;
    QVERIFY2(factor >= 3, qPrintable(QString::number(factor)));
    const QImage numbered =
        output::PrintedMapImage(m_map, records, factor, output::kStreetPdfResolution);
    // Find needs an exact copy of the numbered map, so any smoothing or placement off whole pixels
    // fails here.
    const QPoint origin = Find(page, numbered);
    QVERIFY2(origin.x() >= 0, "the numbered map is not on the first page pixel for pixel");
    QCOMPARE(MapMismatch(page, origin, numbered, factor, records), QString());
    // At 300 dots per inch a pixel is 0.24 points, which turns the map's pixel rectangle and cell
    // size into the points pdftotext reports.
    const qreal pointsPerPixel = 72.0 / output::kStreetPdfResolution;
    QCOMPARE(GridLetterFault(
                 FirstPageWords(pdf),
                 QRectF(QPointF(origin) * pointsPerPixel, QSizeF(numbered.size()) * pointsPerPixel),
                 street::kCellSize * factor * pointsPerPixel),
             QString());
}

// Shaping joined "ffi" and "fi" into ligature glyphs, and the text read "O\uFB03ce".
void StreetPdfTest::textCopiedFromThePdfReadsAsTyped()
{
    // "Office", "fieldstone", "Affluent" and "fill" hold the letter runs that shaping may join
    // into ligatures.
    const std::vector<BuildingRecord> records{
        {"DC", "Office", "A fieldstone hall", "Affluent clients fill it"}};
    const QString pdf = m_folder.filePath(QStringLiteral("ligatures.pdf"));

    // No layout is passed, so the default layout is used.
    output::WriteStreetPdf(pdf, {kWard, records, m_map}, QStringLiteral("2.0.1"));

    QCOMPARE(PageTexts(pdf).join(' '), DocumentText(records));
}

void StreetPdfTest::printerGetsTheSameDocument()
{
    const std::vector<BuildingRecord> records = streetfixture::Records(7);
    const QString pdf = m_folder.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer;
    // The printer writes a PDF file, so PaintStreetDocument's output can be read back in the same
    // way as WriteStreetPdf's.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);

    output::PaintStreetDocument(printer, {kWard, records, m_map});

    QCOMPARE(PageTexts(pdf).join(' '), DocumentText(records));
}

void StreetPdfTest::printerThatCannotStartIsAFailure_data()
{
    QTest::addColumn<Printing>("print");

    QTest::newRow("report") << Printing([](QPrinter &printer) {
        // The report is printed from its lines of text, and the document row prints a street with
        // no buildings.
        output::PrintStreetReport(printer,
                                  {"Karvo Orvane Version: 2.0.1", "", "Ward: Dock Ward", ""});
    });
    QTest::newRow("document") << Printing([this](QPrinter &printer) {
        output::PaintStreetDocument(printer, {kWard, {}, m_map});
    });
}

void StreetPdfTest::printerThatCannotStartIsAFailure()
{
    QFETCH(Printing, print);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A file in a missing folder cannot be opened, so QPainter::begin fails on this printer.
    printer.setOutputFileName(m_folder.filePath(QStringLiteral("no such folder/street.pdf")));

    // QTest fails the test if this warning is never emitted, so the row also proves that painting
    // was attempted.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    try {
        print(printer);
        QFAIL("printing into a missing folder reported success");
    } catch (const street::Failure &failure) {
        QCOMPARE(failure.kind(), street::FailureKind::Platform);
    }
}

void StreetPdfTest::failedWriteLeavesNoNewFileAndTheEarlierFileWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("earlierFile");
    QTest::addColumn<street::FailureKind>("kind");

    // Without an earlier file the open fails, and with one the size limit cuts the write short.
    QTest::newRow("missing folder") << QStringLiteral("no such folder/street.pdf") << false
                                    << street::FailureKind::FileCannotBeOpened;
    QTest::newRow("write cut short")
        << QStringLiteral("street.pdf") << true << street::FailureKind::Platform;
}

void StreetPdfTest::failedWriteLeavesNoNewFileAndTheEarlierFileWhole()
{
    QFETCH(QString, name);
    QFETCH(bool, earlierFile);
    QFETCH(street::FailureKind, kind);
    // The test uses its own folder, so the listing below sees only this test's files.
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    const QByteArray earlier("earlier street");
    if (earlierFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    }
    const std::vector<BuildingRecord> records = streetfixture::Records(30);

    try {
        // The limit lasts only for the try block, so the listing and read below are not cut short.
        const FileSizeLimit limit(16 * 1024);
        output::WriteStreetPdf(path, {kWard, records, m_map}, QStringLiteral("2.0.1"));
        QFAIL("the failed write reported success");
    } catch (const street::Failure &failure) {
        QCOMPARE(failure.kind(), kind);
        QVERIFY2(failure.description().find(QDir::toNativeSeparators(path).toStdString()) !=
                     std::string::npos,
                 failure.what());
    }

    QDir entries(folder.path(), {}, QDir::Name, QDir::Files | QDir::Hidden);
    // Hidden files are included, so a leftover temporary file would show.
    QCOMPARE(entries.entryList(), earlierFile ? QStringList{name} : QStringList{});
    if (earlierFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
    }
}

// QTEST_MAIN supplies main, and the moc include is needed because StreetPdfTest, declared with
// Q_OBJECT, lives in this .cpp file.
QTEST_MAIN(StreetPdfTest)
#include "streetpdf_test.moc"
