#include "streetexports.h"

#include "map/mapimage.h"
#include "orvane/applicationversion.h"
#include "output/foundryexport.h"
#include "output/foundryrolltables.h"
#include "output/scaledmap.h"
#include "output/streetdocument.h"
#include "output/streetmarkdownfile.h"
#include "output/streetpdffile.h"
#include "output/uvttmap.h"
#include "platform/filedialogs.h"
#include "platform/messageboxes.h"
#include "platform/printerdialog.h"
#include "street/failure.h"
#include "street/reports.h"
#include "street/street.h"
#include "tabletopexportdialog.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace ui {

StreetExports::StreetExports(QWidget &window, DesktopServices services, street::Street &street,
                             const MapImage &map, std::function<std::string()> wardCaption,
                             std::function<std::uint32_t()> streetNumber)
    : m_window(window), m_services(services), m_street(street), m_map(map),
      m_wardCaption(std::move(wardCaption)), m_streetNumber(std::move(streetNumber))
{
}

std::optional<output::StreetDocument> StreetExports::document()
{
    try {
        return output::StreetDocument{m_wardCaption(), m_street.StreetBuildings(), m_map.image()};
    } catch (const street::Failure &failure) {
        m_services.messages.show(&m_window,
                                 QString::fromStdString(street::ErrorReport(failure.description())),
                                 platform::MessageIcon::None);
        return std::nullopt;
    }
}

QString StreetExports::startFolder() const
{
    return m_lastFolder.isEmpty() ? QDir::homePath() : m_lastFolder;
}

std::optional<QString> StreetExports::chooseFile(const QString &title, const QString &proposedName,
                                                 const QString &filter, const QString &suffix)
{
    std::optional<QString> chosen = m_services.files.saveFile(
        &m_window,
        {title, proposedName, filter, QStringLiteral("*.") + suffix, startFolder(), suffix});
    if (chosen)
        m_lastFolder = QFileInfo(*chosen).absolutePath();
    return chosen;
}

void StreetExports::reportFileFailure(const std::string &description)
{
    m_services.messages.show(&m_window,
                             QString::fromStdString(street::SaveErrorReport(description)),
                             platform::MessageIcon::None);
}

void StreetExports::printWithMap()
{
    // A printer's own resolution can reach 1200 dpi, where the map alone fills hundreds of MiB;
    // 300 dpi prints its pixels crisp at every whole factor.
    try {
        const std::unique_ptr<platform::ChosenPrinter> printer =
            m_services.printer.choosePrinter(&m_window, output::kStreetPdfResolution);
        if (!printer)
            return;
        const std::optional<output::StreetDocument> street = document();
        if (!street)
            return;
        printer->print(
            [&](QPagedPaintDevice &device) { output::PaintStreetDocument(device, *street); });
    } catch (const street::Failure &failure) {
        m_services.messages.show(&m_window,
                                 QString::fromStdString(street::ErrorReport(failure.description())),
                                 platform::MessageIcon::None);
    }
}

void StreetExports::exportPdf()
{
    exportDocument(QStringLiteral("Export Street as PDF"), QStringLiteral("street.pdf"),
                   QStringLiteral("PDF Files (*.pdf)"), QStringLiteral("pdf"),
                   [](const QString &path, const output::StreetDocument &street) {
                       output::WriteStreetPdf(path, street, ApplicationVersion(),
                                              output::LocalPdfLayout());
                   });
}

void StreetExports::exportMapPicture(int scale)
{
    const std::optional<QString> path =
        chooseFile(QStringLiteral("Export Map Picture"), QStringLiteral("street-map.png"),
                   QStringLiteral("PNG Pictures (*.png)"), QStringLiteral("png"));
    if (!path)
        return;
    try {
        output::WriteMapPicture(*path, m_map.image(), scale);
    } catch (const street::Failure &failure) {
        reportFileFailure(failure.description());
    }
}

void StreetExports::exportMarkdown()
{
    exportDocument(QStringLiteral("Export Street as Markdown"), QStringLiteral("street.md"),
                   QStringLiteral("Markdown Files (*.md)"), QStringLiteral("md"),
                   [](const QString &path, const output::StreetDocument &street) {
                       output::WriteStreetMarkdown(path, street);
                   });
}

void StreetExports::exportForTabletop()
{
    const std::optional<output::StreetDocument> street = document();
    if (!street)
        return;
    TabletopExportDialog dialog(m_services.files, startFolder(),
                                output::SafeFileName(QString::fromStdString(street->wardCaption)),
                                &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    output::FoundryExport exported = dialog.exported();
    exported.streetNumber = m_streetNumber();
    m_lastFolder = exported.folder;
    try {
        std::vector<output::FileBytes> files{
            {QDir(exported.folder).filePath(exported.name + QStringLiteral(".uvtt")),
             output::UvttBytes(street->map, m_map.codes(), street->records,
                               {exported.gridSize, exported.numbers})}};
        for (output::FileBytes &file : output::FoundryExportFiles(exported, *street, m_map.codes()))
            files.push_back(std::move(file));
        output::SaveFilesTogether(files);
    } catch (const street::Failure &failure) {
        reportFileFailure(failure.description());
    }
}

void StreetExports::exportDocument(
    const QString &title, const QString &proposedName, const QString &filter, const QString &suffix,
    const std::function<void(const QString &, const output::StreetDocument &)> &write)
{
    const std::optional<QString> path = chooseFile(title, proposedName, filter, suffix);
    if (!path)
        return;
    const std::optional<output::StreetDocument> street = document();
    if (!street)
        return;
    try {
        write(*path, *street);
    } catch (const street::Failure &failure) {
        reportFileFailure(failure.description());
    }
}

} // namespace ui
