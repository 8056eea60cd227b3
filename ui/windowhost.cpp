/*
 * Adapts the main window to the street core's host interfaces, sending drawing to the map image
 * and captions to the form's controls. Each yield checks the shared closing flag before and after
 * processing events and throws street::Abandoned. That way a long load or generation unwinds once
 * the window is closing. Publishing the map to the clipboard can be held by a counter. publishMap
 * calls made while held only set a pending flag, and the release that brings the count to zero
 * publishes once. readingWardNames counts how many wards a reading captions and blanks the options
 * after them.
 */
#include "windowhost.h"

#include "mainwindowform.h"
#include "map/mapimage.h"
#include "platform/messageboxes.h"
#include "street/failure.h"
#include "streetmapwidget.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

namespace ui {

WindowHost::WindowHost(QMainWindow &window, MainWindowForm &form, MapImage &map,
                       platform::MessageBoxes &messages, const bool &closing)
    : m_window(window), m_form(form), m_map(map), m_messages(messages), m_closing(closing)
{
}

void WindowHost::yieldToEvents()
{
    // Checked before as well as after, so no events are processed once closing is set, and a close
    // requested by those events ends the core's work at once.
    if (m_closing)
        throw street::Abandoned();
    QCoreApplication::processEvents();
    if (m_closing)
        throw street::Abandoned();
}

void WindowHost::showErrorReport(const std::string &text)
{
    // Once the window is closing, reports are dropped rather than shown over it.
    if (!m_closing)
        m_messages.show(&m_window, QString::fromStdString(text), platform::MessageIcon::None);
}

void WindowHost::drawCell(int column, int row, std::int16_t iconCode)
{
    m_map.drawCell(column, row, iconCode);
}

void WindowHost::refreshMap()
{
    m_form.picStreetMap->repaint();
}

void WindowHost::publishMap()
{
    if (m_publishingHeld > 0)
        m_publishPending = true;
    else
        putMapOnClipboard();
}

void WindowHost::holdPublishing()
{
    ++m_publishingHeld;
}

void WindowHost::releasePublishing()
{
    // Publishes only on the release that reaches zero, and only if a publishMap came while held.
    // exchange clears the flag, so a later hold starts clean.
    if (--m_publishingHeld == 0 && std::exchange(m_publishPending, false))
        putMapOnClipboard();
}

void WindowHost::putMapOnClipboard()
{
    // The clipboard shares the picture: the next drawing copies it, so drawing the map twice
    // between two publications copies it once.
    QGuiApplication::clipboard()->setImage(m_map.image());
}

void WindowHost::setFileCaption(const std::string &path)
{
    m_form.lblFileName->setText(QString::fromStdString(path));
    m_form.lblFileName->adjustSize();
}

void WindowHost::setWardCaption(int index, const std::string &caption)
{
    QRadioButton *option = m_form.optWard.at(index);
    option->setText(QString::fromStdString(caption));
    // A load captions every ward it has: an option without one stands for no ward.
    option->setEnabled(!caption.empty());
    // Keeps the highest captioned index plus one: captions at 0 and 3 give 4, so options 1 and 2
    // are not blanked afterwards.
    if (m_namingWards)
        m_wardsNamed = std::max(m_wardsNamed, index + 1);
}

void WindowHost::readingWardNames(const std::function<void()> &read)
{
    m_namingWards = true;
    m_wardsNamed = 0;
    try {
        read();
    } catch (...) {
        m_namingWards = false;
        throw;
    }
    m_namingWards = false;
    if (m_wardsNamed == 0)
        return;
    // Every option from the count on gets an empty caption, which also disables it through
    // setWardCaption.
    for (int index = m_wardsNamed; index < static_cast<int>(m_form.optWard.size()); ++index)
        setWardCaption(index, {});
}

void WindowHost::showSelectedWard(int index)
{
    QRadioButton *option = m_form.optWard.at(index);
    // The choice of ward is the core's to act on; the option only shows it.
    const QSignalBlocker quiet(option);
    option->setChecked(true);
}

std::string WindowHost::buildingCountText()
{
    return m_form.txtShops->text().toStdString();
}

void WindowHost::setBuildingCountText(const std::string &text)
{
    m_form.txtShops->setText(QString::fromStdString(text));
}

void WindowHost::showBusyPointer()
{
    m_window.setCursor(Qt::WaitCursor);
}

void WindowHost::restorePointer()
{
    m_window.unsetCursor();
}

} // namespace ui
