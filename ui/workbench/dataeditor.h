#pragma once

#include <QPlainTextEdit>
#include <map>

namespace ui {

// The text of a data file being written: line numbers in a margin on the left, where a line with
// a finding has a mark (red for an error, amber for a warning) whose message shows on hover, as
// it does over the line's text; and beside each row, on the right, the chance that a roll finds
// it. Monospace, never wrapped.
class DataEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    struct Mark {
        bool error = false;
        QString message; // every finding of the line, one a line
    };
    struct Odds {
        QString text;       // "12.50%", "never", "no row 4.17%"
        bool fault = false; // shown in the error colour: a row no roll reaches, rolls no row covers
    };

    explicit DataEditor(QWidget *parent = nullptr);

    // By 1-based line, each replacing those shown before.
    void setMarks(std::map<int, Mark> marks);
    void setOdds(std::map<int, Odds> odds);
    const std::map<int, Mark> &marks() const { return m_marks; }
    const std::map<int, Odds> &odds() const { return m_odds; }

    // 1-based line of the cursor.
    int cursorLine() const;
    // Puts the cursor at the start of `line` (1-based, kept within the text) and shows it.
    void goToLine(int line);

    static QColor errorColour();
    static QColor warningColour();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    class Margin;
    friend class Margin;

    int marginWidth() const;
    int oddsWidth() const;
    void placeMargins();
    // Paints the line numbers and marks, or the odds, of the lines in `area` of the margin.
    void paintLines(QWidget &margin, const QRect &area, bool odds);
    bool marginEvent(QEvent *event);
    // The 1-based line at `y` of the viewport, or 0 below the text.
    int lineAt(int y) const;
    void showMarkTip(int line, const QPoint &globalAt);

    QWidget *m_margin = nullptr;
    QWidget *m_oddsColumn = nullptr;
    std::map<int, Mark> m_marks;
    std::map<int, Odds> m_odds;
};

} // namespace ui
