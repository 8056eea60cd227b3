#include "streetpdffile.h"

#include "savefailure.h"

#include <QMarginsF>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

constexpr qreal kMarginPoints = 36;

} // namespace

QPageLayout StreetPdfLayout(QPageSize::PageSizeId size, QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(size), orientation,
                       QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints),
                       QPageLayout::Point);
}

void WriteStreetPdf(const QString &path, const StreetDocument &document, const QString &version,
                    const QPageLayout &layout)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw SaveFailure(street::FailureKind::FileCannotBeOpened, path,
                          QStringLiteral("could not be created"), file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setTitle(QString::fromStdString(document.wardCaption));
        writer.setCreator(QStringLiteral("Orvane ") + version);
        writer.setResolution(kStreetPdfResolution);
        writer.setPageLayout(layout);
        try {
            PaintStreetDocument(writer, document);
        } catch (const street::Failure &failure) {
            throw SaveFailure(street::FailureKind::Platform, path,
                              QStringLiteral("could not be written"),
                              QString::fromStdString(failure.description()));
        }
    }
    // commit() also reports a failed write, and then drops the new file instead of the old one.
    if (!file.commit())
        throw SaveFailure(street::FailureKind::Platform, path,
                          QStringLiteral("could not be written"), file.errorString());
}
