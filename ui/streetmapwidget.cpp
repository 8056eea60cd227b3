/*
 * Draws the map picture inside a framed widget and turns mouse and key input into signals about
 * map cells. The building list and the screen-reader text come from callbacks set by the owner and
 * are asked for again at each paint, key and focus move, so the widget holds no copy of the
 * street. Pointer input runs as press, then movement past the drag distance, then release, and the
 * release emits either a click or a drag from the press cell to the release cell. The keyboard
 * moves a focus cell, which is drawn only once a key or a keyboard focus reason has reached the
 * map; a mouse press hides it again.
 */
#include "streetmapwidget.h"

#include "map/mapimage.h"
#include "street/model.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// A kept building's mark in the top right corner of its cell: a red dot in a white ring with a
// dark edge, so it stands out on light, dark and red icons alike.
void PaintKeptMark(QPainter &painter, const QRect &cell)
{
    // An 11 by 11 circle whose right side sits 1.5 pixels inside the cell's last pixel column and
    // whose top sits 2.5 pixels below the cell's top.
    const QRectF badge(cell.right() - 12.5, cell.top() + 2.5, 11, 11);
    // Saving and restoring matters: without the restore, the drag and focus rectangles that
    // paintEvent draws afterwards would be filled with the red brush.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(badge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xC0, 0x20, 0x20));
    // Shrinking by 3 on every side leaves a 5 by 5 red dot inside the ring.
    painter.drawEllipse(badge.adjusted(3, 3, -3, -3));
    painter.restore();
}

} // namespace

// The map image is held by reference, so it must outlive the widget. Mouse tracking makes
// mouseMoved fire with no button held. The opaque-paint attribute stops Qt from clearing the
// background before each paint.
StreetMapWidget::StreetMapWidget(const MapImage &map, QWidget *parent) : QFrame(parent), m_map(map)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // This name lasts only until the first focus move, when the describer's text replaces it.
    setAccessibleName(QStringLiteral("Street map"));
    setAccessibleDescription(QStringLiteral(
        "Arrow keys move over the map, Page Up and Page Down from building to building, Enter "
        "writes the notes of the building, the Menu key opens its menu."));
}

void StreetMapWidget::setBuildingCells(std::function<std::vector<BuildingCell>()> cells)
{
    m_cells = std::move(cells);
}

void StreetMapWidget::setCellDescriber(std::function<QString(int, int)> describe)
{
    m_describe = std::move(describe);
}

std::vector<StreetMapWidget::BuildingCell> StreetMapWidget::buildingCells() const
{
    // With no callback set, the list is empty, so painting and the Home, End and Page keys still
    // work before the owner provides buildings.
    return m_cells ? m_cells() : std::vector<BuildingCell>{};
}

// Cells are counted from the contents rectangle, which lies inside the frame. With a 1-pixel frame
// and cell size s, cell (2, 3) is the s by s square whose top-left corner is at (1 + 2s, 1 + 3s).
QRect StreetMapWidget::cellRect(QPoint cell) const
{
    return QRect(contentsRect().topLeft() + cell * street::kCellSize,
                 QSize(street::kCellSize, street::kCellSize));
}

// Paints in layers: the picture, then the kept marks, then the drag outline, then the focus
// outline.
void StreetMapWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), m_map.image());
    // Marks of the screen only: the map picture itself stays the plain icons.
    for (const BuildingCell &building : buildingCells())
        if (building.kept)
            PaintKeptMark(painter, cellRect({building.column, building.row}));
    // Inset by one pixel, so the 2-pixel pen stays inside the cell.
    if (m_dragOver) {
        painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
        painter.drawRect(cellRect(*m_dragOver).adjusted(1, 1, -1, -1));
    }
    // The focus outline needs both the focus and a keyboard move; focusOutEvent repaints so the
    // outline disappears.
    if (hasFocus() && m_showFocusCell) {
        painter.setPen(QPen(Qt::yellow, 2));
        painter.drawRect(cellRect(m_focusCell).adjusted(1, 1, -1, -1));
    }
    // The frame's own painting opens a painter of its own on this widget, so this one is ended
    // first. The border is then drawn over the picture.
    painter.end();
    QFrame::paintEvent(event);
}

