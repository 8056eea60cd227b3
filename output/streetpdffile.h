#pragma once

#include "streetdocument.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>
#include <string>

class QPagedPaintDevice;

namespace output {

// The written PDF's resolution in dots per inch: the map's pixels are whole multiples of its dots.
constexpr int kStreetPdfResolution = 300;

// A page of the given size and orientation with half-inch margins, which are whole dots at
// kStreetPdfResolution so the map's pixels line up with the page's.
QPageLayout StreetPdfLayout(QPageSize::PageSizeId size = QPageSize::A4,
                            QPageLayout::Orientation orientation = QPageLayout::Portrait);

// The page a PDF is made on when no printer dialog chose one: the size the user's locale uses,
// Letter where it measures in inches, else A4.
QPageLayout LocalPdfLayout();

// The bytes of the PDF WriteStreetPdf writes at path. Throws street::Failure naming the file
// (Platform) when the document cannot be painted.
std::string StreetPdfBytes(const QString &path, const StreetDocument &document,
                           const QString &version, const QPageLayout &layout = StreetPdfLayout());

// Writes the street document (PaintStreetDocument) as a PDF at path, titled with the ward caption
// and made by "Orvane <version>". The file is replaced in one step: a failure leaves the earlier
// file whole (or no file). Throws street::Failure naming the file (FileCannotBeOpened or Platform).
void WriteStreetPdf(const QString &path, const StreetDocument &document, const QString &version,
                    const QPageLayout &layout = StreetPdfLayout());

// The PDF of what `paint` paints on a PDF device at kStreetPdfResolution, titled `title` and made
// by "Orvane <version>". A failure of `paint` is thrown as the failure of the file at path.
std::string PagedPdfBytes(const QString &path, const QString &title, const QString &version,
                          const QPageLayout &layout,
                          const std::function<void(QPagedPaintDevice &)> &paint);

} // namespace output
