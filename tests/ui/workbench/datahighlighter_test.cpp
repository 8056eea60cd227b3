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
    void theFormsOfADetailRowStandOut_data();
    void theFormsOfADetailRowStandOut();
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

void DataHighlighterTest::theFormsOfADetailRowStandOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("forms");
    QTest::newRow("plain") << QStringLiteral("A {[Names]} of {1d6} years, {Owner}'s")
                           << QStringList{"{[Names]}", "{1d6}", "{Owner}"};
    // Characters of two and four bytes before a form: its place counts UTF-16 units, not bytes.
    QTest::newRow("wide characters")
        << QStringLiteral("Caf\u00e9 \U0001F37A {1d6} na\u00efve {Owner}")
        << QStringList{"{1d6}", "{Owner}"};
    QTest::newRow("braces and a stray one")
        << QStringLiteral("{{x}} } {1d2}") << QStringList{"{{", "}}", "{1d2}"};
    // A row of any length costs a key the same colouring: forms past the first bytes keep the
    // text's colour.
    QTest::newRow("a very long row")
        << QStringLiteral("{1d6}") + QString(ui::DataHighlighter::kMostColouredBytes, u'x') +
               QStringLiteral("{1d8}")
        << QStringList{"{1d6}"};
}

void DataHighlighterTest::theFormsOfADetailRowStandOut()
{
    QFETCH(QString, text);
    QFETCH(QStringList, forms);
    const QString file = QStringLiteral("[Details]\nx\n1\nOwner,*,[Owner]\n[Owner]\n1d1\n1\n0,1,") +
                         text + QStringLiteral("\n[Names]\n1d1\n1\n0,1,Ada\n");
    const street::check::TextCheck check = street::check::CheckText(file.toStdString(), "town.dat");
    QTextDocument document(file);
    ui::DataHighlighter highlighter(&document);
    highlighter.setReading(check.lines);

    const QTextBlock row = document.findBlockByNumber(7);
    const QList<QTextLayout::FormatRange> ranges = row.layout()->formats();
    QStringList coloured; // the forms are bold, the numbers and the text not
    for (const QTextLayout::FormatRange &range : ranges)
        if (range.format.fontWeight() == QFont::Bold)
            coloured << row.text().mid(range.start, range.length);
    QCOMPARE(coloured, forms);
}

QTEST_MAIN(DataHighlighterTest)
#include "datahighlighter_test.moc"
