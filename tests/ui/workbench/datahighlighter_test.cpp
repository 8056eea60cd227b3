// The colours of a row: its Low and High apart from its texts, split where the row reader splits
// its items, not at every comma.

#include "check/textcheck.h"
#include "ui/workbench/datahighlighter.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Rows written every way the reader takes them: a quoted text holding a comma, blanks around the
// numbers, a row whose Low stands on a line of its own, and the five items of a [Function] row.
const char kRows[] = "[Goods]\n"
                     "1d5\n"
                     "4\n"
                     "0,1,\"Rope, tarred\"\n"
                     " 2 , 2 ,Tar\n"
                     "3\n"
                     "3,\"Pitch, hot\"\n"
                     "4,5,\"Oakum\"\n"
                     "[Function]\n"
                     "1d1\n"
                     "1\n"
                     "0,1,\"Inn\",\"Shop, Cooper\",\"Temple of Rain\"\n";

// The line's text cut where its colour changes, the pieces joined by "|".
QString Pieces(const QTextBlock &block)
{
    QStringList pieces;
    for (const QTextLayout::FormatRange &range : block.layout()->formats())
        pieces << block.text().mid(range.start, range.length);
    return pieces.join(u'|');
}

} // namespace

class DataHighlighterTest : public QObject {
    Q_OBJECT
private slots:
    void aRowsNumbersAreColouredApartFromItsTexts_data();
    void aRowsNumbersAreColouredApartFromItsTexts();
};

void DataHighlighterTest::aRowsNumbersAreColouredApartFromItsTexts_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("pieces");
    QTest::newRow("quoted text with a comma") << 4 << QStringLiteral("0,1,|\"Rope, tarred\"");
    QTest::newRow("blanks around the numbers") << 5 << QStringLiteral(" 2 , 2 ,|Tar");
    QTest::newRow("Low on a line of its own") << 6 << QStringLiteral("3");
    QTest::newRow("High on the next line") << 7 << QStringLiteral("3,|\"Pitch, hot\"");
    QTest::newRow("five items") << 12
                                << QStringLiteral(
                                       "0,1,|\"Inn\",\"Shop, Cooper\",\"Temple of Rain\"");
}

void DataHighlighterTest::aRowsNumbersAreColouredApartFromItsTexts()
{
    QFETCH(int, line);
    QFETCH(QString, pieces);
    const street::check::TextCheck check = street::check::CheckText(kRows, "town.dat");
    QTextDocument document(QString::fromUtf8(kRows));
    ui::DataHighlighter highlighter(&document);
    highlighter.setReading(check.lines);

    const QTextBlock block = document.findBlockByNumber(line - 1);
    QCOMPARE(Pieces(block), pieces);
    // The first piece is the row's numbers, coloured as the numbers of a well-formed row are.
    const QTextBlock wellFormed = document.findBlockByNumber(3);
    QCOMPARE(block.layout()->formats().first().format,
             wellFormed.layout()->formats().first().format);
}

QTEST_MAIN(DataHighlighterTest)
#include "datahighlighter_test.moc"
