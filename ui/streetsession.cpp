/*
 * Keeps the undo history of the street as whole snapshots of what the window shows, and runs
 * commands so that only the outermost one records a step. After each recorded or shown step it
 * writes the shown street for the next run. A snapshot gathers the street core's state, the count
 * box, the file and ward captions and the street number; show restores all of them and redraws the
 * map. Numbers for new streets come from a sequence seeded in setUp, and record stores nothing
 * until start has run.
 */
#include "streetsession.h"

#include "buildingdetails.h"
#include "mainwindowform.h"
#include "platform/messageboxes.h"
#include "street/random.h"
#include "street/reports.h"
#include "street/street.h"
#include "street/streetlist.h"
#include "streetmenu.h"
#include "windowhost.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <utility>

namespace ui {

namespace {

// `path` made absolute, so that a run started elsewhere finds it; empty when it cannot be.
std::string AbsolutePath(const std::string &path)
{
    // An empty path stays empty, and a failure from std::filesystem::absolute also gives an empty
    // string.
    std::error_code error;
    const std::filesystem::path absolute =
        path.empty() ? std::filesystem::path() : std::filesystem::absolute(path, error);
    return error ? std::string() : absolute.string();
}

} // namespace

// Only references are kept; the closing flag is read afresh at each record.
StreetSession::StreetSession(Window window, platform::MessageBoxes &messages, StreetMenu &menu,
                             const bool &closing)
    : m_window(window), m_messages(messages), m_menu(menu), m_closing(closing)
{
}

void StreetSession::setUp(std::uint32_t seed, const std::filesystem::path &stateFolder)
{
    m_numbers.seed(seed);
    if (!stateFolder.empty())
        m_lastStreet.emplace(stateFolder);
    // Reopen Last Street is enabled only when a state folder was given.
    m_menu.reopenLastStreet->setEnabled(m_lastStreet.has_value());
}

void StreetSession::start()
{
    m_history.start(snapshot());
    updateUndoItems();
}

street::StreetSnapshot StreetSession::snapshot() const
{
    const MainWindowForm &form = m_window.form;
    // The ward captions start empty here and are filled in by the loop below.
    street::StreetSnapshot shown{m_window.street.state(),
                                 form.txtShops->text().toStdString(),
                                 form.lblFileName->text().toStdString(),
                                 {},
                                 m_number};
    for (int index = 0; index < MainWindowForm::kWardCount; ++index)
        shown.wardCaptions[index] = form.optWard[index]->text().toStdString();
    return shown;
}

void StreetSession::show(const street::StreetSnapshot &shown)
{
    // The details drop their building before the street it came from is replaced.
    m_window.details.forgetShownBuilding();
    m_window.street.restoreState(shown.street);
    {
        // Blocking the box's signals stops the restored text from reaching textChanged handlers as
        // if it had been typed; the blocker ends with the block.
        const QSignalBlocker quiet(m_window.form.txtShops);
        m_window.form.txtShops->setText(QString::fromStdString(shown.countText));
    }
    WindowHost &host = m_window.host;
    host.setFileCaption(shown.fileCaption);
    for (int index = 0; index < MainWindowForm::kWardCount; ++index)
        host.setWardCaption(index, shown.wardCaptions[index]);
    host.showSelectedWard(shown.street.CurrentWard);
    m_number = shown.number;
    // A drawing failure is shown as an error report instead of being thrown, and the rest of the
    // step has already been restored by then.
    try {
        m_window.street.DrawMap();
        host.publishMap();
    } catch (const street::Failure &failure) {
        host.showErrorReport(street::ErrorReport(failure.description()));
    }
}

void StreetSession::streetChanged()
{
    m_window.details.showDetailsAreaForStreet();
}

void StreetSession::record(const char *step)
{
    // Nothing is recorded during a nested command, while closing, before start, or when the
    // history's record returns false. Only a stored step updates the menu and writes the last
    // street.
    if (isBusy() || m_closing || !m_history.isStarted() || !m_history.record(step, snapshot()))
        return;
    updateUndoItems();
    keepLastStreet();
}

void StreetSession::undo()
{
    // The count is recorded before canUndo is asked, so a history holding only the start step
    // becomes undoable once a typed count is stored.
    record("Building Count");
    if (m_history.canUndo())
        showStep(m_history.undo());
}

void StreetSession::redo()
{
    if (m_history.canRedo())
        showStep(m_history.redo());
}

void StreetSession::showCurrent()
{
    show(m_history.current());
}

void StreetSession::showStep(const street::StreetSnapshot &step)
{
    show(step);
    streetChanged();
    updateUndoItems();
    keepLastStreet();
}

void StreetSession::updateUndoItems()
{
    // An empty step name leaves the plain command: "&Undo" alone, otherwise for example "&Undo
    // Street Number".
    const auto itemText = [](const char *command, const std::string &step) {
        return step.empty() ? QString::fromLatin1(command)
                            : QStringLiteral("%1 %2").arg(QString::fromLatin1(command),
                                                          QString::fromStdString(step));
    };
    m_menu.undo->setText(itemText("&Undo", m_history.undoName()));
    m_menu.undo->setEnabled(m_history.canUndo());
    m_menu.redo->setText(itemText("&Redo", m_history.redoName()));
    m_menu.redo->setEnabled(m_history.canRedo());
}

void StreetSession::seedNextStreet(bool reproducible)
{
    // A fresh number is drawn and seeds the generator each time. Depth 0 or 1 means no command or
    // a single one is running; at depth 2 the street gets no number.
    const std::uint32_t number = m_numbers.next();
    street::Random().seed(number);
    // A street made while another is being made mixes the two: no number makes it again.
    m_number = reproducible && m_depth <= 1 ? std::optional(number) : std::nullopt;
}

void StreetSession::makeStreetOfNumber(std::uint32_t number, bool reproducible)
{
    // Running this as a command makes it an undo step. If Generate throws Abandoned, the number is
    // left as it was.
    run("Street Number", [&] {
        street::Random().seed(number);
        m_window.street.Generate();
        m_number = reproducible ? std::optional(number) : std::nullopt;
    });
}

std::optional<std::string> StreetSession::listBytes() const
{
    street::Street &shown = m_window.street;
    try {
        // Uses the caption of the current ward's option button; a Failure from formatting gives
        // nothing.
        return street::FormatStreetList(
            m_window.form.optWard[shown.currentWard()]->text().toStdString(),
            shown.StreetBuildings(), shown.dataEncoding());
    } catch (const street::Failure &) {
        return std::nullopt;
    }
}

void StreetSession::keepLastStreet()
{
    if (!m_lastStreet)
        return;
    const std::optional<std::string> bytes = listBytes();
    if (!bytes)
        return; // a count box that Save would refuse: the street kept before stays
    std::string problem;
    // A successful write returns early. A failed one is reported only the first time in the
    // session; later failures stay silent.
    if (m_lastStreet->write(*bytes, m_number, AbsolutePath(m_window.street.dataFilePath()),
                            problem) ||
        m_lastStreetReported)
        return;
    m_lastStreetReported = true;
    m_messages.show(&m_window.widget,
                    QStringLiteral("Orvane cannot keep the street for the next run in %1: %2.")
                        .arg(QString::fromStdString(m_lastStreet->folder().string()),
                             QString::fromStdString(problem)),
                    platform::MessageIcon::Exclamation);
}

void StreetSession::keepStartupStreet()
{
    // The exchange clears the flag, so only the first call after keepStartupStreetLater writes.
    if (std::exchange(m_startupStreetUnkept, false))
        keepLastStreet();
}

std::optional<StreetSession::PreviousRun> StreetSession::previousRun()
{
    if (!m_lastStreet)
        return std::nullopt;
    // keepPreviousRun is called before any of the previous-run getters are read.
    m_lastStreet->keepPreviousRun();
    const QString path = QString::fromStdString(m_lastStreet->previousStreet().string());
    // With no kept street file there is no previous run, even when a number was kept.
    if (!QFileInfo::exists(path))
        return std::nullopt;
    std::optional<QString> dataFile;
    if (const std::optional<std::string> kept = m_lastStreet->previousDataFile())
        dataFile = QFile::decodeName(kept->c_str());
    return PreviousRun{path, m_lastStreet->previousNumber(), dataFile};
}

} // namespace ui