// Subtracts the frame's offset. With a 1-pixel frame, widget point (10, 10) becomes map point (9,
// 9), and points on the frame come out negative.
QPointF StreetMapWidget::mapPosition(const QPointF &widgetPosition) const
{
    return widgetPosition - QPointF(contentsRect().topLeft());
}

std::optional<QPoint> StreetMapWidget::cellAt(const QPointF &widgetPosition) const
{
    const QPointF at = mapPosition(widgetPosition);
    // Flooring, unlike a plain cast, maps -0.5 to -1 instead of 0. A point on the left or top
    // frame therefore fails the range check instead of being taken as cell 0.
    const int column = static_cast<int>(std::floor(at.x() / street::kCellSize));
    const int row = static_cast<int>(std::floor(at.y() / street::kCellSize));
    if (column < 0 || column >= street::kMapColumns || row < 0 || row >= street::kMapRows)
        return std::nullopt;
    return QPoint(column, row);
}

void StreetMapWidget::mouseMoveEvent(QMouseEvent *event)
{
    // A drag begins only while the left button is pressed, once the pointer has moved the platform
    // drag distance (as a Manhattan length) from the press point. Every later move updates the
    // hovered cell, which is empty off the map.
    if (m_pressed && !m_dragging &&
        (event->position() - m_pressAt).manhattanLength() >= QApplication::startDragDistance())
        m_dragging = true;
    if (m_dragging) {
        m_dragOver = cellAt(event->position());
        update();
    }
    // Emitted for every move, dragging or not, in map pixels, which can be negative or beyond the
    // picture.
    emit mouseMoved(mapPosition(event->position()));
}

void StreetMapWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_showFocusCell) {
        m_showFocusCell = false;
        update();
    }
    // A press of any other button clears the pending left press, so the release that follows emits
    // nothing.
    m_pressed = event->button() == Qt::LeftButton;
    m_pressAt = event->position();
    m_dragging = false;
}

void StreetMapWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // All pointer state is cleared before the signals go out, so handlers find the widget idle.
    const bool left = m_pressed && event->button() == Qt::LeftButton;
    const bool dragged = left && m_dragging;
    m_pressed = false;
    m_dragging = false;
    m_dragOver.reset();
    if (dragged) {
        // The repaint removes the dashed outline of the last hovered cell.
        update();
        // Both ends are worked out from the stored press point and the release point; either end
        // is empty when it lies off the map.
        emit cellDragged(cellAt(m_pressAt), cellAt(event->position()));
    } else if (left) {
        emit clicked();
    }
}

// Qt delivers press, release, double-click and release, so the first pair has already emitted
// clicked by the time this runs.
void StreetMapWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressed = false; // the release that ends a double-click is not a click
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

// Looks up the first building on the focus cell and steps along the list, clamped to its ends.
// With 5 buildings and the focus on index 4, a step of 1 gives clamp(5, 0, 4) = 4 and stays put.
// When the focus cell holds no building, a forward step goes to the first building and a backward
// step to the last. An empty list gives nothing.
std::optional<QPoint> StreetMapWidget::neighbourBuilding(int step) const
{
    const std::vector<BuildingCell> cells = buildingCells();
    if (cells.empty())
        return std::nullopt;
    const auto here = std::find_if(cells.begin(), cells.end(), [this](const BuildingCell &cell) {
        return QPoint(cell.column, cell.row) == m_focusCell;
    });
    int index = 0;
    if (here == cells.end())
        index = step > 0 ? 0 : static_cast<int>(cells.size()) - 1;
    else
        index = std::clamp(static_cast<int>(here - cells.begin()) + step, 0,
                           static_cast<int>(cells.size()) - 1);
    return QPoint(cells[index].column, cells[index].row);
}

