#include "datahighlighter.h"

#include "street/detailforms.h"
#include "street/sections.h"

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

// The length in UTF-16 units of the first `bytes` bytes of `utf8`.
int Utf16Length(const QByteArray &utf8, std::size_t bytes)
{
    return static_cast<int>(QString::fromUtf8(utf8.left(static_cast<qsizetype>(bytes))).size());
}

} // namespace

DataHighlighter::DataHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document), m_header(Format({0x1A, 0x4F, 0x9C}, true)),
      m_dice(Format({0x7B, 0x1F, 0xA2}, true)), m_count(Format({0x7B, 0x1F, 0xA2})),
      m_numbers(Format({0x00, 0x79, 0x6B})), m_text(Format({0x20, 0x20, 0x20})),
      m_form(Format({0xB3, 0x4A, 0x00}, true)), m_unread(Format({0x80, 0x80, 0x80}, false, true))
{
}

void DataHighlighter::setReading(std::map<int, street::check::LineReading> lines)
{
    m_lines = std::move(lines);
    m_checked = true;
    rehighlight();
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
        const int numbers =
            std::min(length, Utf16Length(text.toUtf8(), reading->second.numbersEnd));
        setFormat(0, numbers, m_numbers);
        setFormat(numbers, length - numbers, m_text);
        if (reading->second.role == LineRole::DetailRow)
            highlightForms(text);
        return;
    }
    }
}

void DataHighlighter::highlightForms(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    for (const street::DetailForm &form : street::DetailForms(
             std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())))) {
        if (form.kind == street::DetailFormKind::Stray)
            continue;
        const int start = Utf16Length(utf8, form.offset);
        setFormat(start, Utf16Length(utf8, form.offset + form.length) - start, m_form);
    }
}

} // namespace ui
