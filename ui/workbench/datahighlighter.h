#pragma once

#include "check/textcheck.h"

#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <map>

namespace ui {

class Utf16Offsets;

// Colours a data file's text as the reader reads it: headers, dice and count lines, the numbers
// and the texts of rows, the "{…}" forms of detail tables, and in grey the lines no reader takes.
// What each line is comes from the latest check; until the first, only the headers a load and a
// generation search for stand out.
class DataHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit DataHighlighter(QTextDocument *document);

    // The bytes at the start of a detail row whose "{…}" forms stand out: a key typed in a row of
    // any length then costs the same colouring.
    static constexpr std::size_t kMostColouredBytes = 10'000;

    // What each 1-based line was read as, replacing the reading before.
    void setReading(std::map<int, street::check::LineReading> lines);

protected:
    void highlightBlock(const QString &text) override;

private:
    void highlightForms(const QByteArray &utf8, Utf16Offsets &offsets);

    bool m_checked = false;
    std::map<int, street::check::LineReading> m_lines;
    QTextCharFormat m_header;
    QTextCharFormat m_dice;
    QTextCharFormat m_count;
    QTextCharFormat m_numbers;
    QTextCharFormat m_text;
    QTextCharFormat m_form;
    QTextCharFormat m_unread;
};

} // namespace ui
