#include "streetsession.h"

#include "platform/messageboxes.h"
#include "street/random.h"
#include "streetmenu.h"

#include <QAction>
#include <QFileInfo>
#include <utility>

namespace ui {

StreetSession::StreetSession(QWidget &window, platform::MessageBoxes &messages, StreetMenu &menu,
                             const bool &closing, View view)
    : m_window(window), m_messages(messages), m_menu(menu), m_closing(closing),
      m_view(std::move(view))
{
}

void StreetSession::setUp(std::uint32_t seed, const std::filesystem::path &stateFolder)
{
    m_numbers.seed(seed);
    if (!stateFolder.empty())
        m_lastStreet.emplace(stateFolder);
    m_menu.reopenLastStreet->setEnabled(m_lastStreet.has_value());
}

void StreetSession::start()
{
    m_history.start(m_view.snapshot());
    updateUndoItems();
}

void StreetSession::record(const char *step)
{
    if (isBusy() || m_closing || !m_history.isStarted() ||
        !m_history.record(step, m_view.snapshot()))
        return;
    updateUndoItems();
    keepLastStreet();
}

void StreetSession::undo()
{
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
    m_view.show(m_history.current());
}

void StreetSession::showStep(const street::StreetSnapshot &step)
{
    m_view.show(step);
    m_view.streetChanged();
    updateUndoItems();
    keepLastStreet();
}

void StreetSession::updateUndoItems()
{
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
    const std::uint32_t number = m_numbers.next();
    street::Random().seed(number);
    // A street made while another is being made mixes the two: no number makes it again.
    m_number = reproducible && m_depth <= 1 ? std::optional(number) : std::nullopt;
}

void StreetSession::keepLastStreet()
{
    if (!m_lastStreet)
        return;
    const std::optional<std::string> bytes = m_view.listBytes();
    if (!bytes)
        return; // a count box that Save would refuse: the street kept before stays
    std::string problem;
    if (m_lastStreet->write(*bytes, m_number, problem) || m_lastStreetReported)
        return;
    m_lastStreetReported = true;
    m_messages.show(&m_window,
                    QStringLiteral("Orvane cannot keep the street for the next run in %1: %2.")
                        .arg(QString::fromStdString(m_lastStreet->folder().string()),
                             QString::fromStdString(problem)),
                    platform::MessageIcon::Exclamation);
}

void StreetSession::keepStartupStreet()
{
    if (std::exchange(m_startupStreetUnkept, false))
        keepLastStreet();
}

std::optional<StreetSession::PreviousRun> StreetSession::previousRun()
{
    if (!m_lastStreet)
        return std::nullopt;
    m_lastStreet->keepPreviousRun();
    const QString path = QString::fromStdString(m_lastStreet->previousStreet().string());
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return PreviousRun{path, m_lastStreet->previousNumber()};
}

} // namespace ui
