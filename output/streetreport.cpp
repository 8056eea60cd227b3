#include "streetreport.h"

#include "pageflow.h"
#include "printedlines.h"
#include "street/failure.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>

namespace output {

namespace {

// Set explicitly so the report looks the same on every printer and in a PDF.
constexpr qreal kReportPointSize = 10;

// Paints the lines from the top of the first page, opening new pages as they fill.
void PaintLines(QPainter &painter, QPagedPaintDevice &device, const std::vector<std::string> &lines)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect page = painter.viewport();
    int top = page.top();
    for (const std::string &line : lines) {
        for (const QString &printed : PrintedLines(line, painter.font(), &device, page.width())) {
            // A blank line may run past the page's end; the next text then starts a new page.
            if (!printed.isEmpty()) {
                const bool pageFull = top + metrics.height() > page.y() + page.height();
                if (pageFull && top > page.top()) {
                    if (!device.newPage())
                        throw street::Failure(street::FailureKind::Platform,
                                              "the printer could not start a new page");
                    top = page.top();
                }
                painter.drawText(page.left(), top + metrics.ascent(), printed);
            }
            top += metrics.lineSpacing();
        }
    }
}

} // namespace

void PrintStreetReport(QPagedPaintDevice &device, const std::vector<std::string> &lines)
{
    PaintOnPages(device, "report", [&](QPainter &painter) {
        QFont font = QGuiApplication::font();
        font.setPointSizeF(kReportPointSize);
        // Unshaped, as the street document: a report printed to PDF copies "Office", not a
        // ligature glyph.
        font.setStyleStrategy(QFont::PreferNoShaping);
        painter.setFont(font);
        PaintLines(painter, device, lines);
    });
}

} // namespace output
