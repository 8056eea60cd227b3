#include "streetdocument.h"

#include "numberedmap.h"
#include "pageflow.h"
#include "printedlines.h"
#include "street/detailtext.h"
#include "street/failure.h"
#include "street/locationcell.h"
#include "streetreportlines.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace output {

namespace {

// The body matches the printed report; the title and headings stand out from it.
constexpr qreal kBodyPointSize = 10;
constexpr qreal kTitlePointSize = 16;

struct Fonts {
    QFont body;
    QFont heading;
    QFont title;
};

Fonts DocumentFonts()
{
    Fonts fonts{QGuiApplication::font(), {}, {}};
    fonts.body.setPointSizeF(kBodyPointSize);
    // Shaping would join "ffi" or "fi" into one ligature glyph, and text copied from the PDF would
    // then read "O\uFB03ce"; Latin text reads the same without it.
    fonts.body.setStyleStrategy(QFont::PreferNoShaping);
    fonts.heading = fonts.body;
    fonts.heading.setBold(true);
    fonts.title = fonts.heading;
    fonts.title.setPointSizeF(kTitlePointSize);
    return fonts;
}

// The letters a location code gives a cell's column and row.
QString ColumnLetter(int column)
{
    return QString::fromStdString(street::LocationCode(column, 0).substr(0, 1));
}

QString RowLetter(int row)
{
    return QString::fromStdString(street::LocationCode(0, row).substr(1, 1));
}

struct PrintedLine {
    QString text;
    const QFont *font;
    QString lead{}; // painted before the text, in leadFont: a detail's label
    const QFont *leadFont = nullptr;
};

class DocumentPainter {
public:
    DocumentPainter(QPainter &painter, QPagedPaintDevice &device)
        : m_painter(painter), m_device(device), m_flow(painter, device)
    {
    }

    // The lines of one text in the font, wrapped to the page's width.
    std::vector<PrintedLine> linesOf(const std::string &text, const QFont &font) const
    {
        std::vector<PrintedLine> lines;
        for (const QString &line : PrintedLines(text, font, &m_device, m_flow.page().width()))
            lines.push_back({line, &font});
        return lines;
    }

    // A detail's lines: its label in bold, then its text. Wrapped in bold throughout, which is
    // never narrower, so that no line runs past the page.
    std::vector<PrintedLine> detailLinesOf(const street::BuildingDetail &detail, const Fonts &fonts)
    {
        if (detail.label.empty())
            return linesOf(detail.text, fonts.body);
        const QString label = QString::fromStdString(detail.label) + QLatin1Char(':');
        std::vector<PrintedLine> lines;
        for (const QString &line : PrintedLines(street::DetailLineText(detail), fonts.heading,
                                                &m_device, m_flow.page().width()))
            lines.push_back({line, &fonts.body});
        if (lines.front().text.startsWith(label)) {
            lines.front().lead = label;
            lines.front().leadFont = &fonts.heading;
            lines.front().text.remove(0, label.size());
        } else {
            lines.front().font = &fonts.heading; // a label longer than a line
        }
        return lines;
    }

    int heightOf(const std::vector<PrintedLine> &lines) const
    {
        int height = 0;
        for (const PrintedLine &line : lines)
            height += QFontMetrics(*line.font, &m_device).lineSpacing();
        return height;
    }

    // Each line on its own: a page break may come before any line that holds text.
    void paintLines(const std::vector<PrintedLine> &lines)
    {
        for (const PrintedLine &line : lines) {
            const QFontMetrics metrics(*line.font, &m_device);
            if (!line.text.isEmpty() || !line.lead.isEmpty()) {
                m_flow.makeRoomFor(metrics.height());
                int left = m_flow.page().left();
                if (line.leadFont != nullptr) {
                    m_painter.setFont(*line.leadFont);
                    m_painter.drawText(left, m_flow.top() + metrics.ascent(), line.lead);
                    left += QFontMetrics(*line.leadFont, &m_device).horizontalAdvance(line.lead);
                }
                m_painter.setFont(*line.font);
                m_painter.drawText(left, m_flow.top() + metrics.ascent(), line.text);
            }
            m_flow.advance(metrics.lineSpacing());
        }
    }

    // The lines together on one page when they fit on one at all; trailing blanks may overhang.
    void paintBlock(const std::vector<PrintedLine> &lines)
    {
        auto lastText = std::find_if(lines.rbegin(), lines.rend(),
                                     [](const PrintedLine &line) { return !line.text.isEmpty(); });
        const std::vector<PrintedLine> shown(lines.begin(), lastText.base());
        m_flow.makeRoomFor(heightOf(shown));
        paintLines(lines);
    }

