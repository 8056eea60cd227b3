#include "buildingdetails.h"

#include "mainwindowform.h"
#include "platform/messageboxes.h"
#include "platform/programlauncher.h"
#include "street/buildingat.h"
#include "street/detailtext.h"
#include "street/failure.h"
#include "street/street.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

namespace ui {

namespace {

// The location code of the cell under (x, y), or nothing outside the 18 x 9 grid, where no
// record can match.
std::optional<std::string> CellCodeAt(double x, double y)
{
    const double column = std::floor(x / street::kCellSize);
    const double row = std::floor(y / street::kCellSize);
    if (column < 0 || column >= street::kMapColumns || row < 0 || row >= street::kMapRows)
        return std::nullopt;
    return street::LocationCode(static_cast<int>(column), static_cast<int>(row));
}

} // namespace

BuildingDetails::BuildingDetails(QWidget &window, MainWindowForm &form, street::Street &street,
                                 platform::ProgramLauncher &launcher,
                                 platform::MessageBoxes &messages)
    : m_window(window), m_form(form), m_street(street), m_launcher(launcher), m_messages(messages)
{
}

void BuildingDetails::startEditing()
{
    m_editing = true;
    m_form.txtNotes->setEnabled(true);
    m_form.txtNotes->setFocus();
    // The words typed follow the notes already there.
    m_form.txtNotes->moveCursor(QTextCursor::End);
    m_window.setCursor(Qt::IBeamCursor);
}

void BuildingDetails::endEditing()
{
    m_editing = false;
    m_window.unsetCursor();
    m_form.txtNotes->setEnabled(false);
}

void BuildingDetails::showEditingPointer()
{
    if (m_editing)
        m_window.setCursor(Qt::IBeamCursor);
}

void BuildingDetails::startEditingDetail(int line)
{
    const std::optional<int> shown = shownBuilding();
    if (m_editing || isEditingDetail() || !shown || line < 0 ||
        static_cast<std::size_t>(line) >= m_shownRecord.Details.size())
        return;
    const street::BuildingDetail &detail = m_shownRecord.Details[static_cast<std::size_t>(line)];
    QTextCursor at(m_form.txtDetails->document()->findBlockByNumber(line));
    if (!detail.label.empty())
        at.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor,
                        static_cast<int>(QString::fromStdString(detail.label + ": ").size()));
    // The box's text wraps: the editor covers the line's first row from where the text starts.
    const QRect start = m_form.txtDetails->cursorRect(at);
    QLineEdit &editor = *m_form.txtDetailEdit;
    const int width = m_form.txtDetails->viewport()->width() - start.left();
    editor.setGeometry(start.left(), start.top(), std::max(width, 40),
                       std::max(start.height(), editor.sizeHint().height()));
    editor.setText(QString::fromStdString(detail.text));
    m_editedDetail = static_cast<std::size_t>(line);
    editor.show();
    editor.selectAll();
    editor.setFocus(Qt::OtherFocusReason);
}

bool BuildingDetails::storeEditedDetail()
{
    if (!isEditingDetail())
        return false;
    const std::size_t detail = *std::exchange(m_editedDetail, std::nullopt);
    const std::string text = m_form.txtDetailEdit->text().toStdString();
    hideDetailEditor();
    if (!m_shown)
        return false;
    m_street.storeDetail(*m_shown, detail, text);
    showRecord(*m_shown);
    return true;
}

void BuildingDetails::cancelEditingDetail()
{
    if (std::exchange(m_editedDetail, std::nullopt))
        hideDetailEditor();
}

void BuildingDetails::hideDetailEditor()
{
    // The keyboard goes back to the box, unless a click took it elsewhere.
    const bool focused = m_form.txtDetailEdit->hasFocus();
    m_form.txtDetailEdit->hide();
    if (focused)
        m_form.txtDetails->setFocus(Qt::OtherFocusReason);
}

void BuildingDetails::picStreetMap_MouseMove(double x, double y)
{
    if (isEditing() || isEditingDetail())
        return;
    int last = 0;
    try {
        last = m_street.LastBuildingIndex();
    } catch (const street::Failure &) {
        return; // a count far below zero: no record to scan
    }
    if (last < 0)
        return; // no record to scan: the boxes keep what they show
    const std::span<const street::BuildingRecord> scanned =
        std::span(m_street.buildings()).first(std::min(last + 1, street::kBuildingSlots));
    const std::optional<std::string> code = CellCodeAt(x, y);
    if (const std::optional<int> index = code ? street::BuildingAt(scanned, *code) : std::nullopt) {
        SelectedBuilding = static_cast<std::int16_t>(*index);
        showRecord(*index);
    } else
        clearBoxes();
}

std::optional<int> BuildingDetails::shownBuilding() const
{
    if (m_shown && m_street.buildings()[*m_shown] == m_shownRecord)
        return m_shown;
    return std::nullopt;
}

void BuildingDetails::forgetShownBuilding()
{
    if (m_editing)
        endEditing();
    cancelEditingDetail();
    clearBoxes();
}

void BuildingDetails::picStreetMap_Click()
{
    if (m_editing) {
        endEditing();
        const bool shown = shownBuilding().has_value();
        m_street.storeNotes(SelectedBuilding, m_form.txtNotes->toPlainText().toStdString());
        if (shown)
            m_shownRecord = m_street.buildings()[SelectedBuilding];
    } else if (!m_form.txtType->toPlainText().isEmpty())
        startEditing();
}

void BuildingDetails::picStreetMap_DblClick()
{
    if (m_form.txtType->toPlainText() != QLatin1String("Inn"))
        return;
    if (CompanionPath.isEmpty()) {
        m_messages.show(&m_window, QStringLiteral("Orvane cannot find Karvo Mervick."),
                        platform::MessageIcon::Exclamation);
        return;
    }
    const platform::LaunchResult result = m_launcher.start(CompanionPath);
    if (!result.started)
        m_messages.show(&m_window, result.error, platform::MessageIcon::Exclamation);
}

void BuildingDetails::showBuilding(int index)
{
    if (isEditing() || isEditingDetail())
        return;
    SelectedBuilding = static_cast<std::int16_t>(index);
    showRecord(index);
}

void BuildingDetails::showRecord(int index)
{
    m_shown = index;
    m_shownRecord = m_street.buildings()[index];
    const street::BuildingRecord &record = m_shownRecord;
    m_form.txtType->setPlainText(QString::fromStdString(record.Type));
    m_form.txtLocation->setPlainText(QString::fromStdString(record.Location));
    m_form.txtDesc->setPlainText(QString::fromStdString(record.Description));
    m_form.txtNotes->setPlainText(QString::fromStdString(record.Notes));
    m_form.txtDetails->setPlainText(
        QString::fromStdString(street::JoinedDetailLines(record.Details)));
}

void BuildingDetails::clearBoxes()
{
    m_shown.reset();
    m_form.txtType->clear();
    m_form.txtLocation->clear();
    m_form.txtDesc->clear();
    m_form.txtNotes->clear();
    m_form.txtDetails->clear();
}

void BuildingDetails::showDetailsAreaForStreet()
{
    bool any = false;
    try {
        any = street::AnyDetails(m_street.StreetBuildings());
    } catch (const street::Failure &) {
        any = m_showsDetails; // a count box no street can have: the window stays as it is
    }
    if (any != m_showsDetails) {
        m_showsDetails = any;
        m_form.showDetailsArea(any);
    }
}

} // namespace ui
