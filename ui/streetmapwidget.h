#pragma once

#include <QFrame>
#include <functional>
#include <optional>
#include <vector>

class MapImage;

namespace ui {

// The map surface: shows the retained map picture inside a one-pixel flat border and passes the
// pointer and the keys on in map terms. On the screen only, it marks kept buildings and, while it
// has the focus, the focus cell. It decides nothing itself.
class StreetMapWidget : public QFrame {
    Q_OBJECT
public:
    // A building of the street on its cell, in the street's order.
    struct BuildingCell {
        int column;
        int row;
        bool kept;
    };

    StreetMapWidget(const MapImage &map, QWidget *parent = nullptr);

    // Where the street's buildings stand, asked afresh at every paint and every key.
    void setBuildingCells(std::function<std::vector<BuildingCell>()> cells);
    // Names what the focus cell shows, for screen readers: asked afresh at every move.
    void setCellDescriber(std::function<QString(int column, int row)> describe);
    QPoint focusCell() const { return m_focusCell; }

signals:
    // Position in pixels of the map picture, from its top left corner.
    void mouseMoved(QPointF position);
    // The first press of a double-click arrives as a click, the second only as the double-click.
    // Enter and Space on the focus cell click, Shift+Enter double-clicks.
    void clicked();
    void doubleClicked();
    // The keyboard moved the focus cell, or the map got the focus.
    void cellFocused(int column, int row);
    // A drag with the left button, from the cell it started on to the one it ended on: none when
    // it started or ended off the map, the same one when it came back.
    void cellDragged(std::optional<QPoint> from, std::optional<QPoint> to);
    // The right button, the Menu key or Shift+F10 asked for the menu of a cell, at `globalPos`.
    void menuRequested(QPoint cell, QPoint globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QPointF mapPosition(const QPointF &widgetPosition) const;
    std::optional<QPoint> cellAt(const QPointF &widgetPosition) const;
    QRect cellRect(QPoint cell) const;
    void moveFocusCell(QPoint cell);
    // The building `step` places after (or before) the focus cell's in the street's order.
    std::optional<QPoint> neighbourBuilding(int step) const;
    std::vector<BuildingCell> buildingCells() const;

    const MapImage &m_map;
    std::function<std::vector<BuildingCell>()> m_cells;
    std::function<QString(int, int)> m_describe;
    bool m_pressed = false;
    QPointF m_pressAt;
    bool m_dragging = false;
    std::optional<QPoint> m_dragOver;
    QPoint m_focusCell{0, 0};
    bool m_showFocusCell = false; // only once the keyboard reached the map
};

} // namespace ui
