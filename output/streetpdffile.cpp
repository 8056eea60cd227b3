#include "streetpdffile.h"

#include "pendingfile.h"
#include "savefailure.h"

#include <QBuffer>
#include <QLocale>
#include <QMarginsF>
#include <QPdfWriter>

namespace output {

namespace {

constexpr qreal kMarginPoints = 36;

} // namespace

QPageLayout StreetPdfLayout(QPageSize::PageSizeId size, QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(size), orientation,
                       QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints),
                       QPageLayout::Point);
}

QPageLayout LocalPdfLayout()
{
    return StreetPdfLayout(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                               ? QPageSize::Letter
                               : QPageSize::A4);
}

std::string StreetPdfBytes(const QString &path, const StreetDocument &document,
                           const QString &version, const QPageLayout &layout)
{
    return PagedPdfBytes(path, QString::fromStdString(document.wardCaption), version, layout,
                         [&](QPagedPaintDevice &device) { PaintStreetDocument(device, document); });
}

std::string PagedPdfBytes(const QString &path, const QString &title, const QString &version,
                          const QPageLayout &layout,
                          const std::function<void(QPagedPaintDevice &)> &paint)
{
    // Painted in memory first: the PDF writer does not check what its device takes.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Orvane ") + version);
        writer.setResolution(kStreetPdfResolution);
        writer.setPageLayout(layout);
        try {
            paint(writer);
        } catch (const street::Failure &failure) {
            throw SaveFailure(street::FailureKind::Platform, path,
                              QStringLiteral("could not be written"),
                              QString::fromStdString(failure.description()));
        }
    }
    return pdf.toStdString();
}

void WriteStreetPdf(const QString &path, const StreetDocument &document, const QString &version,
                    const QPageLayout &layout)
{
    SaveBytes(path, StreetPdfBytes(path, document, version, layout));
}

} // namespace output
