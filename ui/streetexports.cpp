/*
 * Carries out the Street menu's print and export commands for the shown street. document and
 * whosWho build the contents from the ward caption, the street's buildings, its map image and its
 * data file's detail labels, turning a street::Failure into a message. chooseFile asks for a
 * destination and remembers its folder; printPages, exportDocument and exportForTabletop combine
 * the two. Failures while building or printing are told with ErrorReport, failures while writing a
 * file with SaveErrorReport. The tabletop export alone keeps its choices, in memory and in the
 * state folder.
 */
#include "streetexports.h"

#include "map/mapimage.h"
#include "orvane/applicationversion.h"
#include "output/foundryrolltables.h"
#include "output/scaledmap.h"
#include "output/streetdocument.h"
#include "output/streetmarkdownfile.h"
#include "output/streetpdffile.h"
#include "output/tabletopoutputs.h"
#include "output/vttgrid.h"
#include "output/whoswhopage.h"
#include "platform/filedialogs.h"
#include "platform/messageboxes.h"
#include "platform/printerdialog.h"
#include "street/failure.h"
#include "street/reports.h"
#include "street/street.h"
#include "street/whoswho.h"
#include "tabletopexportdialog.h"
#include "tabletopexporting.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

namespace ui {

StreetExports::StreetExports(QMainWindow &window, DesktopServices services, street::Street &street,
                             const MapImage &map, std::function<std::string()> wardCaption,
                             std::filesystem::path stateFolder,
                             std::function<std::uint32_t()> streetNumber)
    : m_window(window), m_services(services), m_street(street), m_map(map),
      m_wardCaption(std::move(wardCaption)), m_streetNumber(std::move(streetNumber)),
      m_stateFolder(std::move(stateFolder))
{
}

std::optional<output::StreetDocument> StreetExports::document()
{
    try {
        // Any of these calls may throw street::Failure; then the caller gets nothing, and the
        // message has already been shown.
        return output::StreetDocument{m_wardCaption(), m_street.StreetBuildings(), m_map.image(),
                                      street::EveryTypeDetailLabels(m_street.dataFilePath())};
    } catch (const street::Failure &failure) {
        reportFailure(failure.description());
        return std::nullopt;
    }
}

std::optional<output::WhosWhoSheet> StreetExports::whosWho()
{
    try {
        return output::WhosWhoSheet{m_wardCaption(), m_street.StreetBuildings(),
                                    street::EveryTypeDetailLabels(m_street.dataFilePath())};
    } catch (const street::Failure &failure) {
        reportFailure(failure.description());
        return std::nullopt;
    }
}

void StreetExports::reportFailure(const std::string &description)
{
    m_services.messages.show(&m_window, QString::fromStdString(street::ErrorReport(description)),
                             platform::MessageIcon::None);
}

QString StreetExports::startFolder() const
{
    // m_lastFolder is set by chooseFile and by a tabletop export that wrote its files, never by
    // printing.
    return m_lastFolder.isEmpty() ? QDir::homePath() : m_lastFolder;
}

std::optional<QString> StreetExports::chooseFile(const QString &title, const QString &proposedName,
                                                 const QString &filter, const QString &suffix)
{
    // For suffix "png" the pattern handed to the dialog is "*.png".
    std::optional<QString> chosen = m_services.files.saveFile(
        &m_window,
        {title, proposedName, filter, QStringLiteral("*.") + suffix, startFolder(), suffix});
    // The folder is remembered as soon as a name is chosen, even if building or writing then
    // fails.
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

void StreetExports::printPages(const std::function<std::optional<PagePainting>()> &painting)
{
    // A printer's own resolution can reach 1200 dpi, where the map alone fills hundreds of MiB;
    // 300 dpi prints its pixels crisp at every whole factor.
    try {
        const std::unique_ptr<platform::ChosenPrinter> printer =
            m_services.printer.choosePrinter(&m_window, output::kStreetPdfResolution);
        // With no printer chosen, nothing is built or printed.
        if (!printer)
            return;
        // painting runs only after a printer is chosen, so a cancelled print never builds the
        // document; an empty result means its failure was already told.
        if (const std::optional<PagePainting> paint = painting())
            printer->print(*paint);
    } catch (const street::Failure &failure) {
        // Catches failures of choosing the printer and of printing; failures while building are
        // caught inside document or whosWho.
        reportFailure(failure.description());
    }
}

void StreetExports::printWithMap()
{
    printPages([this]() -> std::optional<PagePainting> {
        std::optional<output::StreetDocument> street = document();
        if (!street)
            return std::nullopt;
        // The document is moved into the painter, which printPages hands on to the printer.
        return [street = std::move(*street)](QPagedPaintDevice &device) {
            output::PaintStreetDocument(device, street);
        };
    });
}

void StreetExports::printWhosWho()
{
    printPages([this]() -> std::optional<PagePainting> {
        std::optional<output::WhosWhoSheet> sheet = whosWho();
        if (!sheet)
            return std::nullopt;
        return [sheet = std::move(*sheet)](QPagedPaintDevice &device) {
            output::PaintWhosWho(device, sheet);
        };
    });
}

void StreetExports::exportWhosWho()
{
    const std::optional<QString> path =
        chooseFile(QStringLiteral("Export Who's Who"), QStringLiteral("whos-who.pdf"),
                   QStringLiteral("PDF Files (*.pdf)"), QStringLiteral("pdf"));
    if (!path)
        return;
    // The file is chosen before the sheet is built, so a refused sheet leaves the chosen folder
    // remembered and nothing written.
    const std::optional<output::WhosWhoSheet> sheet = whosWho();
    if (!sheet)
        return;
    try {
        output::WriteWhosWhoPdf(*path, *sheet, ApplicationVersion(), output::LocalPdfLayout());
    } catch (const street::Failure &failure) {
        reportFileFailure(failure.description());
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
        // Only the map image is written, so no failure of the document can stop this export.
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

TabletopChoices StreetExports::offeredTabletopChoices(const output::StreetDocument &street)
{
    // The kept choices are read once, on the first tabletop export, and never when there is no
    // state folder.
    if (!m_tabletopChoices && !m_stateFolder.empty())
        m_tabletopChoices = ReadTabletopChoices(m_stateFolder);
    // The defaults are the last folder or home, a safe file name made from the ward caption, and
    // the default grid size.
    TabletopChoices offered{{startFolder(),
                             output::SafeFileName(QString::fromStdString(street.wardCaption)),
                             output::kDefaultVttGridSize, false},
                            {}};
    // The outputs start as those marked offeredAtFirst.
    for (const output::TabletopOutput &output : output::TabletopOutputs())
        if (output.offeredAtFirst)
            offered.outputs << output.key;
    if (!m_tabletopChoices)
        return offered;
    // Only what was kept whole replaces a default: the dialog refuses an empty folder or name.
    const TabletopChoices &kept = *m_tabletopChoices;
    if (!kept.exported.folder.isEmpty())
        offered.exported.folder = kept.exported.folder;
    if (!kept.exported.name.isEmpty())
        offered.exported.name = kept.exported.name;
    // Grid size, numbers and picture path are taken as kept, without a check.
    offered.exported.gridSize = kept.exported.gridSize;
    offered.exported.numbers = kept.exported.numbers;
    offered.exported.picturePath = kept.exported.picturePath;
    // An empty kept selection falls back to the first-offered outputs.
    if (!kept.outputs.isEmpty())
        offered.outputs = kept.outputs;
    return offered;
}

void StreetExports::exportForTabletop()
{
    const std::optional<output::StreetDocument> street = document();
    if (!street)
        return;
    // The street number and data file are read once, before the dialog opens; every attempt from
    // the dialog uses these values.
    const std::uint32_t streetNumber = m_streetNumber();
    const std::string dataFile = m_street.dataFilePath();
    // Returns false when nothing was written, and true once the files are written and the choices
    // remembered.
    const TabletopExportDialog::ExportTo exportTo = [&](QWidget *dialog, TabletopChoices chosen) {
        // The choices coming back from the dialog carry no street number, so it is set again on
        // each attempt.
        chosen.exported.streetNumber = streetNumber;
        const std::optional<QStringList> written = WriteTabletopExport(
            *dialog, m_services.messages, chosen, {*street, m_map.codes(), dataFile});
        if (!written)
            return false;
        // The folder and choices are remembered only after a write that succeeded.
        m_lastFolder = chosen.exported.folder;
        m_tabletopChoices = chosen;
        // The files are written; choices that cannot be kept only cost typing them again.
        if (!m_stateFolder.empty())
            KeepTabletopChoices(m_stateFolder, chosen);
        m_window.statusBar()->showMessage(TabletopExportDone(chosen.exported.folder, *written));
        return true;
    };
    // exportTo captures locals by reference; that holds because exec runs the dialog modally
    // inside this call.
    TabletopExportDialog dialog(m_services.files, offeredTabletopChoices(*street), exportTo,
                                &m_window);
    dialog.exec();
}

void StreetExports::exportDocument(
    const QString &title, const QString &proposedName, const QString &filter, const QString &suffix,
    const std::function<void(const QString &, const output::StreetDocument &)> &write)
{
    // The file is chosen first and the document built after; a document failure leaves nothing
    // written.
    const std::optional<QString> path = chooseFile(title, proposedName, filter, suffix);
    if (!path)
        return;
    const std::optional<output::StreetDocument> street = document();
    if (!street)
        return;
    try {
        // Only failures of write are reported as file failures.
        write(*path, *street);
    } catch (const street::Failure &failure) {
        reportFileFailure(failure.description());
    }
}

} // namespace ui