void StreetMapWidget::moveFocusCell(QPoint cell)
{
    // Clamping keeps arrow keys at an edge on the edge: Left at column 0 gives -1, clamped back to
    // 0. The cell is still signalled and announced again.
    m_focusCell = QPoint(std::clamp(cell.x(), 0, street::kMapColumns - 1),
                         std::clamp(cell.y(), 0, street::kMapRows - 1));
    m_showFocusCell = true;
    update();
    emit cellFocused(m_focusCell.x(), m_focusCell.y());
    // A screen reader hears the cell the focus moved to.
    if (m_describe)
        setAccessibleName(m_describe(m_focusCell.x(), m_focusCell.y()));
    if (QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void StreetMapWidget::keyPressEvent(QKeyEvent *event)
{
    // The building list is fetched once per key; only Home and End use it directly.
    const std::vector<BuildingCell> cells = buildingCells();
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    switch (event->key()) {
    case Qt::Key_Left:
        moveFocusCell(m_focusCell + QPoint(-1, 0));
        break;
    case Qt::Key_Right:
        moveFocusCell(m_focusCell + QPoint(1, 0));
        break;
    case Qt::Key_Up:
        moveFocusCell(m_focusCell + QPoint(0, -1));
        break;
    case Qt::Key_Down:
        moveFocusCell(m_focusCell + QPoint(0, 1));
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        // Without buildings the focus cell stays, and is said again.
        if (cells.empty()) {
            moveFocusCell(m_focusCell);
        } else {
            // Home takes the first building in street order and End the last, whatever the focus
            // cell is.
            const BuildingCell &end = event->key() == Qt::Key_Home ? cells.front() : cells.back();
            moveFocusCell({end.column, end.row});
        }
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        moveFocusCell(
            neighbourBuilding(event->key() == Qt::Key_PageDown ? 1 : -1).value_or(m_focusCell));
        break;
    case Qt::Key_Return:
    // Key_Enter is the keypad Enter and Key_Return the main one; both behave alike.
    case Qt::Key_Enter:
        if (shift)
            emit doubleClicked();
        else
            emit clicked();
        break;
    case Qt::Key_Space:
        emit clicked();
        break;
    case Qt::Key_Menu:
        // The menu is placed at the focus cell's centre, converted to screen coordinates.
        emit menuRequested(m_focusCell, mapToGlobal(cellRect(m_focusCell).center()));
        break;
    case Qt::Key_F10:
        if (!shift)
            return QFrame::keyPressEvent(event);
        emit menuRequested(m_focusCell, mapToGlobal(cellRect(m_focusCell).center()));
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
}

void StreetMapWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // A mouse request uses the cell under the pointer, and a request over the frame emits nothing.
    // Any other reason uses the focus cell's centre.
    if (event->reason() == QContextMenuEvent::Mouse) {
        if (const std::optional<QPoint> cell = cellAt(event->pos()))
            emit menuRequested(*cell, event->globalPos());
    } else {
        emit menuRequested(m_focusCell, mapToGlobal(cellRect(m_focusCell).center()));
    }
    // The event is accepted even when nothing was emitted, so it does not travel on to the parent.
    event->accept();
}

void StreetMapWidget::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    // Only the keyboard's ways to the map move the building details to the focus cell: a click
    // means the cell clicked, as it always did, and a closed menu or window leaves the building
    // details alone.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    // OtherFocusReason is also the reason that setFocus() uses when none is given.
    case Qt::OtherFocusReason:
        moveFocusCell(m_focusCell);
        break;
    default:
        break;
    }
}

void StreetMapWidget::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    // Repaints so that the focus outline, which is drawn only with the focus, goes away.
    update();
}

} // namespace ui
