/*
 * Checks the committed icon images and that the painter program rebuilds them exactly.
 * initTestCase must run first: it loads the 128 by 128 sheet into m_sheet and runs the painter
 * into the temporary folder m_painted, which the last test reads back. The sheet is a 4 by 4 grid
 * of 32-pixel cells picked by a code from 0 to 15; the tests treat codes 0 to 8 as buildings, 9 as
 * the street and 10 to 15 as lots. Pictures are compared in RGB32, so two files with the same
 * colours but different palettes still count as equal.
 */
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// With 32-pixel cells the 128-pixel sheet holds 4 cells a row and 4 rows, which is why the codes
// stop at 15.
constexpr int kCell = 32;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kStreetGrey = 0xFFC0C0C0;

QImage committed(const QString &name)
{
    return QImage(QDir(QStringLiteral(ORVANE_ICONS_DIR)).filePath(name));
}

// Column is code % 4 and row is code / 4, so code 9 is the cell at x 32, y 64. The conversion lets
// two cells compare by colour alone.
QImage cell(const QImage &sheet, int code)
{
    return sheet.copy((code % 4) * kCell, (code / 4) * kCell, kCell, kCell)
        .convertToFormat(QImage::Format_RGB32);
}

// The pixels at `inset` from the edge of a square picture, all the way round.
QList<QPoint> ring(int size, int inset)
{
    QList<QPoint> points;
    // For size 32 and inset 1, last is 30, so each side runs from 1 to 30. Each corner is added
    // twice, which does not change a check that every point has one colour.
    const int last = size - 1 - inset;
    for (int i = inset; i <= last; ++i)
        points << QPoint(i, inset) << QPoint(i, last) << QPoint(inset, i) << QPoint(last, i);
    return points;
}

QSet<QRgb> coloursOf(const QImage &picture)
{
    // The conversion makes every pixel a plain colour, so an indexed picture and a true-colour one
    // give the same set.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            colours.insert(rgb.pixel(x, y));
    return colours;
}

} // namespace

class IconArtTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sheetIsIndexedWithAtMost256Colours();
    void everyCellKeepsItsWhiteRing_data();
    void everyCellKeepsItsWhiteRing();
    void groundCellsAreFramedSquaresOfTheirColour_data();
    void groundCellsAreFramedSquaresOfTheirColour();
    void buildingsAreDistinctPictures();
    void roadIconHasAtMost16Colours();
    void desktopIconsAreTheRoadIconEnlarged_data();
    void desktopIconsAreTheRoadIconEnlarged();
    void painterReproducesTheCommittedFiles_data();
    void painterReproducesTheCommittedFiles();

private:
    // Filled by initTestCase and read by every test that inspects the sheet.
    QImage m_sheet;
    // The painter writes its files here; the folder and its files go when the test object is
    // destroyed.
    QTemporaryDir m_painted;
};

void IconArtTest::initTestCase()
{
    m_sheet = committed(QStringLiteral("iconsheet.png"));
    QVERIFY(!m_sheet.isNull());

    QVERIFY(m_painted.isValid());
    QProcess painter;
    // The folder is the painter's only argument, and its files are compared with the committed
    // ones in painterReproducesTheCommittedFiles.
    painter.start(QStringLiteral(ORVANE_ICONPAINTER), {m_painted.path()});
    QVERIFY(painter.waitForFinished(30000));
    QCOMPARE(painter.exitStatus(), QProcess::NormalExit);
    // The painter's error output becomes the failure message.
    QVERIFY2(painter.exitCode() == 0, painter.readAllStandardError().constData());
}

void IconArtTest::sheetIsIndexedWithAtMost256Colours()
{
    QCOMPARE(m_sheet.size(), QSize(128, 128));
    QCOMPARE(m_sheet.format(), QImage::Format_Indexed8);
    QVERIFY(m_sheet.colorCount() <= 256);
}

void IconArtTest::everyCellKeepsItsWhiteRing_data()
{
    QTest::addColumn<int>("code");
    for (int code = 0; code < 16; ++code)
        QTest::addRow("icon %d", code) << code;
}

