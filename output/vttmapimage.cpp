#include "vttmapimage.h"

#include "numberedmap.h"
#include "scaledmap.h"
#include "street/failure.h"
#include "vttgrid.h"

#include <QPainter>
#include <string>

namespace output {

namespace {

constexpr int kDotsPerMeter = 3780; // 96 dots an inch

} // namespace

QImage VttMapImage(const QImage &map, std::span<const street::BuildingRecord> records, int gridSize,
                   bool numbers)
{
    if (!IsVttGridSize(gridSize))
        throw street::Failure(street::FailureKind::InvalidArgument,
                              "invalid grid size " + std::to_string(gridSize) +
                                  " (64, 96, 128 or 160 pixels)");
    QImage whole(street::kMapColumns * street::kCellSize, street::kMapRows * street::kCellSize,
                 QImage::Format_RGB32);
    whole.fill(Qt::white);
    // A new picture takes its resolution from the screen, which differs between the window and
    // the tool; a fixed one keeps the file's bytes the same from both.
    whole.setDotsPerMeterX(kDotsPerMeter);
    whole.setDotsPerMeterY(kDotsPerMeter);
    {
        QPainter painter(&whole);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, map);
    }
    const int factor = gridSize / street::kCellSize;
    return numbers ? NumberedMapImage(whole, records, factor) : NearestScaled(whole, factor);
}

} // namespace output
