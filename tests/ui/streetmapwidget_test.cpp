#include "map/mapimage.h"
#include "street/model.h"
#include "ui/streetmapwidget.h"

#include <QtTest>
#include <vector>

namespace {

// Luminance on 0..255, as the eye weighs red, green and blue.
int Luminance(QRgb pixel)
{
    return (299 * qRed(pixel) + 587 * qGreen(pixel) + 114 * qBlue(pixel)) / 1000;
}

// The map surface showing every icon, one a cell along the top row, each a building; marked
// when the buildings are kept.
QImage Shown(const MapImage &picture, bool kept)
{
    std::vector<ui::StreetMapWidget::BuildingCell> cells;
    for (int code = 0; code < street::kIconCount; ++code)
        cells.push_back({code, 0, kept});
    ui::StreetMapWidget widget(picture);
    widget.setBuildingCells([cells] { return cells; });
    widget.resize(MapImage::kWidth + 2, MapImage::kHeight + 2);
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class StreetMapWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void keptMarkStandsOutOnEveryIcon();
};

// The mark was a small red dot, lost on the red roof of a shop: on every icon it must change a
// block of pixels by at least half the range of brightness, not a few by a shade of red.
void StreetMapWidgetTest::keptMarkStandsOutOnEveryIcon()
{
    constexpr int kStrongContrast = 128;
    constexpr int kLeastPixels = 20;
    MapImage picture;
    for (int code = 0; code < street::kIconCount; ++code)
        picture.drawCell(code, 0, static_cast<std::int16_t>(code));
    const QImage plain = Shown(picture, false);
    const QImage marked = Shown(picture, true);

    QStringList faint;
    for (int code = 0; code < street::kIconCount; ++code) {
        int strong = 0;
        // The widget's one-pixel border puts the map picture at (1, 1).
        const QRect cell(1 + code * street::kCellSize, 1, street::kCellSize, street::kCellSize);
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (std::abs(Luminance(marked.pixel(x, y)) - Luminance(plain.pixel(x, y))) >=
                    kStrongContrast)
                    ++strong;
        if (strong < kLeastPixels)
            faint.append(QStringLiteral("icon %1: %2 pixels").arg(code).arg(strong));
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(", ")));
}

QTEST_MAIN(StreetMapWidgetTest)
#include "streetmapwidget_test.moc"
