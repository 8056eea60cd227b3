#pragma once

#include <string>
#include <vector>

class QPagedPaintDevice;

namespace output {

// Paints the lines top to bottom on the device's pages: a line break inside a text starts a new
// printed line, a line wider than the page wraps, and a page break only ever comes before text,
// so blank lines at a page's end are dropped. Throws street::Failure(Platform) when the device
// cannot start or cannot open a new page.
void PrintStreetReport(QPagedPaintDevice &device, const std::vector<std::string> &lines);

} // namespace output
