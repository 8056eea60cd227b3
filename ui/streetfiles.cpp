/*
 * Carries out Save, Print, Open Street and Reopen Last Street, and picks the data file for Load
 * Data. Save and Print write the street's buildings through the street-list and report formatters.
 * Opening reads a street list first. Only when that succeeds does it replace the street inside one
 * StreetSession step, first switching data file when asked, and then show the ward. Notes from
 * opening are gathered and told in one message after the step. m_lastSaveFolder, moved only by a
 * save that succeeded, is where the save and open dialogs start.
 */
#include "streetfiles.h"

#include "buildingdetails.h"
#include "mainwindowform.h"
#include "orvane/applicationversion.h"
#include "output/pendingfile.h"
#include "output/streetreport.h"
#include "output/streetreportlines.h"
#include "platform/filedialogs.h"
#include "platform/messageboxes.h"
#include "platform/printerdialog.h"
#include "street/failure.h"
#include "street/listopening.h"
#include "street/reports.h"
#include "street/street.h"
#include "street/streetlist.h"
#include "street/streetlistreader.h"
#include "streetsession.h"
#include "windowhost.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <utility>
#include <vector>

namespace ui {

namespace {

// Whether two paths name one file: the same path, or the same file reached another way.
bool SameFile(const QString &one, const QString &other)
{
    // Equal strings need no disk access; otherwise canonical paths resolve links and relative
    // parts.
    if (one == other)
        return true;
    const QString canonical = QFileInfo(one).canonicalFilePath();
    // canonicalFilePath is empty for a missing file, so two missing paths never count as one.
    return !canonical.isEmpty() && canonical == QFileInfo(other).canonicalFilePath();
}

} // namespace

StreetFiles::StreetFiles(QWidget &window, DesktopServices services, MainWindowForm &form,
                         street::Street &street, WindowHost &host, BuildingDetails &details,
                         StreetSession &session, std::function<std::string()> wardCaption)
    : m_window(window), m_services(services), m_form(form), m_street(street), m_host(host),
      m_details(details), m_session(session), m_wardCaption(std::move(wardCaption))
{
}

QString StreetFiles::startFolder() const
{
    return m_lastSaveFolder.isEmpty() ? QDir::homePath() : m_lastSaveFolder;
}

void StreetFiles::showError(const std::string &report)
{
    m_services.messages.show(&m_window, QString::fromStdString(report),
                             platform::MessageIcon::None);
}

void StreetFiles::save()
{
    try {
        // The whole save sits in the try, so a failure of the caption, the formatting or the
        // writing is told with SaveErrorReport.
        const std::optional<QString> chosen = m_services.files.saveFile(
            &m_window, {QStringLiteral("Save Street Info"), QStringLiteral("street.csv"),
                        QStringLiteral("Comma Separated Files (*.csv)"), QStringLiteral("*.csv"),
                        startFolder(), QStringLiteral("csv")});
        if (!chosen)
            return;
        const std::string caption = m_wardCaption();
        output::SaveBytes(*chosen, street::FormatStreetList(caption, m_street.StreetBuildings(),
                                                            m_street.dataEncoding()));
        // The folder moves only after SaveBytes has returned.
        m_lastSaveFolder = QFileInfo(*chosen).absolutePath();
    } catch (const street::Failure &failure) {
        showError(street::SaveErrorReport(failure.description()));
    }
}

void StreetFiles::print()
{
    try {
        // The report lines are built only once a printer is chosen.
        if (const std::unique_ptr<platform::ChosenPrinter> printer =
                m_services.printer.choosePrinter(&m_window, std::nullopt)) {
            const std::string caption = m_wardCaption();
            const std::vector<std::string> report = output::StreetReportLines(
                ApplicationVersion().toStdString(), caption, m_street.StreetBuildings());
            printer->print(
                [&](QPagedPaintDevice &device) { output::PrintStreetReport(device, report); });
        }
    } catch (const street::Failure &failure) {
        showError(street::ErrorReport(failure.description()));
    }
}

std::optional<QString> StreetFiles::chooseDataFile(const QString &startFolder)
{
    // With no start folder given, the dialog opens beside the data file in use.
    const QString dataFolder =
        startFolder.isEmpty()
            ? QFileInfo(QFile::decodeName(m_street.dataFilePath().c_str())).absolutePath()
            : startFolder;
    return m_services.files.openFile(&m_window, {QStringLiteral("Load Street Data"),
                                                 QStringLiteral("city.dat"),
                                                 QStringLiteral("Text Files (*.dat)"),
                                                 QStringLiteral("*.dat"),
                                                 dataFolder,
                                                 {}});
}

void StreetFiles::openStreet()
{
    const std::optional<QString> chosen =
        m_services.files.openFile(&m_window, {QStringLiteral("Open Street"),
                                              QStringLiteral("street.csv"),
                                              QStringLiteral("Comma Separated Files (*.csv)"),
                                              QStringLiteral("*.csv"),
                                              startFolder(),
                                              {}});
    if (chosen)
        openStreetList(*chosen, "Open Street", std::nullopt);
}

void StreetFiles::reopenLastStreet()
{
    const std::optional<StreetSession::PreviousRun> previous = m_session.previousRun();
    // With no earlier run, the user is told and nothing changes.
    if (!previous)
        return showError("There is no street of an earlier run to reopen.");
    const QString inUse = QFile::decodeName(m_street.dataFilePath().c_str());
    // With no recorded data file, or the one already in use, the street opens on the current data.
    if (!previous->dataFile || SameFile(*previous->dataFile, inUse))
        return openStreetList(previous->path, "Reopen Last Street", previous->number);
    // The earlier data file still exists, so the street is opened on it.
    if (QFileInfo(*previous->dataFile).isFile())
        return openStreetList(previous->path, "Reopen Last Street", previous->number,
                              *previous->dataFile);
    // That data file is gone, so the street opens on the one in use, with a note naming both.
    openStreetList(
        previous->path, "Reopen Last Street", previous->number, {},
        QStringLiteral("The street was made with the data file %1, which is no longer "
                       "there: it is opened on the data file in use, %2.")
            .arg(QDir::toNativeSeparators(*previous->dataFile), QDir::toNativeSeparators(inUse))
            .toStdString());
}

void StreetFiles::openStreetList(const QString &path, const char *step,
                                 std::optional<std::uint32_t> number, const QString &dataFile,
                                 const std::string &note)
{
    street::StreetList list;
    try {
        // The list is read outside the step, so a bad file changes nothing and leaves no step.
        list = street::ReadStreetList(QFile::encodeName(path).toStdString());
    } catch (const street::Failure &failure) {
        return showError(street::ErrorReport(failure.description()));
    }

    std::vector<std::string> notes;
    if (!note.empty())
        notes.push_back(note);
    m_session.run(step, [&] {
        if (!dataFile.isEmpty()) {
            // The data file is switched first, so the ward names and captions below come from it.
            m_street.setDataFilePath(QFile::encodeName(dataFile).toStdString());
            // ReadStreetData runs inside the host's readingWardNames.
            m_host.readingWardNames([this] { m_street.ReadStreetData(); });
        }
        std::vector<std::string> captions;
        // The captions are taken from the ward buttons after any re-read.
        for (const QRadioButton *option : m_form.optWard)
            captions.push_back(option->text().toStdString());
        // The shown building is forgotten before the street is replaced.
        m_details.forgetShownBuilding();
        {
            // Signals are blocked, so setting the count does not set off the box's own change
            // handling.
            const QSignalBlocker quiet(m_form.txtShops);
            // A list of 12 records puts 12 in the box.
            m_form.txtShops->setText(QString::number(list.records.size()));
        }
        m_session.setNumber(number);
        try {
            // Notes from the opening follow the reopen note, if there is one.
            for (std::string &told :
                 street::OpenStreetListInWard(m_street, list, captions,
                                              QFileInfo(path).fileName().toStdString())
                     .notes)
                notes.push_back(std::move(told));
            m_host.showSelectedWard(m_street.currentWard());
        } catch (const street::Failure &failure) {
            // On failure the session shows its current street again, then the error is told at
            // once.
            m_session.showCurrent();
            showError(street::ErrorReport(failure.description()));
        }
    });
    std::string told;
    // Notes are joined by line breaks: notes a and b are told as "a", a new line, then "b", in one
    // message.
    for (const std::string &note : notes)
        told += (told.empty() ? "" : "\n") + note;
    if (!told.empty())
        showError(told);
}

} // namespace ui