void IconArtTest::everyCellKeepsItsWhiteRing()
{
    QFETCH(int, code);
    const QImage picture = cell(m_sheet, code);
    for (const QPoint &point : ring(kCell, 0))
        QVERIFY2(picture.pixel(point) == kWhite,
                 qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
}

void IconArtTest::groundCellsAreFramedSquaresOfTheirColour_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QRgb>("colour");
    QTest::addRow("street") << 9 << kStreetGrey;
    for (int code = 10; code < 16; ++code)
        QTest::addRow("lot %d", code) << code << kWhite;
}

void IconArtTest::groundCellsAreFramedSquaresOfTheirColour()
{
    QFETCH(int, code);
    QFETCH(QRgb, colour);
    const QImage picture = cell(m_sheet, code);
    // The outermost ring is white (see everyCellKeepsItsWhiteRing), the ring one pixel in is a
    // black frame, and the 28 by 28 square inside it, pixels 2 to 29, must hold only the given
    // colour.
    for (const QPoint &point : ring(kCell, 1))
        QVERIFY2(picture.pixel(point) == kBlack,
                 qPrintable(QStringLiteral("frame (%1, %2)").arg(point.x()).arg(point.y())));
    QCOMPARE(coloursOf(picture.copy(2, 2, 28, 28)), QSet<QRgb>{colour});
}

// A blank or copied building would leave the map unreadable: each must differ from a lot and
// from every other building.
void IconArtTest::buildingsAreDistinctPictures()
{
    // Code 10 is a plain lot, so a building cell that is blank comes out equal to it.
    const QImage lot = cell(m_sheet, 10);
    QList<QImage> buildings;
    for (int code = 0; code < 9; ++code) {
        const QImage picture = cell(m_sheet, code);
        QVERIFY2(picture != lot, qPrintable(QStringLiteral("icon %1").arg(code)));
        QVERIFY2(!buildings.contains(picture), qPrintable(QStringLiteral("icon %1").arg(code)));
        buildings << picture;
    }
}

void IconArtTest::roadIconHasAtMost16Colours()
{
    const QImage road = committed(QStringLiteral("road.png"));
    QCOMPARE(road.size(), QSize(32, 32));
    QCOMPARE(road.format(), QImage::Format_Indexed8);
    QVERIFY(road.colorCount() <= 16);
    QVERIFY(coloursOf(road).contains(qRgb(128, 128, 128)));
}

void IconArtTest::desktopIconsAreTheRoadIconEnlarged_data()
{
    QTest::addColumn<int>("size");
    for (int size : {64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void IconArtTest::desktopIconsAreTheRoadIconEnlarged()
{
    QFETCH(int, size);
    const QImage road = committed(QStringLiteral("road.png"));
    const QImage enlarged = committed(QStringLiteral("orvane-%1.png").arg(size));
    QCOMPARE(enlarged.size(), QSize(size, size));
    // FastTransformation copies each road pixel into a square block, for example 2 by 2 at size 64
    // and 8 by 8 at size 256, so the enlarged file must match that exactly.
    QCOMPARE(enlarged.convertToFormat(QImage::Format_RGB32),
             road.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                 .convertToFormat(QImage::Format_RGB32));
}

void IconArtTest::painterReproducesTheCommittedFiles_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name :
         {"iconsheet.png", "road.png", "orvane-64.png", "orvane-128.png", "orvane-256.png"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void IconArtTest::painterReproducesTheCommittedFiles()
{
    QFETCH(QString, name);
    const QImage expected = committed(name);
    const QImage painted(QDir(m_painted.path()).filePath(name));
    QVERIFY(!painted.isNull());
    QCOMPARE(painted.format(), expected.format());
    QCOMPARE(painted.convertToFormat(QImage::Format_RGB32),
             expected.convertToFormat(QImage::Format_RGB32));
}

QTEST_GUILESS_MAIN(IconArtTest)
#include "iconart_test.moc"
