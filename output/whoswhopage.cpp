#include "whoswhopage.h"

#include "pageflow.h"
#include "pendingfile.h"
#include "printedlines.h"
#include "streetpdffile.h"
#include "whoswhotable.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <numeric>

namespace output {

namespace {

constexpr qreal kLargestPoints = 9;
constexpr qreal kPointStep = 0.5;
constexpr qreal kTitlePoints = 14;
constexpr int kMostLinesARow = 3;
const QColor kRuleColour(0xA0, 0xA0, 0xA0);

QFont TableFont(qreal points, bool bold)
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    // As in the street document: text copied from the PDF reads as printed, without ligatures.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

using Cells = std::vector<QString>;

Cells CellsOf(const std::vector<std::string> &texts)
{
    Cells cells;
    for (const std::string &text : texts)
        cells.push_back(QString::fromStdString(text));
    return cells;
}

// The least width at which every text wraps onto `lines` lines or fewer, found by halving.
int WidthForLines(const QStringList &texts, const QFont &font, QPaintDevice &device, int lines)
{
    const QFontMetrics metrics(font, &device);
    int high = 1;
    for (const QString &text : texts)
        high = std::max(high, metrics.horizontalAdvance(text) + metrics.averageCharWidth());
    int low = 1;
    const auto fits = [&](int width) {
        return std::ranges::all_of(texts, [&](const QString &text) {
            return PrintedLines(text.toStdString(), font, &device, width).size() <= lines;
        });
    };
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (fits(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return high;
}

// The width each column gets: the number and the location as wide as their widest cell, the
// others as wide as their cells need on `lines` lines when all fit, else the room shared out
// evenly, a column that needs less than its share giving the rest to the others.
std::vector<int> ColumnWidths(const Cells &header, const std::vector<Cells> &rows,
                              const QFont &body, const QFont &bold, QPaintDevice &device, int lines,
                              int room)
{
    std::vector<int> wanted;
    for (std::size_t column = 0; column < header.size(); ++column) {
        QStringList texts;
        for (const Cells &row : rows)
            texts.append(row[column]);
        wanted.push_back(std::max(WidthForLines({header[column]}, bold, device, 1),
                                  WidthForLines(texts, body, device, column < 2 ? 1 : lines)));
    }
    constexpr std::size_t kFixedColumns = 2;
    std::vector<int> widths = wanted;
    int left = room - wanted[0] - wanted[1];
    std::vector<std::size_t> unsettled(header.size() - kFixedColumns);
    std::iota(unsettled.begin(), unsettled.end(), kFixedColumns);
    for (bool settled = true; settled && !unsettled.empty();) {
        settled = false;
        const int share = std::max(left, 0) / static_cast<int>(unsettled.size());
        for (auto column = unsettled.begin(); column != unsettled.end();) {
            if (wanted[*column] <= share) {
                left -= wanted[*column];
                column = unsettled.erase(column);
                settled = true;
            } else {
                ++column;
            }
        }
    }
    for (const std::size_t column : unsettled)
        widths[column] = std::max(left, 0) / static_cast<int>(unsettled.size());
    return widths;
}

// The lines a cell shows: its text wrapped to the width, the last of at most `lines` lines ending
// in "…" when the text goes on.
QStringList CellLines(const QString &text, const QFont &font, QPaintDevice &device, int width,
                      int lines)
{
    QStringList wrapped = PrintedLines(text.toStdString(), font, &device, width);
    if (wrapped.size() <= lines)
        return wrapped;
    const QString rest = wrapped.mid(lines - 1).join(QLatin1Char(' '));
    wrapped = wrapped.mid(0, lines - 1);
    const QFontMetrics metrics(font, &device);
    wrapped.append(metrics.elidedText(rest, Qt::ElideRight, width));
    return wrapped;
}

// The text size and the lines a row may take: the largest size at which every row fits with two
// lines, else with one; the smallest size when none does.
struct TableLayout {
    qreal points = kSmallestWhosWhoPoints;
    int linesARow = 1;
};

TableLayout LayoutFor(QPaintDevice &device, int room, std::size_t rows)
{
    for (const int wantedLines : {2, 1}) {
        for (qreal points = kLargestPoints; points >= kSmallestWhosWhoPoints;
             points -= kPointStep) {
            const int spacing = QFontMetrics(TableFont(points, false), &device).lineSpacing();
            const int headerRow = QFontMetrics(TableFont(points, true), &device).lineSpacing();
            const int perRow =
                (room - headerRow) / static_cast<int>(std::max<std::size_t>(rows, 1));
            const int lines = std::min(perRow / spacing, kMostLinesARow);
            if (lines >= wantedLines)
                return {points, lines};
        }
    }
    return {};
}

void PaintTable(QPainter &painter, QPagedPaintDevice &device, const WhosWhoSheet &sheet)
{
    PageFlow flow(painter, device);
    const QRect page = flow.page();
    const QFont title = TableFont(kTitlePoints, true);
    const QFontMetrics titleMetrics(title, &device);
    painter.setFont(title);
    painter.drawText(page.left(), flow.top() + titleMetrics.ascent(),
                     QString::fromStdString(sheet.wardCaption));
    flow.advance(titleMetrics.lineSpacing() * 3 / 2);

    const Cells header = CellsOf(WhosWhoHeader(sheet.labels));
    std::vector<Cells> rows;
    for (std::size_t i = 0; i < sheet.records.size(); ++i)
        rows.push_back(
            CellsOf(WhosWhoRow(static_cast<int>(i) + 1, sheet.records[i], sheet.labels)));

    const TableLayout layout = LayoutFor(device, flow.roomLeft(), rows.size());
    const QFont body = TableFont(layout.points, false);
    const QFont bold = TableFont(layout.points, true);
    const QFontMetrics bodyMetrics(body, &device);
    const int gap = bodyMetrics.averageCharWidth();
    const int columnsRoom = page.width() - gap * static_cast<int>(header.size() - 1);
    const std::vector<int> widths =
        ColumnWidths(header, rows, body, bold, device, layout.linesARow, columnsRoom);

    const auto paintRow = [&](const Cells &cells, const QFont &font, int lines) {
        const QFontMetrics metrics(font, &device);
        painter.setFont(font);
        int left = page.left();
        int height = 1;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            const QStringList shown = CellLines(cells[column], font, device, widths[column], lines);
            for (int line = 0; line < shown.size(); ++line)
                painter.drawText(left, flow.top() + line * metrics.lineSpacing() + metrics.ascent(),
                                 shown[line]);
            height = std::max(height, static_cast<int>(shown.size()));
            left += widths[column] + gap;
        }
        flow.advance(height * metrics.lineSpacing());
        painter.setPen(kRuleColour);
        painter.drawLine(page.left(), flow.top(), page.right(), flow.top());
        painter.setPen(Qt::black);
    };
    paintRow(header, bold, 1);
    for (const Cells &row : rows)
        paintRow(row, body, layout.linesARow);
}

} // namespace

void PaintWhosWho(QPagedPaintDevice &device, const WhosWhoSheet &sheet)
{
    PaintOnPages(device, "who's who",
                 [&](QPainter &painter) { PaintTable(painter, device, sheet); });
}

std::string WhosWhoPdfBytes(const QString &path, const WhosWhoSheet &sheet, const QString &version,
                            const QPageLayout &layout)
{
    return PagedPdfBytes(path, QString::fromStdString(sheet.wardCaption), version, layout,
                         [&](QPagedPaintDevice &device) { PaintWhosWho(device, sheet); });
}

void WriteWhosWhoPdf(const QString &path, const WhosWhoSheet &sheet, const QString &version,
                     const QPageLayout &layout)
{
    SaveBytes(path, WhosWhoPdfBytes(path, sheet, version, layout));
}

} // namespace output
