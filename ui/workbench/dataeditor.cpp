/*
 * Draws the data text in a fixed-width font with two margin widgets set beside its viewport. The
 * left one paints line numbers and the finding marks, and the right one paints each row's odds.
 * Room for both is kept with viewport margins. Their widths are worked out again when the line
 * count changes and on resize. updateRequest scrolls or repaints both in step with the text, and a
 * tooltip over the left margin or over the text shows the mark message of the line under the
 * pointer.
 */
#include "dataeditor.h"

#include <QFontDatabase>
#include <QHelpEvent>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>
#include <algorithm>

namespace ui {

namespace {

// Diameter in pixels of a finding's dot.
constexpr int kMarkSize = 8;
// Pixels between the margin's parts and its edges.
constexpr int kGap = 4;

} // namespace

class DataEditor::Margin : public QWidget {
public:
    Margin(DataEditor &editor, bool odds) : QWidget(&editor), m_editor(editor), m_odds(odds)
    {
        setAccessibleName(odds ? QStringLiteral("Odds of each row")
                               : QStringLiteral("Line numbers and findings"));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        m_editor.paintLines(*this, event->rect(), m_odds);
    }
    bool event(QEvent *event) override
    {
        // Only the line-number margin handles tooltips; marginEvent returns false for every other
        // event, so that event still reaches QWidget::event.
        return (!m_odds && m_editor.marginEvent(event)) || QWidget::event(event);
    }

private:
    DataEditor &m_editor;
    bool m_odds;
};

DataEditor::DataEditor(QWidget *parent) : QPlainTextEdit(parent)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setAccessibleName(QStringLiteral("Data file text"));
    m_margin = new Margin(*this, false);
    m_oddsColumn = new Margin(*this, true);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &DataEditor::placeMargins);
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
        for (QWidget *margin : {m_margin, m_oddsColumn}) {
            // A non-zero dy means the text scrolled, so the margins move by the same pixels;
            // otherwise only the band of the text that changed is repainted.
            if (dy)
                margin->scroll(0, dy);
            else
                margin->update(0, rect.y(), margin->width(), rect.height());
        }
    });
    // Gives the margins their geometry before any resize or line count change comes.
    placeMargins();
}

QColor DataEditor::errorColour()
{
    return {0xC6, 0x28, 0x28};
}

QColor DataEditor::warningColour()
{
    return {0xE0, 0x8A, 0x00};
}

void DataEditor::setMarks(std::map<int, Mark> marks)
{
    m_marks = std::move(marks);
    m_margin->update();
}

void DataEditor::setOdds(std::map<int, Odds> odds)
{
    m_odds = std::move(odds);
    m_oddsColumn->update();
}

int DataEditor::cursorLine() const
{
    return textCursor().blockNumber() + 1;
}

void DataEditor::goToLine(int line)
{
    // Out-of-range lines are pulled in: 0 goes to the first line, and 50 in a 30-line text goes to
    // block 29, the last.
    const QTextBlock block =
        document()->findBlockByNumber(std::clamp(line, 1, document()->blockCount()) - 1);
    QTextCursor cursor(block);
    setTextCursor(cursor);
    centerCursor();
    setFocus(Qt::OtherFocusReason);
}

int DataEditor::marginWidth() const
{
    // The digits of the line count: 100 lines gives 3. The max keeps one digit for an empty text.
    const int digits = QString::number(std::max(1, blockCount())).size();
    // Left to right: gap, dot, gap, digits, gap.
    return kGap + kMarkSize + kGap + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits +
           kGap;
}

int DataEditor::oddsWidth() const
{
    // Sized to one sample text at a fixed width; odds texts are drawn into this width.
    return kGap + fontMetrics().horizontalAdvance(QStringLiteral("no row 100.00%")) + kGap;
}

void DataEditor::placeMargins()
{
    // Reserves the room first, so viewport()->geometry() below already has its final place.
    setViewportMargins(marginWidth(), 0, oddsWidth(), 0);
    // Beside the viewport, not the scroll bar: the margins it leaves are theirs.
    const QRect text = viewport()->geometry();
    m_margin->setGeometry(text.left() - marginWidth(), text.top(), marginWidth(), text.height());
    // QRect::right() is inclusive, so +1 starts just past the text.
    m_oddsColumn->setGeometry(text.right() + 1, text.top(), oddsWidth(), text.height());
}

void DataEditor::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    placeMargins();
}

void DataEditor::paintLines(QWidget &margin, const QRect &area, bool odds)
{
    QPainter painter(&margin);
    painter.fillRect(area, palette().color(QPalette::AlternateBase));
    painter.setFont(font());
    painter.setRenderHint(QPainter::Antialiasing);
    const int lineHeight = fontMetrics().height();
    const QPointF offset = contentOffset();
    // Starts at the first visible block and stops once a block's top falls below the area to
    // paint.
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const int top = qRound(blockBoundingGeometry(block).translated(offset).top());
        if (top > area.bottom())
            break;
        const int line = block.blockNumber() + 1;
        // Right-aligned text ends kGap short of the margin's edge.
        const QRect box(0, top, margin.width() - kGap, lineHeight);
        if (odds) {
            if (const auto found = m_odds.find(line); found != m_odds.end()) {
                painter.setPen(found->second.fault ? errorColour()
                                                   : palette().color(QPalette::PlaceholderText));
                painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, found->second.text);
            }
            // The odds column draws no numbers or dots.
            continue;
        }
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::number(line));
        if (const auto mark = m_marks.find(line); mark != m_marks.end()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(mark->second.error ? errorColour() : warningColour());
            // Centred in the line: with a 16-pixel line and an 8-pixel dot, it starts 4 below the
            // line's top.
            painter.drawEllipse(kGap, top + (lineHeight - kMarkSize) / 2, kMarkSize, kMarkSize);
        }
    }
}

int DataEditor::lineAt(int y) const
{
    QTextBlock block = firstVisibleBlock();
    const QPointF offset = contentOffset();
    while (block.isValid()) {
        const QRectF box = blockBoundingGeometry(block).translated(offset);
        if (y < box.bottom())
            return y >= box.top() ? block.blockNumber() + 1 : 0;
        block = block.next();
    }
    return 0;
}

void DataEditor::showMarkTip(int line, const QPoint &globalAt)
{
    if (const auto mark = m_marks.find(line); mark != m_marks.end())
        QToolTip::showText(globalAt, mark->second.message, this);
    else
        QToolTip::hideText();
}

bool DataEditor::marginEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    const auto *help = static_cast<QHelpEvent *>(event);
    // Event positions are in the margin's own coordinates, which share their y with the viewport
    // because both have the same top.
    showMarkTip(lineAt(help->pos().y()), help->globalPos());
    return true;
}

bool DataEditor::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // Returning true keeps the base class from handling this tooltip, so only the mark message
        // shows.
        showMarkTip(lineAt(help->pos().y()), help->globalPos());
        return true;
    }
    return QPlainTextEdit::viewportEvent(event);
}

} // namespace ui
