#pragma once

#include "street/model.h"

#include <QImage>
#include <QSize>
#include <span>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace output {

// What the street document shows: the ward, the street's records in report order (a building's
// number is its 1-based place here) and the plain map picture as MapImage::image() gives it; the
// labels of the details every building has, which the Markdown note's who's who shows.
struct StreetDocument {
    std::string wardCaption;
    std::span<const street::BuildingRecord> records;
    QImage map;
    std::vector<std::string> whoLabels{};
};

// A building's line in the key: "3  Inn  JG", or "3  Inn" for one not on the map.
std::string KeyLine(int number, const street::BuildingRecord &record);

// The heading of a building's block: "Building 3".
std::string BlockHeading(int number);

// The largest whole factor at which a picture of `picture` size fits in `room`; 0 if it does not
// fit even at its own size.
int WholeScaleToFit(QSize picture, QSize room);

// Paints the document on the device's pages, following its page size and orientation: the ward
// caption as the title, the numbered map at the largest whole factor that fits the page (shrunk
// only when not even its own size fits), the key, then each record's report lines headed by its
// number. A block starts a new page rather than being split, unless it is longer than a page.
// Long texts wrap and line breaks start new lines, as in the printed report.
// Throws street::Failure(Platform) when the device cannot start, open a new page or finish.
void PaintStreetDocument(QPagedPaintDevice &device, const StreetDocument &document);

} // namespace output
