#include "datahighlighter.h"

#include "street/detailforms.h"
#include "street/sections.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace ui {

namespace {

using street::check::LineRole;

QTextCharFormat Format(QColor colour, bool bold = false, bool italic = false)
{
    QTextCharFormat format;
    format.setForeground(colour);
    if (bold)
        format.setFontWeight(QFont::Bold);
    format.setFontItalic(italic);
    return format;
}

} // namespace

// Turns byte offsets of a line's UTF-8 into offsets of its UTF-16, walking forward only: offsets
// asked in rising order cost one pass over the line in all, however many forms it holds.
class Utf16Offsets {
public:
    explicit Utf16Offsets(const QByteArray &utf8) : m_utf8(utf8) {}

    int at(std::size_t bytes)
    {
        if (bytes < m_bytes) { // asked out of order: start again
            m_bytes = 0;
            m_units = 0;
        }
        const auto end = std::min(bytes, static_cast<std::size_t>(m_utf8.size()));
        for (; m_bytes < end; ++m_bytes) {
            const auto byte = static_cast<unsigned char>(m_utf8[static_cast<qsizetype>(m_bytes)]);
            // A lead byte starts a character: one unit, two for a four-byte one.
            if ((byte & 0xC0u) != 0x80u)
                m_units += byte >= 0xF0u ? 2 : 1;
        }
        return m_units;
    }

private:
    const QByteArray &m_utf8;
    std::size_t m_bytes = 0;
    int m_units = 0;
};

DataHighlighter::DataHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document), m_header(Format({0x1A, 0x4F, 0x9C}, true)),
      m_dice(Format({0x7B, 0x1F, 0xA2}, true)), m_count(Format({0x7B, 0x1F, 0xA2})),
      m_numbers(Format({0x00, 0x79, 0x6B})), m_text(Format({0x20, 0x20, 0x20})),
      m_form(Format({0xB3, 0x4A, 0x00}, true)), m_unread(Format({0x80, 0x80, 0x80}, false, true))
{
}

void DataHighlighter::setReading(std::map<int, street::check::LineReading> lines)
{
    if (!m_checked) {
        m_lines = std::move(lines);
        m_checked = true;
        return rehighlight();
    }
    // Only the lines read otherwise than before: a check after each pause in typing must not
    // colour a long file, or a long line, all over again.
    std::vector<int> changed;
    const auto same = [](const street::check::LineReading &a, const street::check::LineReading &b) {
        return a.role == b.role && a.numbersEnd == b.numbersEnd;
    };
    for (const auto &[line, reading] : lines) {
        const auto before = m_lines.find(line);
        if (before == m_lines.end() || !same(before->second, reading))
            changed.push_back(line);
    }
    for (const auto &[line, reading] : m_lines)
        if (!lines.contains(line))
            changed.push_back(line);
    m_lines = std::move(lines);
    for (const int line : changed)
        if (const QTextBlock block = document()->findBlockByNumber(line - 1); block.isValid())
            rehighlightBlock(block);
}

void DataHighlighter::highlightBlock(const QString &text)
{
    if (text.isEmpty())
        return;
    const int line = currentBlock().blockNumber() + 1;
    const auto reading = m_lines.find(line);
    if (reading == m_lines.end()) {
        if (!m_checked && street::IsReadHeader(text.toStdString()))
            setFormat(0, static_cast<int>(text.size()), m_header);
        else if (m_checked)
            setFormat(0, static_cast<int>(text.size()), m_unread);
        return;
    }
    const int length = static_cast<int>(text.size());
    switch (reading->second.role) {
    case LineRole::Header:
        setFormat(0, length, m_header);
        return;
    case LineRole::DiceLine:
        setFormat(0, length, m_dice);
        return;
    case LineRole::CountLine:
        setFormat(0, length, m_count);
        return;
    case LineRole::Skipped:
        setFormat(0, length, m_unread);
        return;
    case LineRole::Text:
        setFormat(0, length, m_text);
        return;
    case LineRole::Row:
    case LineRole::DetailRow: {
        const QByteArray utf8 = text.toUtf8();
        Utf16Offsets offsets(utf8);
        const int numbers = std::min(length, offsets.at(reading->second.numbersEnd));
        setFormat(0, numbers, m_numbers);
        setFormat(numbers, length - numbers, m_text);
        if (reading->second.role == LineRole::DetailRow)
            highlightForms(utf8, offsets);
        return;
    }
    }
}

void DataHighlighter::highlightForms(const QByteArray &utf8, Utf16Offsets &offsets)
{
    // Each form coloured is a piece of its own for the line's layout to shape on every key:
    // past the first kMostColouredBytes of a line, its forms keep the text's colour.
    const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    std::size_t at = 0;
    while (const std::optional<street::DetailForm> form = street::NextDetailForm(text, at)) {
        if (form->offset >= kMostColouredBytes)
            return;
        at = form->offset + form->length;
        if (form->kind == street::DetailFormKind::Stray)
            continue;
        const int start = offsets.at(form->offset);
        setFormat(start, offsets.at(at) - start, m_form);
    }
}

} // namespace ui
