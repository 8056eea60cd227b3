#pragma once

#include "street/model.h"

#include <QPageLayout>
#include <QString>
#include <span>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace output {

// What a who's who shows: the ward, the street's records in the order of the key, and the labels
// of the details every building has.
struct WhosWhoSheet {
    std::string wardCaption;
    std::span<const street::BuildingRecord> records;
    std::vector<std::string> labels;
};

// The smallest text a who's who prints, in points: it is read at the table.
constexpr qreal kSmallestWhosWhoPoints = 7;

// Paints the who's who on one page of the device: the ward as the title, then a table of a row a
// building (WhosWhoRow) under its header. The text is the largest from 9 points down to
// kSmallestWhosWhoPoints with which every row fits, a cell wraps onto as many lines as the page
// leaves a row, and a text longer than that ends in "…". Throws street::Failure(Platform) when
// the device cannot start or finish.
void PaintWhosWho(QPagedPaintDevice &device, const WhosWhoSheet &sheet);

// The bytes of the PDF WriteWhosWhoPdf writes at path.
std::string WhosWhoPdfBytes(const QString &path, const WhosWhoSheet &sheet, const QString &version,
                            const QPageLayout &layout);

// Writes the who's who (PaintWhosWho) as a PDF at path, titled with the ward caption and made by
// "Orvane <version>", replaced in one step as WriteStreetPdf replaces a file. Throws
// street::Failure naming the file.
void WriteWhosWhoPdf(const QString &path, const WhosWhoSheet &sheet, const QString &version,
                     const QPageLayout &layout);

} // namespace output
