#include "output/streetreport.h"
#include "output/streetreportlines.h"
#include "tests/support/pdftext.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

using street::BuildingRecord;

namespace {

BuildingRecord Building(std::string type, std::string location, std::string description,
                        std::string notes = {})
{
    return {std::move(location), std::move(type), std::move(description), std::move(notes)};
}

std::vector<std::string> WorkedExampleLines()
{
    const BuildingRecord inn = Building("Inn", "DC", "Large Clean");
    return output::StreetReportLines("2.0.1", "Dock Ward", {&inn, 1});
}

QStringList ToQt(const std::vector<std::string> &lines)
{
    QStringList converted;
    for (const std::string &line : lines)
        converted.append(QString::fromStdString(line));
    return converted;
}

QStringList WithoutBlanks(QStringList lines)
{
    lines.removeAll(QString());
    for (QString &line : lines)
        line = line.trimmed();
    return lines;
}

} // namespace

class StreetReportTest : public QObject {
    Q_OBJECT

private slots:
    void linesFollowTheReportLayout();
    void printsOneLinePerLineWithBlanks();
    void detailsFollowTheNotesOneLineEach();
    void longReportRunsOverPagesInOrder();
    void notesTooLongOrBrokenPrintOnSeveralLines_data();
    void notesTooLongOrBrokenPrintOnSeveralLines();

private:
    QString printToPdf(const std::vector<std::string> &lines);

    QTemporaryDir m_folder;
    int m_printed = 0;
};

QString StreetReportTest::printToPdf(const std::vector<std::string> &lines)
{
    const QString pdf = m_folder.filePath(QStringLiteral("report%1.pdf").arg(++m_printed));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    output::PrintStreetReport(printer, lines);
    return pdf;
}

void StreetReportTest::linesFollowTheReportLayout()
{
    const BuildingRecord records[] = {Building("Inn", "DC", "Large Clean"), BuildingRecord{}};
    QCOMPARE(ToQt(output::StreetReportLines("10.12.345", "Dock, \"Old\" Ward", records)),
             QStringList({"Karvo Orvane Version: 10.12.345", "", "Ward: Dock, \"Old\" Ward", "",
                          "Shop Type: Inn", "Shop Location: DC", "Shop Description: Large Clean",
                          "Shop Notes: ", "", "Shop Type: ", "Shop Location: ",
                          "Shop Description: ", "Shop Notes: ", ""}));
    QCOMPARE(ToQt(output::StreetReportLines("2.0.1", "Dock Ward", {})),
             QStringList({"Karvo Orvane Version: 2.0.1", "", "Ward: Dock Ward", ""}));
}

void StreetReportTest::printsOneLinePerLineWithBlanks()
{
    const QString pdf = printToPdf(WorkedExampleLines());

    QCOMPARE(PdfInfo(pdf, "Pages").toInt(), 1);
    QCOMPARE(PdfLines(pdf), QStringList({"Karvo Orvane Version: 2.0.1", "", "Ward: Dock Ward", "",
                                         "Shop Type: Inn", "Shop Location: DC",
                                         "Shop Description: Large Clean", "Shop Notes:"}));
}

// A building without details keeps its four lines, beside one that has them.
void StreetReportTest::detailsFollowTheNotesOneLineEach()
{
    BuildingRecord inn = Building("Inn", "DC", "Large Clean", "Sells rope");
    inn.Details = {{"Owner", "Mira Vey"}, {"On the menu", "Eel pie, 3 cp"}};
    const BuildingRecord records[] = {inn, Building("Shop", "KF", "Small Dirty")};
    const std::vector<std::string> lines = output::StreetReportLines("2.0.1", "Dock Ward", records);

    QCOMPARE(ToQt(lines).mid(4),
             QStringList({"Shop Type: Inn", "Shop Location: DC", "Shop Description: Large Clean",
                          "Shop Notes: Sells rope", "Owner: Mira Vey", "On the menu: Eel pie, 3 cp",
                          "", "Shop Type: Shop", "Shop Location: KF",
                          "Shop Description: Small Dirty", "Shop Notes: ", ""}));
    QCOMPARE(WithoutBlanks(PdfLines(printToPdf(lines))), WithoutBlanks(ToQt(lines)));
}

void StreetReportTest::longReportRunsOverPagesInOrder()
{
    std::vector<BuildingRecord> records;
    for (int i = 0; i < 40; ++i) {
        const std::string n = std::to_string(i);
        records.push_back(Building("Type " + n, "L" + n, "Description " + n, "Notes " + n));
    }
    const std::vector<std::string> lines = output::StreetReportLines("2.0.1", "Dock Ward", records);

    const QString pdf = printToPdf(lines);

    QVERIFY2(PdfInfo(pdf, "Pages").toInt() > 1,
             qPrintable(QString::number(PdfInfo(pdf, "Pages").toInt())));
    QCOMPARE(WithoutBlanks(PdfLines(pdf)), WithoutBlanks(ToQt(lines)));
}

void StreetReportTest::notesTooLongOrBrokenPrintOnSeveralLines_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<bool>("wrapsAtBlanks");

    QStringList words;
    for (int i = 0; i < 60; ++i)
        words.append(QStringLiteral("goods%1").arg(i));
    QTest::newRow("words wider than the page") << words.join(' ') << true;
    QTest::newRow("one word wider than the page") << QString(40, 'w') + words.join("") << false;
    QTest::newRow("line break") << QStringLiteral("Sells rope\nBuys nets") << true;
    QTest::newRow("CR LF line break") << QStringLiteral("Sells rope\r\nBuys nets") << true;
}

// The notes must come out on more than one line with nothing lost and, where the text has blanks,
// no word cut in two.
void StreetReportTest::notesTooLongOrBrokenPrintOnSeveralLines()
{
    QFETCH(QString, notes);
    QFETCH(bool, wrapsAtBlanks);
    const BuildingRecord shop = Building("Shop", "KF", "Small Dirty", notes.toStdString());

    const QStringList printed =
        PdfLines(printToPdf(output::StreetReportLines("2.0.1", "Dock Ward", {&shop, 1})));

    const qsizetype first = printed.indexOf(QRegularExpression(QStringLiteral("Shop Notes:.*")));
    QVERIFY2(first >= 0, qPrintable(printed.join('\n')));
    QStringList noteLines = printed.mid(first);
    QVERIFY2(noteLines.size() > 1, qPrintable(noteLines.join('\n')));
    noteLines.first().remove(QStringLiteral("Shop Notes:"));
    for (QString &line : noteLines)
        line = line.trimmed();

    const QString expected = notes.simplified();
    if (wrapsAtBlanks)
        QCOMPARE(noteLines.join(' '), expected);
    else
        QCOMPARE(noteLines.join(""), expected);
}

QTEST_MAIN(StreetReportTest)
#include "streetreport_test.moc"
