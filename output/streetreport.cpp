#include "streetreport.h"

#include "street/failure.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <QTextLayout>

namespace {

// Set explicitly so the report looks the same on every printer and in a PDF.
constexpr qreal kReportPointSize = 10;

std::string Joined(std::string_view label, std::string_view text)
{
    std::string line(label);
    line += text;
    return line;
}

// The printed lines of one report line: a new line at each line break (CR LF, CR or LF), and
// each part wrapped to width at word boundaries, or inside a word wider than the page on its own.
QStringList PrintedLines(const std::string &line, const QFont &font, QPaintDevice *device,
                         qreal width)
{
    QString text = QString::fromStdString(line);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    QStringList printed;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            printed.append(QString());
            continue;
        }
        QTextLayout layout(paragraph, font, device);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine part = layout.createLine(); part.isValid(); part = layout.createLine()) {
            part.setLineWidth(width);
            printed.append(paragraph.mid(part.textStart(), part.textLength()));
        }
        layout.endLayout();
    }
    return printed;
}

} // namespace

std::vector<std::string> StreetReportLines(std::string_view version, std::string_view wardCaption,
                                           std::span<const street::BuildingRecord> records)
{
    std::vector<std::string> lines{Joined("Karvo Orvane Version: ", version), "",
                                   Joined("Ward: ", wardCaption), ""};
    for (const street::BuildingRecord &record : records) {
        lines.push_back(Joined("Shop Type: ", record.Type));
        lines.push_back(Joined("Shop Location: ", record.Location));
        lines.push_back(Joined("Shop Description: ", record.Description));
        lines.push_back(Joined("Shop Notes: ", record.Notes));
        lines.emplace_back();
    }
    return lines;
}

namespace {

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
    QPainter painter;
    if (!painter.begin(&device))
        throw street::Failure(street::FailureKind::Platform, "the printer could not be started");
    QFont font = QGuiApplication::font();
    font.setPointSizeF(kReportPointSize);
    painter.setFont(font);

    try {
        PaintLines(painter, device, lines);
    } catch (const street::Failure &) {
        // A report stopped part-way is abandoned rather than left pending with the printer.
        if (auto *printer = dynamic_cast<QPrinter *>(&device))
            printer->abort();
        throw;
    }
    if (!painter.end())
        throw street::Failure(street::FailureKind::Platform,
                              "the printer could not finish the report");
}