    // The numbered map with the column letters above it and the row letters on its left, so a
    // location such as "DC" is found without counting cells.
    void paintMap(const StreetDocument &document, const QFont &letterFont)
    {
        // A PDF would otherwise hold the map as JPEG, blurring its pixels and numbers.
        m_painter.setRenderHint(QPainter::LosslessImageRendering);
        const QFontMetrics metrics(letterFont, &m_device);
        const QSize letters(RowLetterWidth(metrics), metrics.lineSpacing());
        const int gutter = letters.width() + metrics.averageCharWidth();
        const QRect page = m_flow.page();
        const QSize room(page.width() - gutter, m_flow.roomLeft() - letters.height());
        const int factor = WholeScaleToFit(document.map.size(), room);
        const QImage map = PrintedMapImage(document.map, document.records, std::max(factor, 1),
                                           m_device.logicalDpiY());
        // A page smaller than the picture itself: shrink it to fit rather than cut it off.
        const QSize shown = factor > 0 ? map.size() : map.size().scaled(room, Qt::KeepAspectRatio);
        const QRect mapRect(QPoint(page.left() + gutter + (room.width() - shown.width()) / 2,
                                   m_flow.top() + letters.height()),
                            shown);
        m_painter.drawImage(mapRect, map);
        const qreal cellSize = qreal(shown.width()) / document.map.width() * street::kCellSize;
        m_painter.setFont(letterFont);
        paintGridLetters(mapRect, cellSize, letters, gutter);
        m_flow.advance(mapRect.bottom() + 1 - m_flow.top());
    }

private:
    static int RowLetterWidth(const QFontMetrics &metrics)
    {
        int width = 0;
        for (int row = 0; row < street::kMapRows; ++row)
            width = std::max(width, metrics.horizontalAdvance(RowLetter(row)));
        return width;
    }

    // Each column's letter centred in the band `letters` high above it, each row's right-aligned
    // in the band `letters` wide at the left of the `gutter` before the map.
    void paintGridLetters(const QRect &map, qreal cellSize, QSize letters, int gutter)
    {
        for (int column = 0; column < street::kMapColumns; ++column)
            m_painter.drawText(QRectF(map.left() + column * cellSize, map.top() - letters.height(),
                                      cellSize, letters.height()),
                               Qt::AlignCenter, ColumnLetter(column));
        for (int row = 0; row < street::kMapRows; ++row)
            m_painter.drawText(
                QRectF(map.left() - gutter, map.top() + row * cellSize, letters.width(), cellSize),
                Qt::AlignRight | Qt::AlignVCenter, RowLetter(row));
    }

    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    PageFlow m_flow;
};

void PaintPages(QPainter &painter, QPagedPaintDevice &device, const StreetDocument &document)
{
    const Fonts fonts = DocumentFonts();
    DocumentPainter pages(painter, device);
    const std::vector<PrintedLine> gap = pages.linesOf("", fonts.body);

    pages.paintLines(pages.linesOf(document.wardCaption, fonts.title));
    pages.paintLines(gap);
    pages.paintMap(document, fonts.heading);
    pages.paintLines(gap);

    for (std::size_t i = 0; i < document.records.size(); ++i)
        pages.paintLines(
            pages.linesOf(KeyLine(static_cast<int>(i) + 1, document.records[i]), fonts.body));
    pages.paintLines(gap);

    for (std::size_t i = 0; i < document.records.size(); ++i) {
        std::vector<PrintedLine> block =
            pages.linesOf(BlockHeading(static_cast<int>(i) + 1), fonts.heading);
        const street::BuildingRecord &record = document.records[i];
        const auto add = [&block](const std::vector<PrintedLine> &printed) {
            block.insert(block.end(), printed.begin(), printed.end());
        };
        const std::vector<std::string> lines = ShopLines(record);
        for (std::size_t line = 0; line < lines.size() - record.Details.size(); ++line)
            add(pages.linesOf(lines[line], fonts.body));
        if (!record.Details.empty())
            add(pages.linesOf("Details", fonts.heading));
        for (const street::BuildingDetail &detail : record.Details)
            add(pages.detailLinesOf(detail, fonts));
        block.push_back(gap.front());
        pages.paintBlock(block);
    }
}

} // namespace

std::string KeyLine(int number, const street::BuildingRecord &record)
{
    std::string line = std::to_string(number) + "  " + record.Type;
    if (street::CellOfLocation(record.Location))
        line += "  " + record.Location;
    return line;
}

std::string BlockHeading(int number)
{
    return "Building " + std::to_string(number);
}

int WholeScaleToFit(QSize picture, QSize room)
{
    if (picture.isEmpty())
        return 0;
    return std::min(room.width() / picture.width(), room.height() / picture.height());
}

void PaintStreetDocument(QPagedPaintDevice &device, const StreetDocument &document)
{
    PaintOnPages(device, "document",
                 [&](QPainter &painter) { PaintPages(painter, device, document); });
}

} // namespace output
