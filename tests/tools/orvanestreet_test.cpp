#include "output/foundryexport.h"
#include "output/foundryrolltables.h"
#include "output/scaledmap.h"
#include "output/uvttmap.h"
#include "street/random.h"
#include "street/streetnumbers.h"
#include "tests/support/readfile.h"
#include "tests/support/windowfixture.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <random>

namespace {

// The small town with tables of its own: two wards, tables with small dice so every kind of
// building comes up, and texts with a comma, quotes, a backslash and a non-ASCII letter.
const QByteArray kToolTown = "Tool test town\r\n"
                             "[WardNames]\r\n"
                             "not read\r\n"
                             "2\r\n"
                             "Quay\r\n"
                             "Hill\r\n" +
                             kSmallTownMap +
                             "[Ward0]\r\n"
                             "1d2\r\n"
                             "2\r\n"
                             "0,1,B\r\n"
                             "2,2,C\r\n"
                             "[Ward1]\r\n"
                             "1d2\r\n"
                             "2\r\n"
                             "0,1,D\r\n"
                             "2,2,C\r\n"
                             "[CLASS B]\r\n"
                             "1d2\r\n"
                             "2\r\n"
                             "0,1,Low\r\n"
                             "2,2,Crooked\r\n"
                             "[CLASS C]\r\n"
                             "1d1\r\n"
                             "1\r\n"
                             "0,1,\"Middling, plain\"\r\n"
                             "[CLASS D]\r\n"
                             "1d1\r\n"
                             "1\r\n"
                             "0,1,Grand\r\n"
                             "[Function]\r\n"
                             "1d4\r\n"
                             "4\r\n"
                             "0,1,Inn,Shop \"Best\" Goods,Temple of Rain\r\n"
                             "2,2,Warehouse,Residence,Dwelling\r\n"
                             "3,3,Shop\\Stall,Office,Archmage's Tower\r\n"
                             "4,4,Temple,Apartments,Inn\r\n"
                             "[Condition]\r\n"
                             "1d2\r\n"
                             "2\r\n"
                             "0,1,Clean\r\n"
                             "2,2,\"Run down, smells of caf\xc3\xa9\"\r\n"
                             "[Goods]\r\n"
                             "1d1\r\n"
                             "1\r\n"
                             "0,1,Rope\r\n"
                             "[Contents]\r\n"
                             "1d2\r\n"
                             "2\r\n"
                             "0,1,Grain\r\n"
                             "2,2,Salt\r\n"
                             "[Temple]\r\n"
                             "1d1\r\n"
                             "1\r\n"
                             "0,1,Rain Mother\r\n";

struct ToolResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QStringList errorLines() const
    {
        return QString::fromUtf8(err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

// Runs the program (the built one unless told) with no display at all.
ToolResult RunTool(const QStringList &arguments,
                   const QString &program = QStringLiteral(ORVANE_STREET),
                   const QProcessEnvironment &extra = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(extra);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ToolResult result;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QByteArray Replaced(QByteArray data, const QByteArray &from, const QByteArray &to)
{
    return data.replace(from, to);
}

QStringList MessageTexts(const platform::FakeMessageBoxes &messages)
{
    QStringList texts;
    for (const auto &shown : messages.shown())
        texts << shown.text;
    return texts;
}

// Makes a street of `ward` in the window the way a user does: the count typed, then the ward's
// option clicked (or Generate, for the ward already chosen). Gives the street's number, which
// makes it again.
std::uint32_t GenerateInWindow(WindowFixture &fixture, int ward, const QString &count)
{
    fixture.form().txtShops->setText(count);
    if (fixture.form().optWard[ward]->isChecked())
        QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
    else
        QTest::mouseClick(fixture.form().optWard[ward], Qt::LeftButton);
    return fixture.window->streetNumber().value_or(0);
}

QString WriteFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Runs a poppler program and gives its standard output; empty when it fails.
QByteArray RunPoppler(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// Every page of a PDF as pdftocairo draws it at the PDF's own resolution.
QList<QImage> RenderedPages(const QString &pdf, const QString &prefix)
{
    RunPoppler(QStringLiteral("pdftocairo"),
               {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf, prefix});
    QList<QImage> pages;
    const QFileInfo start(prefix);
    for (const QString &name :
         QDir(start.path()).entryList({start.fileName() + "-*.png"}, QDir::Files, QDir::Name))
        pages << QImage(start.dir().filePath(name)).convertToFormat(QImage::Format_RGB32);
    return pages;
}

QList<QJsonObject> JsonLines(const QByteArray &out)
{
    QList<QJsonObject> objects;
    for (const QByteArray &line : out.split('\n')) {
        if (!line.isEmpty())
            objects << QJsonDocument::fromJson(line).object();
    }
    return objects;
}

// The tool's --odds of a data file that holds `bytes`.
ToolResult OddsOf(const QByteArray &bytes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("odds.dat"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    file.close();
    return RunTool({QStringLiteral("--odds"), QStringLiteral("--data"), path});
}

} // namespace

class OrvaneStreetTest : public QObject {
    Q_OBJECT
private slots:
    void sameSeedGivesTheSameOutput_data();
    void sameSeedGivesTheSameOutput();
    void defaultDataFileIsTheBundledOne();
    void bundledStreetCarriesItsDetailsEverywhere();
    void streetIsTheWindowsStreet_data();
    void streetIsTheWindowsStreet();
    void clockSeedIsReportedAndRepeats();
    void errorReportsAreTheWindows_data();
    void errorReportsAreTheWindows();
    void checkListsFindingsAndSetsTheExitStatus();
    void oddsMatchHandWorkedValues();
    void oddsIncludeTheTablesDetailsDrawFrom();
    void tableFromPrintsASectionWithTheBooksOdds();
    void tableFromNamesTheLinesItCannotRead();
    void tableFromWarnsOfMissingRollsAndQuotesNoRawByte();
    void rollCountsFollowTheDice_data();
    void rollCountsFollowTheDice();
    void badRollIsReported();
    void wardByNameIsThatWard_data();
    void wardByNameIsThatWard();
    void unknownWardListsTheFilesWards_data();
    void unknownWardListsTheFilesWards();
    void wardBeyondTheNamesListsTheFilesWards_data();
    void wardBeyondTheNamesListsTheFilesWards();
    void usageErrorsExitWithTwo_data();
    void usageErrorsExitWithTwo();
    void tabletopDrawingNamesBothOutputs();
    void outputFileIsReplacedInOneStep();
    void listReadBackIsTheSavedStreet_data();
    void listReadBackIsTheSavedStreet();
    void badListIsReported_data();
    void badListIsReported();
    void unknownCaptionKeepsTheGivenWard();
    void pdfAndMarkdownAreTheWindowsExports();
    void foundryFilesAreTheOutputFunctions();
    void mapScaleEnlargesThePicturePixelForPixel();
    void uvttIsTheWindowsStreetsMap();
    void severalOutputsAreWrittenAllOrNone_data();
    void severalOutputsAreWrittenAllOrNone();
    void onlyPicturesLoadQtGui_data();
    void onlyPicturesLoadQtGui();
    void manyStreetsAreEachMadeAgainAlone();
    void rerollAndKeepAreTheWindows_data();
    void rerollAndKeepAreTheWindows();
    void addedBuildingIsTheWindows();
    void addThatIsRefusedWritesNothing_data();
    void addThatIsRefusedWritesNothing();
    void whosWhoIsOnePageOfEveryOwnerAsTheWindowWritesIt();
};

void OrvaneStreetTest::sameSeedGivesTheSameOutput_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("text") << "text";
    QTest::newRow("csv") << "csv";
    QTest::newRow("json") << "json";
}

void OrvaneStreetTest::sameSeedGivesTheSameOutput()
{
    QFETCH(QString, format);
    const QStringList arguments{QStringLiteral("--seed"),   QStringLiteral("1234"),
                                QStringLiteral("--ward"),   QStringLiteral("3"),
                                QStringLiteral("--format"), format};
    const ToolResult first = RunTool(arguments);
    const ToolResult second = RunTool(arguments);
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.err, QByteArray());
    QVERIFY(!first.out.isEmpty());
    QCOMPARE(second.out, first.out);

    QStringList otherSeed = arguments;
    otherSeed[1] = QStringLiteral("4321");
    QVERIFY(RunTool(otherSeed).out != first.out);

    // The street goes out as it is made; a standard output that takes none of it is a failure.
    QProcess full;
    full.setStandardOutputFile(QStringLiteral("/dev/full"));
    full.start(QStringLiteral(ORVANE_STREET), arguments);
    QVERIFY(full.waitForFinished(120000));
    QCOMPARE(full.exitCode(), 1);
    QCOMPARE(full.readAllStandardError(),
             QByteArray("orvane-street: cannot write to standard output\n"));
}

void OrvaneStreetTest::defaultDataFileIsTheBundledOne()
{
    const QStringList arguments{QStringLiteral("--seed"), QStringLiteral("99"),
                                QStringLiteral("--format"), QStringLiteral("csv")};
    const ToolResult bundled = RunTool(arguments);
    QCOMPARE(bundled.exitCode, 0);
    QCOMPARE(RunTool(arguments +
                     QStringList{QStringLiteral("--data"), QStringLiteral(ORVANE_BUNDLED_DATA)})
                 .out,
             bundled.out);
}

// Every building of the bundled file has details: the JSON lists them, the text gives one
// "Label: text" line each after the notes, and the list keeps them in a fifth field that --from
// reads back to the same bytes and the same JSON.
void OrvaneStreetTest::bundledStreetCarriesItsDetailsEverywhere()
{
    QTemporaryDir folder;
    const QString list = folder.filePath(QStringLiteral("street.csv"));
    const QStringList made{QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("--count"),
                           QStringLiteral("12")};
    const auto json = [](const QStringList &street) {
        const ToolResult result =
            RunTool(street + QStringList{QStringLiteral("--format"), QStringLiteral("json")});
        QJsonParseError error{};
        const QJsonDocument read = QJsonDocument::fromJson(result.out, &error);
        return error.error == QJsonParseError::NoError && result.exitCode == 0
                   ? read.object().value(QStringLiteral("buildings")).toArray()
                   : QJsonArray();
    };
    const QJsonArray buildings = json(made);
    QCOMPARE(buildings.size(), 12);

    QStringList expectedText;
    for (const QJsonValue building : buildings) {
        const QJsonObject record = building.toObject();
        for (const auto &[heading, key] : {std::pair{"Type", "type"},
                                           {"Location", "location"},
                                           {"Description", "description"},
                                           {"Notes", "notes"}})
            expectedText << QStringLiteral("Shop %1: %2")
                                .arg(QLatin1String(heading),
                                     record.value(QLatin1String(key)).toString());
        const QJsonArray details = record.value(QStringLiteral("details")).toArray();
        QVERIFY2(!details.isEmpty(), qPrintable(record.value(QStringLiteral("type")).toString()));
        for (const QJsonValue detail : details) {
            const QString label = detail[QStringLiteral("label")].toString();
            const QString text = detail[QStringLiteral("text")].toString();
            QVERIFY(!label.isEmpty() && !text.isEmpty());
            expectedText << label + QStringLiteral(": ") + text;
        }
        expectedText << QString();
    }
    const ToolResult text = RunTool(made);
    QCOMPARE(text.exitCode, 0);
    // After the heading lines; the last line end leaves an empty part.
    QCOMPARE(QString::fromUtf8(text.out).split(QLatin1Char('\n')).mid(4),
             expectedText + QStringList{QString()});

    const ToolResult saved =
        RunTool(made + QStringList{QStringLiteral("--format"), QStringLiteral("csv"),
                                   QStringLiteral("--output"), list});
    QCOMPARE(saved.exitCode, 0);
    const QJsonValue firstDetail = buildings[0][QStringLiteral("details")][0];
    QVERIFY(ReadFile(list).contains(QStringLiteral(",\"%1: %2")
                                        .arg(firstDetail[QStringLiteral("label")].toString(),
                                             firstDetail[QStringLiteral("text")].toString())
                                        .toUtf8()));
    const QStringList read{QStringLiteral("--from"), list};
    const ToolResult csv =
        RunTool(read + QStringList{QStringLiteral("--format"), QStringLiteral("csv")});
    QCOMPARE(csv.err, QByteArray());
    QCOMPARE(csv.out, ReadFile(list));
    QCOMPARE(json(read), buildings);
}

void OrvaneStreetTest::streetIsTheWindowsStreet_data()
{
    QTest::addColumn<int>("ward");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("buildings");
    QTest::newRow("ward 0, seven") << 0 << "7" << 7;
    QTest::newRow("ward 1, three") << 1 << "3" << 3;
    QTest::newRow("above 30 becomes 30") << 0 << "45" << 30;
    QTest::newRow("a half rounds to even") << 1 << "2.5" << 3;
    QTest::newRow("no number") << 1 << "abc" << 0;
    QTest::newRow("negative") << 0 << "-3" << 0;
}

// The same seed, data file, ward and count give the window's street: the csv is the bytes Save
// writes, the map picture is the window's, and the json holds the window's records and map.
void OrvaneStreetTest::streetIsTheWindowsStreet()
{
    QFETCH(int, ward);
    QFETCH(QString, count);
    QFETCH(int, buildings);
    WindowFixture fixture(kToolTown);
    fixture.start();
    const std::uint32_t seed = GenerateInWindow(fixture, ward, count);
    const QString saved = fixture.programFolder() + QStringLiteral("/street.csv");
    fixture.files.queuePath(saved);
    QTest::mouseClick(fixture.form().cmdSaveList, Qt::LeftButton);
    QCOMPARE(MessageTexts(fixture.messages), QStringList());

    const QString data = fixture.programFolder() + QStringLiteral("/city.dat");
    const QString png = fixture.programFolder() + QStringLiteral("/map.png");
    const QStringList street{QStringLiteral("--data"),  data,
                             QStringLiteral("--seed"),  QString::number(seed),
                             QStringLiteral("--ward"),  QString::number(ward),
                             QStringLiteral("--count"), count};
    const ToolResult csv =
        RunTool(street + QStringList{QStringLiteral("--format"), QStringLiteral("csv"),
                                     QStringLiteral("--map"), png});
    QCOMPARE(csv.exitCode, 0);
    QCOMPARE(csv.err, QByteArray());
    QCOMPARE(csv.out, ReadFile(saved));
    QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32), fixture.window->mapImage().image());

    const ToolResult json =
        RunTool(street + QStringList{QStringLiteral("--format"), QStringLiteral("json")});
    QCOMPARE(json.exitCode, 0);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(json.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.value(QStringLiteral("ward")).toString(), fixture.form().optWard[ward]->text());
    QCOMPARE(object.value(QStringLiteral("wardIndex")).toInt(), ward);
    QCOMPARE(object.value(QStringLiteral("seed")).toInteger(), qint64(seed));
    QCOMPARE(object.value(QStringLiteral("reports")).toArray(), QJsonArray());
    // A data file without details keeps the JSON it gave before there were any.
    QVERIFY(!json.out.contains("\"details\""));

    if (buildings == 30) {
        // A street this long draws every text: quotes and backslashes escaped, UTF-8 kept.
        QVERIFY(json.out.contains(R"("Shop \"Best\" Goods")"));
        QVERIFY(json.out.contains(R"("Shop\\Stall")"));
        QVERIFY(json.out.contains("caf\xc3\xa9\""));
    }

    const QJsonArray records = object.value(QStringLiteral("buildings")).toArray();
    QCOMPARE(records.size(), buildings);
    for (int index = 0; index < buildings; ++index) {
        const QJsonObject record = records[index].toObject();
        const street::BuildingRecord &expected = fixture.street().buildings()[index];
        QCOMPARE(record.value(QStringLiteral("index")).toInt(), index);
        QCOMPARE(record.value(QStringLiteral("number")).toInt(), index + 1);
        QCOMPARE(record.value(QStringLiteral("location")).toString().toStdString(),
                 expected.Location);
        QCOMPARE(record.value(QStringLiteral("type")).toString().toStdString(), expected.Type);
        QCOMPARE(record.value(QStringLiteral("description")).toString().toStdString(),
                 expected.Description);
        QCOMPARE(record.value(QStringLiteral("notes")).toString().toStdString(), expected.Notes);
    }

    const QJsonArray map = object.value(QStringLiteral("map")).toArray();
    QCOMPARE(map.size(), street::kMapRows);
    for (int row = 0; row < street::kMapRows; ++row) {
        QString expected;
        for (int column = 0; column < street::kMapColumns; ++column)
            expected += QLatin1Char(char('A' + fixture.street().mapCells()[column][row]));
        QCOMPARE(map[row].toString(), expected);
    }
}

void OrvaneStreetTest::clockSeedIsReportedAndRepeats()
{
    QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("town.dat"));
    QFile file(data);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kToolTown);
    file.close();

    const QStringList arguments{QStringLiteral("--data"), data, QStringLiteral("--format"),
                                QStringLiteral("json")};
    const ToolResult clocked = RunTool(arguments);
    QCOMPARE(clocked.exitCode, 0);
    const QJsonObject object = QJsonDocument::fromJson(clocked.out).object();
    QVERIFY(object.contains(QStringLiteral("seed")));
    const qint64 seed = object.value(QStringLiteral("seed")).toInteger(-1);
    QVERIFY(seed >= 0 && seed <= 0xFFFFFFFFll);

    const ToolResult repeated =
        RunTool(arguments + QStringList{QStringLiteral("--seed"), QString::number(seed)});
    QCOMPARE(repeated.out, clocked.out);
}

void OrvaneStreetTest::errorReportsAreTheWindows_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("loadFails");
    QTest::newRow("file cannot be opened") << QByteArray() << true;
    QTest::newRow("seventh ward name")
        << Replaced(kToolTown, "2\r\nQuay\r\nHill\r\n", "7\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\n")
        << true;
    QTest::newRow("no condition") << Replaced(kToolTown, "[Condition]", "[Conditions]") << false;
    QTest::newRow("ward table falls short")
        << Replaced(kToolTown, "[Ward0]\r\n1d2\r\n", "[Ward0]\r\n1d6\r\n") << false;
    QTest::newRow("bad map letter")
        << Replaced(kToolTown, "KJKKNKKKJKKKKKKKJK", "KJKKNKKKJKKKKKKKJZ") << false;
    QTest::newRow("no temple") << Replaced(kToolTown, "[Temple]", "[Temples]") << false;
}

// Every report the window shows for a broken file reaches standard error, in the same words and
// order, and the exit status says so.
void OrvaneStreetTest::errorReportsAreTheWindows()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, loadFails);
    WindowFixture fixture(data, 7);
    const QString path = fixture.programFolder() + QStringLiteral("/city.dat");
    if (data.isEmpty())
        QFile::remove(path);
    fixture.start();
    // A load that fails raises no generation, so start-up's street is the tool's. Otherwise the
    // tool's street is one of the window's later ones: some faults (a temple's notes) show only
    // in some streets, so streets are made until one shows its fault.
    std::uint32_t seed = fixture.window->streetNumber().value_or(0);
    for (int tries = 0;
         !loadFails && tries < 20 && (tries == 0 || fixture.messages.shown().isEmpty()); ++tries) {
        fixture.messages.clear();
        seed = GenerateInWindow(fixture, 0, QStringLiteral("7"));
    }
    const QStringList shown = MessageTexts(fixture.messages);
    QVERIFY(!shown.isEmpty());

    const ToolResult result =
        RunTool({QStringLiteral("--data"), path, QStringLiteral("--seed"), QString::number(seed)});
    QCOMPARE(result.errorLines(), shown);
    QCOMPARE(result.exitCode, 1);
}

void OrvaneStreetTest::checkListsFindingsAndSetsTheExitStatus()
{
    QTemporaryDir folder;
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    };
    const QString sound = write(QStringLiteral("sound.dat"), kToolTown);
    const QString broken = write(QStringLiteral("broken.dat"),
                                 Replaced(kToolTown, "KJKKNKKKJKKKKKKKJK", "KJKKNKKKJK"));
    const QString repeated =
        write(QStringLiteral("repeated.dat"), kToolTown + "[Goods]\r\n1d1\r\n1\r\n0,1,Tar\r\n");

    const ToolResult good = RunTool({QStringLiteral("--check"), QStringLiteral("--data"), sound});
    QCOMPARE(good.exitCode, 0);
    QCOMPARE(good.out, QByteArray());

    const ToolResult bad = RunTool({QStringLiteral("--check"), QStringLiteral("--data"), broken});
    QCOMPARE(bad.exitCode, 1);
    QCOMPARE(bad.out, (broken + QStringLiteral(":15: error: map row 8 of 9 has 10 letters, not "
                                               "18: the blanks that fill it up are not map "
                                               "letters\n"))
                          .toUtf8());

    const ToolResult warned =
        RunTool({QStringLiteral("--check"), QStringLiteral("--data"), repeated});
    QCOMPARE(warned.exitCode, 0);
    QVERIFY(warned.out.startsWith(
        (repeated + QStringLiteral(":65: warning: a second \"[Goods]\" section")).toUtf8()));

    const ToolResult details =
        RunTool({QStringLiteral("--check"), QStringLiteral("--data"),
                 write(QStringLiteral("details.dat"),
                       kToolTown + "[Details]\r\nnot read\r\n1\r\nOwner,*,[Owner]\r\n")});
    QCOMPARE(details.exitCode, 1);
    QVERIFY(details.out.endsWith(":68: error: no \"[Owner]\" section for the detail \"Owner\" "
                                 "(line 68): its draw reports an error and gives an empty text\n"));

    // A mistyped header is named where it stands, by the check and by the draw that misses it.
    const QString mistyped =
        write(QStringLiteral("mistyped.dat"), Replaced(kToolTown, "[Condition]", "[Conditon]"));
    const ToolResult named =
        RunTool({QStringLiteral("--check"), QStringLiteral("--data"), mistyped});
    QCOMPARE(named.exitCode, 1);
    QCOMPARE(named.out, (mistyped + QStringLiteral(":47: error: line 47 reads [Conditon]; "
                                                   "[Condition] is never found: every generation "
                                                   "fails\n"))
                            .toUtf8());
    const ToolResult drawn = RunTool(
        {QStringLiteral("--data"), mistyped, QStringLiteral("--seed"), QStringLiteral("1")});
    QCOMPARE(drawn.exitCode, 1);
    QVERIFY2(drawn.err.contains("without finding \"[Condition]\" (line 47 reads [Conditon]; "
                                "[Condition] is never found) has occured."),
             drawn.err.constData());

    const ToolResult bundled = RunTool({QStringLiteral("--check")});
    QCOMPARE(bundled.exitCode, 0);
    QCOMPARE(bundled.out, QByteArray());
}

// Hand-worked: a die of S sides adds 0 or S with chance 1/(2S) and each value between with 1/S.
// 2d6 in 144ths: 1, 4, 8, 12, 16, 20, 22, 20, 16, 12, 8, 4, 1 for the rolls 0 to 12.
// 3d10 in 8000ths: each die counts 1 for 0 and 10 and 2 for 1 to 9 (20 in all); the rolls 0 to 4
// come to 1, 6, 18, 38, 66, the roll 15 to 596, and the table is symmetric about 15.
void OrvaneStreetTest::oddsMatchHandWorkedValues()
{
    const ToolResult odds =
        OddsOf("[Ward0]\r\n1d6\r\n3\r\n0,0,A\r\n1,3,B\r\n4,6,C\r\n"
               "[Ward1]\r\n2d6\r\n4\r\n0,1,A\r\n2,5,B\r\n6,6,C\r\n7,11,D\r\n"
               "[Ward2]\r\n3d10\r\n5\r\n0,0,A\r\n1,4,B\r\n5,14,C\r\n15,15,D\r\n16,29,E\r\n");
    QCOMPARE(odds.exitCode, 0);
    QCOMPARE(QString::fromUtf8(odds.out), QStringLiteral("[Ward0] 1d6\n"
                                                         "0\t0\tA\t8.33%\n"  // 1/12
                                                         "1\t3\tB\t50.00%\n" // 3/6
                                                         "4\t6\tC\t41.67%\n" // 2/6 + 1/12
                                                         "blank row\t0.00%\n"
                                                         "no row\t0.00%\n"
                                                         "\n"
                                                         "[Ward1] 2d6\n"
                                                         "0\t1\tA\t3.47%\n"   // 5/144
                                                         "2\t5\tB\t38.89%\n"  // 56/144
                                                         "6\t6\tC\t15.28%\n"  // 22/144
                                                         "7\t11\tD\t41.67%\n" // 60/144
                                                         "blank row\t0.00%\n"
                                                         "no row\t0.69%\n" // 1/144
                                                         "\n"
                                                         "[Ward2] 3d10\n"
                                                         "0\t0\tA\t0.01%\n"    // 1/8000
                                                         "1\t4\tB\t1.60%\n"    // 128/8000
                                                         "5\t14\tC\t44.66%\n"  // 3573/8000
                                                         "15\t15\tD\t7.45%\n"  // 596/8000
                                                         "16\t29\tE\t46.26%\n" // 3701/8000
                                                         "blank row\t0.00%\n"
                                                         "no row\t0.01%\n")); // 1/8000
}

// The tables that details draw from follow the others, in the order the details reach them; one
// that generation reads too is listed once.
void OrvaneStreetTest::oddsIncludeTheTablesDetailsDrawFrom()
{
    const ToolResult odds =
        OddsOf("[Name]\r\n1d1\r\n1\r\n0,1,Bel\r\n"
               "[Ward0]\r\n1d1\r\n1\r\n0,1,A\r\n"
               "[Details]\r\nnot read\r\n2\r\nOwner,*,[Owner]\r\nClass,*,[Ward0]\r\n"
               "[Owner]\r\n1d2\r\n2\r\n0,1,{[Name]} of {[Ward0]}\r\n2,2,Ama\r\n");
    QCOMPARE(odds.exitCode, 0);
    QCOMPARE(QString::fromUtf8(odds.out), QStringLiteral("[Ward0] 1d1\n"
                                                         "0\t1\tA\t100.00%\n"
                                                         "blank row\t0.00%\n"
                                                         "no row\t0.00%\n"
                                                         "\n"
                                                         "[Owner] 1d2\n"
                                                         "0\t1\t{[Name]} of {[Ward0]}\t75.00%\n"
                                                         "2\t2\tAma\t25.00%\n"
                                                         "blank row\t0.00%\n"
                                                         "no row\t0.00%\n"
                                                         "\n"
                                                         "[Name] 1d1\n"
                                                         "0\t1\tBel\t100.00%\n"
                                                         "blank row\t0.00%\n"
                                                         "no row\t0.00%\n"));
}

// A d8 list from a book: the section gives Lever 1 in 8, Wheel 2 in 8 and Gear 5 in 8, as --odds
// reads it back, on standard output or in the --output file, under a comment naming the file and
// the shares asked.
void OrvaneStreetTest::tableFromPrintsASectionWithTheBooksOdds()
{
    QTemporaryDir folder;
    const QString book = WriteFile(folder, QStringLiteral("device.txt"),
                                   "d8 Device\r\n1 Lever\r\n2-3 Wheel\r\n4\xE2\x80\x93"
                                   "8 Gear\r\n");
    const QStringList arguments{QStringLiteral("--table-from"), book, QStringLiteral("--header"),
                                QStringLiteral("[Goods]")};
    const ToolResult printed = RunTool(arguments);
    QCOMPARE(printed.exitCode, 0);
    QCOMPARE(printed.err, QByteArray());
    QCOMPARE(printed.out,
             QByteArray("; [Goods] from device.txt, a list for 1d8; shares asked: 12.50% 25.00% "
                        "62.50%\n[Goods]\n1d4\n3\n0,0,\"Lever\"\n1,1,\"Wheel\"\n2,4,\"Gear\"\n"));
    QCOMPARE(QString::fromUtf8(OddsOf(printed.out).out), QStringLiteral("[Goods] 1d4\n"
                                                                        "0\t0\tLever\t12.50%\n"
                                                                        "1\t1\tWheel\t25.00%\n"
                                                                        "2\t4\tGear\t62.50%\n"
                                                                        "blank row\t0.00%\n"
                                                                        "no row\t0.00%\n"));

    const QString section = folder.filePath(QStringLiteral("section.dat"));
    const ToolResult written =
        RunTool(arguments + QStringList{QStringLiteral("--output"), section});
    QCOMPARE(written.exitCode, 0);
    QCOMPARE(written.out, QByteArray());
    QCOMPARE(ReadFile(section), printed.out);
}

void OrvaneStreetTest::tableFromNamesTheLinesItCannotRead()
{
    QTemporaryDir folder;
    const QString book =
        WriteFile(folder, QStringLiteral("device.txt"), "d8 Device\n1-3 Lever\n3 Wheel\nGear\n");
    const QString output = folder.filePath(QStringLiteral("section.dat"));
    const ToolResult result =
        RunTool({QStringLiteral("--table-from"), book, QStringLiteral("--header"),
                 QStringLiteral("[Goods]"), QStringLiteral("--output"), output});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QByteArray());
    const QStringList errors = result.errorLines();
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors[0].startsWith(book + QStringLiteral(":3: error: ")), qPrintable(errors[0]));
    QVERIFY2(errors[1].startsWith(book + QStringLiteral(":4: error: ")), qPrintable(errors[1]));
    QVERIFY(!QFile::exists(output));
}

// A roll the list leaves out is a warning on its line and the section is printed all the same; a
// file that is no table is told in a few short lines in which no byte of it can drive the
// terminal.
void OrvaneStreetTest::tableFromWarnsOfMissingRollsAndQuotesNoRawByte()
{
    QTemporaryDir folder;
    const QString book =
        WriteFile(folder, QStringLiteral("device.txt"), "d8 Device\n1-3 Lever\n4-7 Wheel\n");
    const ToolResult noted = RunTool({QStringLiteral("--table-from"), book,
                                      QStringLiteral("--header"), QStringLiteral("[Goods]")});
    QCOMPARE(noted.exitCode, 0);
    QVERIFY(noted.out.contains("\n[Goods]\n"));
    QCOMPARE(noted.errorLines(),
             QStringList{book + QStringLiteral(":3: warning: roll 8 is in no row: its share goes "
                                               "to the others")});

    QByteArray picture;
    for (int line = 0; line < 2000; ++line)
        picture +=
            "\x89PNG\x1B]0;owned\x07" + QByteArray(300, static_cast<char>(0xC0 + line % 32)) + "\n";
    const QString binary = WriteFile(folder, QStringLiteral("picture.png"), picture);
    const ToolResult refused = RunTool({QStringLiteral("--table-from"), binary,
                                        QStringLiteral("--header"), QStringLiteral("[Goods]")});
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(refused.out, QByteArray());
    QVERIFY2(refused.err.size() < 4000, qPrintable(QString::number(refused.err.size())));
    for (const char byte : refused.err)
        QVERIFY(byte == '\n' || static_cast<unsigned char>(byte) >= 0x20);
}

void OrvaneStreetTest::rollCountsFollowTheDice_data()
{
    QTest::addColumn<QString>("dice");
    QTest::addColumn<QList<int>>("weights"); // of the rolls 0, 1, 2 ..., hand-worked
    QTest::addColumn<int>("rolls");
    QTest::newRow("1d6") << "1d6" << QList<int>{1, 2, 2, 2, 2, 2, 1} << 60000;
    QTest::newRow("2d6") << "2d6" << QList<int>{1, 4, 8, 12, 16, 20, 22, 20, 16, 12, 8, 4, 1}
                         << 72000;
    QTest::newRow("1d6+2 shifts every roll")
        << "1d6+2" << QList<int>{0, 0, 1, 2, 2, 2, 2, 2, 1} << 36000;
}

void OrvaneStreetTest::rollCountsFollowTheDice()
{
    QFETCH(QString, dice);
    QFETCH(QList<int>, weights);
    QFETCH(int, rolls);
    const ToolResult result =
        RunTool({QStringLiteral("--roll"), dice, QStringLiteral("--times"), QString::number(rolls),
                 QStringLiteral("--seed"), QStringLiteral("77")});
    QCOMPARE(result.exitCode, 0);
    QList<int> counts(weights.size(), 0);
    const QList<QByteArray> lines = result.out.split('\n');
    QCOMPARE(lines.size(), rolls + 1); // the last line end leaves one empty piece
    for (int line = 0; line < rolls; ++line) {
        bool number = false;
        const int roll = lines[line].toInt(&number);
        QVERIFY2(number && roll >= 0 && roll < counts.size(), lines[line].constData());
        ++counts[roll];
    }
    const double total = std::accumulate(weights.begin(), weights.end(), 0);
    for (int roll = 0; roll < counts.size(); ++roll) {
        const double chance = weights[roll] / total;
        const double expected = rolls * chance;
        const double spread = std::sqrt(expected * (1 - chance));
        QVERIFY2(std::abs(counts[roll] - expected) <= 5 * spread,
                 qPrintable(QStringLiteral("roll %1: %2 times, %3 expected")
                                .arg(roll)
                                .arg(counts[roll])
                                .arg(expected)));
    }
}

void OrvaneStreetTest::badRollIsReported()
{
    const ToolResult result = RunTool({QStringLiteral("--roll"), QStringLiteral("+1d6")});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.errorLines(),
             QStringList{QStringLiteral("Error: invalid argument: a sign stands before the \"d\" "
                                        "in dice expression \"+1d6\" has occured.")});
}

void OrvaneStreetTest::wardByNameIsThatWard_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("shape"); // a street made, or one read from a list
    const QStringList listed{QStringLiteral("--from"), QStringLiteral("street.csv")};
    QTest::newRow("name") << "Hill" << QStringList();
    QTest::newRow("caption") << "Hill Ward" << QStringList();
    QTest::newRow("any case, blanks aside") << " hILL wARD " << QStringList();
    QTest::newRow("list whose caption names no ward") << "hill" << listed;
}

// A ward named makes the street that its number makes; for a list, the ward its caption does not
// name.
void OrvaneStreetTest::wardByNameIsThatWard()
{
    QFETCH(QString, name);
    QFETCH(QStringList, shape);
    QTemporaryDir folder;
    const QString town = WriteFile(folder, QStringLiteral("town.dat"), kToolTown);
    WriteFile(folder, QStringLiteral("street.csv"),
              "Harbour Ward\r\n\"Inn\",\"BA\",\"x\",\"\"\r\n");
    for (QString &argument : shape)
        if (argument.endsWith(QLatin1String(".csv")))
            argument = folder.filePath(argument);
    const QStringList street =
        QStringList{QStringLiteral("--data"), town, QStringLiteral("--format"),
                    QStringLiteral("json")} +
        (shape.isEmpty() ? QStringList{QStringLiteral("--seed"), QStringLiteral("17")} : shape);

    const ToolResult named = RunTool(street + QStringList{QStringLiteral("--ward"), name});
    const ToolResult numbered =
        RunTool(street + QStringList{QStringLiteral("--ward"), QStringLiteral("1")});
    QCOMPARE(named.exitCode, numbered.exitCode);
    QCOMPARE(named.err, numbered.err);
    QCOMPARE(named.out, numbered.out);
    const QJsonObject object = QJsonDocument::fromJson(named.out).object();
    QCOMPARE(object.value(QStringLiteral("wardIndex")).toInt(), 1);
    QCOMPARE(object.value(QStringLiteral("ward")).toString(), QStringLiteral("Hill Ward"));
}

void OrvaneStreetTest::unknownWardListsTheFilesWards_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("shape");
    QTest::addColumn<QString>("says"); // after "--ward: FILE has no ward "Harbour""
    const QString wards = QStringLiteral("; its wards are 0 \"Quay Ward\", 1 \"Hill Ward\"");
    QTest::newRow("street") << kToolTown << QStringList() << wards;
    QTest::newRow("many streets") << kToolTown
                                  << QStringList{QStringLiteral("--streets"), QStringLiteral("2")}
                                  << wards;
    QTest::newRow("street list") << kToolTown
                                 << QStringList{QStringLiteral("--from"),
                                                QStringLiteral("street.csv")}
                                 << wards;
    QTest::newRow("no names") << Replaced(kToolTown, "2\r\nQuay\r\nHill\r\n", "0\r\n")
                              << QStringList() << "; it names no wards";
}

// A name that no ward of the data file answers to is a usage error listing the wards by number,
// as the window's options are not laid out in their order; nothing is written.
void OrvaneStreetTest::unknownWardListsTheFilesWards()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, shape);
    QFETCH(QString, says);
    QTemporaryDir folder;
    const QString town = WriteFile(folder, QStringLiteral("town.dat"), data);
    WriteFile(folder, QStringLiteral("street.csv"), "Quay Ward\r\n\"Inn\",\"BA\",\"x\",\"\"\r\n");
    for (QString &argument : shape)
        if (argument.endsWith(QLatin1String(".csv")))
            argument = folder.filePath(argument);
    const QString output = folder.filePath(QStringLiteral("out.json"));
    const ToolResult result =
        RunTool(QStringList{QStringLiteral("--data"), town, QStringLiteral("--ward"),
                            QStringLiteral("Harbour"), QStringLiteral("--format"),
                            QStringLiteral("json"), QStringLiteral("--output"), output} +
                shape);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.errorLines().value(0), QStringLiteral("orvane-street: --ward: ") + town +
                                               QStringLiteral(" has no ward \"Harbour\"") + says);
    QVERIFY(result.err.contains("Usage: orvane-street [options]"));
    QVERIFY(!QFile::exists(output));
}

void OrvaneStreetTest::wardBeyondTheNamesListsTheFilesWards_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("ward");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("beyond the names") << kToolTown << QStringLiteral("2") << 2;
    QTest::newRow("beyond the names with a table of its own")
        << kToolTown + "[Ward2]\r\n1d1\r\n1\r\n0,1,B\r\n"
        << QStringLiteral("2") << 0;
    QTest::newRow("named") << kToolTown << QStringLiteral("1") << 0;
}

// A ward number beyond the names, with no table either, is a usage error listing the wards, as a
// name is; a ward the file has a table for is drawn as before.
void OrvaneStreetTest::wardBeyondTheNamesListsTheFilesWards()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, ward);
    QFETCH(int, exitCode);
    QTemporaryDir folder;
    const QString town = WriteFile(folder, QStringLiteral("town.dat"), data);
    const ToolResult result =
        RunTool(QStringList{QStringLiteral("--data"), town, QStringLiteral("--ward"), ward,
                            QStringLiteral("--seed"), QStringLiteral("3")});
    QCOMPARE(result.exitCode, exitCode);
    if (exitCode == 0) {
        QVERIFY(!result.out.isEmpty());
        return;
    }
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.errorLines().value(0),
             QStringLiteral("orvane-street: --ward: ") + town +
                 QStringLiteral(" has no ward 2; its wards are 0 \"Quay Ward\", 1 \"Hill Ward\""));
}

void OrvaneStreetTest::usageErrorsExitWithTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says"); // the first line on standard error
    QTest::newRow("unknown option")
        << QStringList{"--colour"} << QStringLiteral("orvane-street: Unknown option 'colour'.");
    QTest::newRow("ward above 5")
        << QStringList{"--ward", "6"}
        << QStringLiteral("orvane-street: --ward takes a whole number from 0 to 5, not \"6\"");
    QTest::newRow("ward not a number")
        << QStringList{"--ward", "x"}
        << QStringLiteral("orvane-street: --ward: %1 has no ward \"x\"; its wards are 0 "
                          "\"Saltreach Ward\", 1 \"Tallowmarket Ward\", 2 \"Cinderwell Ward\", 3 "
                          "\"Lanternside Ward\", 4 \"Old Crown Ward\", 5 \"Bellspire Ward\"")
               .arg(QFileInfo(QStringLiteral(ORVANE_STREET)).dir().filePath("city.dat"));
    QTest::newRow("negative seed")
        << QStringList{"--seed", "-1"}
        << QStringLiteral(
               "orvane-street: --seed takes a whole number from 0 to 4294967295, not \"-1\"");
    QTest::newRow("seed beyond 32 bits")
        << QStringList{"--seed", "4294967296"}
        << QStringLiteral("orvane-street: --seed takes a whole number from 0 to 4294967295, not "
                          "\"4294967296\"");
    QTest::newRow("unknown format")
        << QStringList{"--format", "xml"}
        << QStringLiteral("orvane-street: --format takes text, csv, json or markdown, not \"xml\"");
    QTest::newRow("times not a number")
        << QStringList{"--roll", "1d6", "--times", "many"}
        << QStringLiteral(
               "orvane-street: --times takes a whole number from 0 to 10000000, not \"many\"");
    QTest::newRow("missing value")
        << QStringList{"--data"} << QStringLiteral("orvane-street: Missing value after '--data'.");
    QTest::newRow("stray argument")
        << QStringList{"city.dat"}
        << QStringLiteral("orvane-street: unexpected argument \"city.dat\"");
    QTest::newRow("two modes")
        << QStringList{"--check", "--odds"}
        << QStringLiteral("orvane-street: --roll, --check and --odds cannot be combined");
    QTest::newRow("ward with a roll")
        << QStringList{"--roll", "1d6", "--ward", "2"}
        << QStringLiteral("orvane-street: --ward goes with a street run only");
    QTest::newRow("times without a roll")
        << QStringList{"--times", "3"}
        << QStringLiteral("orvane-street: --times goes with --roll only");
    QTest::newRow("count with a list")
        << QStringList{"--from", "street.csv", "--count", "3"}
        << QStringLiteral(
               "orvane-street: --count goes with a street that is made, not one read with --from");
    QTest::newRow("seed with a list")
        << QStringList{"--from", "street.csv", "--seed", "3"}
        << QStringLiteral(
               "orvane-street: --seed goes with a street that is made, not one read with --from");
    QTest::newRow("list with a check")
        << QStringList{"--check", "--from", "street.csv"}
        << QStringLiteral("orvane-street: --from goes with a street run only");
    QTest::newRow("add of no kind")
        << QStringList{"--add", "castle"}
        << QStringLiteral("orvane-street: --add takes inn, shop, temple, apartments, office, "
                          "warehouse, mage, dwelling or residence, not \"castle\"");
    QTest::newRow("add to a list")
        << QStringList{"--from", "street.csv", "--add", "inn"}
        << QStringLiteral(
               "orvane-street: --add goes with a street that is made, not one read with --from");
    QTest::newRow("add to many streets")
        << QStringList{"--streets", "2", "--add", "inn"}
        << QStringLiteral("orvane-street: --add goes with no --streets");
    QTest::newRow("who's who of many streets")
        << QStringList{"--streets", "2", "--who", "w.pdf"}
        << QStringLiteral("orvane-street: --who goes with no --streets");
    QTest::newRow("scale 0")
        << QStringList{"--map", "m.png", "--scale", "0"}
        << QStringLiteral("orvane-street: --scale takes a whole number from 1 to 4, not \"0\"");
    QTest::newRow("scale 5")
        << QStringList{"--map", "m.png", "--scale", "5"}
        << QStringLiteral("orvane-street: --scale takes a whole number from 1 to 4, not \"5\"");
    QTest::newRow("scale not a number")
        << QStringList{"--map", "m.png", "--scale", "x"}
        << QStringLiteral("orvane-street: --scale takes a whole number from 1 to 4, not \"x\"");
    QTest::newRow("scale without a map")
        << QStringList{"--scale", "2"}
        << QStringLiteral("orvane-street: --scale goes with --map only");
    QTest::newRow("pdf with a roll")
        << QStringList{"--roll", "1d6", "--pdf", "s.pdf"}
        << QStringLiteral("orvane-street: --pdf goes with a street run only");
    QTest::newRow("no streets")
        << QStringList{"--streets", "0"}
        << QStringLiteral(
               "orvane-street: --streets takes a whole number from 1 to 1000000, not \"0\"");
    QTest::newRow("negative streets")
        << QStringList{"--streets", "-3"}
        << QStringLiteral(
               "orvane-street: --streets takes a whole number from 1 to 1000000, not \"-3\"");
    QTest::newRow("too many streets")
        << QStringList{"--streets", "1000001"}
        << QStringLiteral(
               "orvane-street: --streets takes a whole number from 1 to 1000000, not \"1000001\"");
    QTest::newRow("streets not a number")
        << QStringList{"--streets", "x"}
        << QStringLiteral(
               "orvane-street: --streets takes a whole number from 1 to 1000000, not \"x\"");
    QTest::newRow("streets as csv to standard output")
        << QStringList{"--streets", "2", "--format", "csv"}
        << QStringLiteral("orvane-street: --streets with --format csv needs --output with one %d "
                          "(or %03d) for the street's index");
    QTest::newRow("streets as csv to one file")
        << QStringList{"--streets", "2", "--format", "csv", "--output", "s.csv"}
        << QStringLiteral("orvane-street: --streets with --format csv needs --output with one %d "
                          "(or %03d) for the street's index");
    QTest::newRow("streets with two indexes")
        << QStringList{"--streets", "2", "--format", "csv", "--output", "s%d-%d.csv"}
        << QStringLiteral("orvane-street: --streets with --format csv needs --output with one %d "
                          "(or %03d) for the street's index");
    QTest::newRow("streets from a list")
        << QStringList{"--streets", "2", "--from", "s.csv"}
        << QStringLiteral("orvane-street: --streets makes streets; it cannot read one with --from");
    QTest::newRow("streets with a map")
        << QStringList{"--streets", "2", "--map", "m.png"}
        << QStringLiteral(
               "orvane-street: --streets writes text, csv or json only, without --map or --pdf");
    QTest::newRow("grid not a cell size")
        << QStringList{"--uvtt", "m.uvtt", "--grid", "100"}
        << QStringLiteral("orvane-street: --grid takes 64, 96, 128 or 160, not \"100\"");
    QTest::newRow("grid of the icons' own size")
        << QStringList{"--uvtt", "m.uvtt", "--grid", "32"}
        << QStringLiteral("orvane-street: --grid takes 64, 96, 128 or 160, not \"32\"");
    QTest::newRow("grid not a number")
        << QStringList{"--uvtt", "m.uvtt", "--grid", "x"}
        << QStringLiteral("orvane-street: --grid takes 64, 96, 128 or 160, not \"x\"");
    QTest::newRow("grid without a map")
        << QStringList{"--grid", "128"}
        << QStringLiteral(
               "orvane-street: --grid goes with --uvtt, --foundry or --foundry-module only");
    QTest::newRow("numbers without a map")
        << QStringList{"--numbers"}
        << QStringLiteral(
               "orvane-street: --numbers goes with --uvtt, --foundry or --foundry-module only");
    QTest::newRow("uvtt with a roll")
        << QStringList{"--roll", "1d6", "--uvtt", "m.uvtt"}
        << QStringLiteral("orvane-street: --uvtt goes with a street run only");
    QTest::newRow("streets with one uvtt file")
        << QStringList{"--streets", "2", "--uvtt", "m.uvtt"}
        << QStringLiteral("orvane-street: --streets with --uvtt needs one %d (or %03d) in its file "
                          "name for the street's index");
    QTest::newRow("streets for a tabletop")
        << QStringList{"--streets", "2", "--foundry", "."}
        << QStringLiteral("orvane-street: --streets cannot write --foundry files");
    QTest::newRow("foundry grid not a cell size")
        << QStringList{"--foundry", ".", "--grid", "100"}
        << QStringLiteral("orvane-street: --grid takes 64, 96, 128 or 160, not \"100\"");
    QTest::newRow("tables with odds")
        << QStringList{"--foundry-tables", ".", "--odds"}
        << QStringLiteral(
               "orvane-street: --foundry-tables cannot be combined with --roll, --check or --odds");
    QTest::newRow("tables with a street")
        << QStringList{"--foundry-tables", ".", "--foundry", "."}
        << QStringLiteral("orvane-street: --foundry goes with a street run only");
    QTest::newRow("table without a header")
        << QStringList{"--table-from", "t.txt"}
        << QStringLiteral("orvane-street: --table-from needs --header \"[Name]\" for the section");
    QTest::newRow("header without a table")
        << QStringList{"--header", "[Gems]"}
        << QStringLiteral("orvane-street: --header goes with --table-from only");
    QTest::newRow("header with a blank after it")
        << QStringList{"--table-from", "t.txt", "--header", "[Gems] "}
        << QStringLiteral("orvane-street: --header \"[Gems] \": a table's header is its name in "
                          "brackets, with no blanks around them, as [Gems]");
    QTest::newRow("header of no table of one text")
        << QStringList{"--table-from", "t.txt", "--header", "[Function]"}
        << QStringLiteral("orvane-street: --header \"[Function]\": the rows of \"[Function]\" "
                          "carry three texts, one for each class");
    QTest::newRow("table with odds")
        << QStringList{"--table-from", "t.txt", "--header", "[Gems]", "--odds"}
        << QStringLiteral("orvane-street: --table-from cannot be combined with --roll, --check, "
                          "--odds or --foundry-tables");
    QTest::newRow("table with a data file")
        << QStringList{"--table-from", "t.txt", "--header", "[Gems]", "--data", "city.dat"}
        << QStringLiteral("orvane-street: --data goes with a street run, --check, --odds or "
                          "--foundry-tables only");
}

void OrvaneStreetTest::usageErrorsExitWithTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    const ToolResult result = RunTool(arguments);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.errorLines().value(0), says);
    QVERIFY(result.err.contains("Usage: orvane-street [options]"));
}

// --grid and --numbers draw the map of either tabletop output, and say so when neither is given.
void OrvaneStreetTest::tabletopDrawingNamesBothOutputs()
{
    for (const QStringList &arguments :
         {QStringList{QStringLiteral("--grid"), QStringLiteral("64")},
          QStringList{QStringLiteral("--numbers")}}) {
        const ToolResult result = RunTool(arguments);
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains("with --uvtt, --foundry or --foundry-module only"),
                 result.err.constData());
    }
}

void OrvaneStreetTest::outputFileIsReplacedInOneStep()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("street.csv"));
    const QStringList street{QStringLiteral("--seed"), QStringLiteral("5"),
                             QStringLiteral("--format"), QStringLiteral("csv")};
    const ToolResult written = RunTool(street + QStringList{QStringLiteral("--output"), path});
    QCOMPARE(written.exitCode, 0);
    QCOMPARE(written.out, QByteArray());
    QCOMPARE(ReadFile(path), RunTool(street).out);

    const QString missingFolder = folder.filePath(QStringLiteral("none/street.csv"));
    const ToolResult failed =
        RunTool(street + QStringList{QStringLiteral("--output"), missingFolder});
    QCOMPARE(failed.exitCode, 1);
    const QStringList errors = failed.errorLines();
    QCOMPARE(errors.size(), 1);
    // Save's own words: no colon after "Error", no full stop at the end.
    QVERIFY2(errors[0].startsWith(QStringLiteral("Error ")) &&
                 errors[0].endsWith(QStringLiteral(" has occured")),
             qPrintable(errors[0]));
    QVERIFY(!QFile::exists(missingFolder));
}

void OrvaneStreetTest::listReadBackIsTheSavedStreet_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<uint>("seed");
    QTest::addColumn<int>("ward");
    QTest::addColumn<int>("count");
    const QByteArray windows1252 = Replaced(kToolTown, "caf\xc3\xa9", "caf\xe9");
    for (const uint seed : {3u, 41u, 2024u}) {
        for (const int count : {0, 1, 9, 30}) {
            QTest::addRow("UTF-8, seed %u, %d buildings", seed, count)
                << kToolTown << seed << 1 << count;
            QTest::addRow("Windows-1252, seed %u, %d buildings", seed, count)
                << windows1252 << seed << 0 << count;
        }
    }
}

// A street saved as csv and read with --from is the street that was saved: the same csv bytes,
// the same map picture, and the same json but for its seed, which is not known.
void OrvaneStreetTest::listReadBackIsTheSavedStreet()
{
    QFETCH(QByteArray, data);
    QFETCH(uint, seed);
    QFETCH(int, ward);
    QFETCH(int, count);
    QTemporaryDir folder;
    const QString town = WriteFile(folder, QStringLiteral("town.dat"), data);
    const QString list = folder.filePath(QStringLiteral("street.csv"));
    const QString savedMap = folder.filePath(QStringLiteral("saved.png"));
    const QString readMap = folder.filePath(QStringLiteral("read.png"));
    const QStringList made{QStringLiteral("--data"),  town,
                           QStringLiteral("--seed"),  QString::number(seed),
                           QStringLiteral("--ward"),  QString::number(ward),
                           QStringLiteral("--count"), QString::number(count)};
    const QStringList read{QStringLiteral("--data"), town, QStringLiteral("--from"), list};

    const ToolResult saved = RunTool(
        made + QStringList{QStringLiteral("--format"), QStringLiteral("csv"),
                           QStringLiteral("--output"), list, QStringLiteral("--map"), savedMap});
    QCOMPARE(saved.exitCode, 0);
    const ToolResult csv =
        RunTool(read + QStringList{QStringLiteral("--format"), QStringLiteral("csv"),
                                   QStringLiteral("--map"), readMap});
    QCOMPARE(csv.err, QByteArray());
    QCOMPARE(csv.exitCode, 0);
    QCOMPARE(csv.out, ReadFile(list));
    QCOMPARE(QImage(readMap), QImage(savedMap));

    QJsonObject madeJson =
        QJsonDocument::fromJson(
            RunTool(made + QStringList{QStringLiteral("--format"), QStringLiteral("json")}).out)
            .object();
    const ToolResult json =
        RunTool(read + QStringList{QStringLiteral("--format"), QStringLiteral("json")});
    QCOMPARE(json.exitCode, 0);
    const QJsonObject readJson = QJsonDocument::fromJson(json.out).object();
    QCOMPARE(readJson.value(QStringLiteral("seed")), QJsonValue(QJsonValue::Null));
    QCOMPARE(madeJson.value(QStringLiteral("buildings")).toArray().size(), count);
    madeJson.insert(QStringLiteral("seed"), QJsonValue(QJsonValue::Null));
    QCOMPARE(readJson, madeJson);
}

void OrvaneStreetTest::badListIsReported_data()
{
    QTest::addColumn<QByteArray>("list"); // empty: the path is a folder
    QTest::addColumn<QString>("says");
    QTest::newRow("folder") << QByteArray() << "(it is a folder, not a file)";
    QTest::newRow("location off the map")
        << QByteArray("Quay Ward\r\n\"Inn\",\"DC\",\"x\",\"\"\r\n\"Inn\",\"ZZ\",\"x\",\"\"\r\n")
        << "the location \"ZZ\" on line 3 of street.csv";
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\x02\x01\x01\0\0\0",
                                          11)
                            << "holds a NUL byte";
}

void OrvaneStreetTest::badListIsReported()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, says);
    QTemporaryDir folder;
    const QString path =
        list.isEmpty() ? folder.path() : WriteFile(folder, QStringLiteral("street.csv"), list);
    const ToolResult result = RunTool(
        {QStringLiteral("--from"), path, QStringLiteral("--format"), QStringLiteral("csv")});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QByteArray());
    const QStringList errors = result.errorLines();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].startsWith(QStringLiteral("Error: ")) &&
                 errors[0].endsWith(QStringLiteral(" has occured.")) && errors[0].contains(says),
             qPrintable(errors[0]));
}

// The street keeps the ward given, and standard error says why, as it says that the one
// building stands on the street (BA), not on a free lot of the base map.
void OrvaneStreetTest::unknownCaptionKeepsTheGivenWard()
{
    QTemporaryDir folder;
    const QString town = WriteFile(folder, QStringLiteral("town.dat"), kToolTown);
    const QString list = WriteFile(folder, QStringLiteral("street.csv"),
                                   "Harbour Ward\r\n\"Inn\",\"BA\",\"Grand\",\"\"\r\n");
    const ToolResult result = RunTool({QStringLiteral("--data"), town, QStringLiteral("--from"),
                                       list, QStringLiteral("--ward"), QStringLiteral("1"),
                                       QStringLiteral("--format"), QStringLiteral("json")});
    QCOMPARE(result.exitCode, 0);
    const QStringList errors = result.errorLines();
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors[0].contains(QStringLiteral("\"Harbour Ward\"")), qPrintable(errors[0]));
    QVERIFY2(errors[1].startsWith(QStringLiteral("orvane-street: 1 building stands")),
             qPrintable(errors[1]));
    const QJsonObject object = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(object.value(QStringLiteral("wardIndex")).toInt(), 1);
    QCOMPARE(object.value(QStringLiteral("ward")).toString(), QStringLiteral("Hill Ward"));
    QCOMPARE(object.value(QStringLiteral("buildings")).toArray().size(), 1);
}

// The tool's PDF and Markdown note are the window's exports of the same street: the same text and
// the same pages drawn (the PDF's creation date differs), the same note and picture.
void OrvaneStreetTest::pdfAndMarkdownAreTheWindowsExports()
{
    WindowFixture fixture(kToolTown);
    fixture.start();
    const std::uint32_t seed = GenerateInWindow(fixture, 1, QStringLiteral("30"));
    const QString windowPdf = fixture.programFolder() + QStringLiteral("/window.pdf");
    fixture.files.queuePath(windowPdf);
    fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetExportPdf"))->trigger();
    const QString windowNote = fixture.programFolder() + QStringLiteral("/street.md");
    fixture.files.queuePath(windowNote);
    fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetExportMarkdown"))->trigger();
    QCOMPARE(MessageTexts(fixture.messages), QStringList());

    QTemporaryDir folder;
    const QString toolPdf = folder.filePath(QStringLiteral("tool.pdf"));
    const QString toolNote = folder.filePath(QStringLiteral("street.md"));
    const QStringList street{
        QStringLiteral("--data"),   fixture.programFolder() + QStringLiteral("/city.dat"),
        QStringLiteral("--seed"),   QString::number(seed),
        QStringLiteral("--ward"),   QStringLiteral("1"),
        QStringLiteral("--count"),  QStringLiteral("30"),
        QStringLiteral("--format"), QStringLiteral("markdown")};
    const ToolResult result = RunTool(street + QStringList{QStringLiteral("--output"), toolNote,
                                                           QStringLiteral("--pdf"), toolPdf});
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QByteArray());

    const QByteArray text = RunPoppler(QStringLiteral("pdftotext"), {toolPdf, QStringLiteral("-")});
    QVERIFY(text.contains("Building 30"));
    QCOMPARE(text, RunPoppler(QStringLiteral("pdftotext"), {windowPdf, QStringLiteral("-")}));
    const QList<QImage> toolPages = RenderedPages(toolPdf, folder.filePath(QStringLiteral("t")));
    QVERIFY(toolPages.size() > 1);
    QVERIFY(toolPages == RenderedPages(windowPdf, folder.filePath(QStringLiteral("w"))));

    QCOMPARE(ReadFile(toolNote), ReadFile(windowNote));
    // Without a file the note alone goes to standard output, linking the picture name the window's
    // own note of that name links.
    QCOMPARE(RunTool(street).out, ReadFile(windowNote));
    QCOMPARE(QImage(folder.filePath(QStringLiteral("street.png"))),
             QImage(fixture.programFolder() + QStringLiteral("/street.png")));
}

// The tool writes, byte for byte, what the output functions give for the window's street, and
// the data file's roll tables as the odds give them, each into a folder it makes.
void OrvaneStreetTest::foundryFilesAreTheOutputFunctions()
{
    WindowFixture fixture(kToolTown);
    fixture.start();
    const std::uint32_t seed = GenerateInWindow(fixture, 1, QStringLiteral("30"));
    QTemporaryDir made;
    const QDir folder(made.filePath(QStringLiteral("table-night")));
    const QString data = fixture.programFolder() + QStringLiteral("/city.dat");
    const QString uvttFile = made.filePath(QStringLiteral("street.uvtt"));
    const ToolResult result = RunTool(
        {QStringLiteral("--data"), data, QStringLiteral("--seed"), QString::number(seed),
         QStringLiteral("--ward"), QStringLiteral("1"), QStringLiteral("--count"),
         QStringLiteral("30"), QStringLiteral("--foundry"), folder.path(), QStringLiteral("--uvtt"),
         uvttFile, QStringLiteral("--grid"), QStringLiteral("96"), QStringLiteral("--numbers")});
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);

    const std::vector<output::FileBytes> expected = output::FoundryExportFiles(
        {folder.path(), QStringLiteral("street"), 96, true, {}, seed},
        {fixture.form().optWard[1]->text().toStdString(),
         fixture.window->street().StreetBuildings(), fixture.window->mapImage().image()},
        fixture.window->mapImage().codes());
    QCOMPARE(expected.size(), std::size_t{3});
    for (const output::FileBytes &file : expected)
        QCOMPARE(ReadFile(file.path), QByteArray::fromStdString(file.bytes));

    // The scene shows the Universal VTT map's own picture, so both lay the same grid on it.
    const QJsonObject uvtt = QJsonDocument::fromJson(ReadFile(uvttFile)).object();
    QCOMPARE(QByteArray::fromBase64(uvtt.value(QStringLiteral("image")).toString().toLatin1()),
             ReadFile(folder.filePath(QStringLiteral("street.png"))));

    const QString tables = made.filePath(QStringLiteral("tables/of/mytown"));
    const ToolResult written =
        RunTool({QStringLiteral("--foundry-tables"), tables, QStringLiteral("--data"), data});
    QCOMPARE(written.err, QByteArray());
    QCOMPARE(written.exitCode, 0);
    const std::vector<output::FileBytes> rollTables =
        output::FoundryRollTableFiles(tables, street::check::OddsOfTables(data.toStdString()));
    QCOMPARE(QDir(tables).entryList(QDir::Files).size(), qsizetype(rollTables.size()));
    for (const output::FileBytes &file : rollTables)
        QCOMPARE(ReadFile(file.path), QByteArray::fromStdString(file.bytes));
}

void OrvaneStreetTest::mapScaleEnlargesThePicturePixelForPixel()
{
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("plain.png"));
    const QString large = folder.filePath(QStringLiteral("large.png"));
    const QStringList street{QStringLiteral("--seed"), QStringLiteral("8"),
                             QStringLiteral("--count"), QStringLiteral("20")};
    QCOMPARE(RunTool(street + QStringList{QStringLiteral("--map"), plain}).exitCode, 0);
    QCOMPARE(RunTool(street + QStringList{QStringLiteral("--map"), large, QStringLiteral("--scale"),
                                          QStringLiteral("3")})
                 .exitCode,
             0);
    const QImage scaled = output::NearestScaled(QImage(plain), 3);
    QCOMPARE(scaled.size(), QSize(3 * 575, 3 * 287));
    QCOMPARE(QImage(large).convertToFormat(QImage::Format_RGB32), scaled);
}

// The tool's Universal VTT map is the bytes the window's writer gives for the window's street, made
// from its seed, read back from its saved list, or made as one of many streets.
void OrvaneStreetTest::uvttIsTheWindowsStreetsMap()
{
    WindowFixture fixture(kToolTown);
    fixture.start();
    const std::uint32_t seed = GenerateInWindow(fixture, 1, QStringLiteral("30"));
    const QString saved = fixture.programFolder() + QStringLiteral("/street.csv");
    fixture.files.queuePath(saved);
    QTest::mouseClick(fixture.form().cmdSaveList, Qt::LeftButton);
    QCOMPARE(MessageTexts(fixture.messages), QStringList());
    street::MapCodes codes{};
    for (int column = 0; column < street::kMapColumns; ++column)
        for (int row = 0; row < street::kMapRows; ++row)
            codes[column][row] = fixture.street().mapCells()[column][row];
    const std::string expected = output::UvttBytes(fixture.window->mapImage().image(), codes,
                                                   fixture.street().StreetBuildings(), {96, true});

    QTemporaryDir folder;
    const QString data = fixture.programFolder() + QStringLiteral("/city.dat");
    const QStringList drawing{QStringLiteral("--data"), data, QStringLiteral("--grid"),
                              QStringLiteral("96"), QStringLiteral("--numbers")};
    const QString made = folder.filePath(QStringLiteral("made.uvtt"));
    const ToolResult madeRun =
        RunTool(drawing + QStringList{QStringLiteral("--seed"), QString::number(seed),
                                      QStringLiteral("--ward"), QStringLiteral("1"),
                                      QStringLiteral("--count"), QStringLiteral("30"),
                                      QStringLiteral("--uvtt"), made});
    QCOMPARE(madeRun.err, QByteArray());
    QCOMPARE(madeRun.exitCode, 0);
    QJsonParseError error;
    const QJsonObject uvtt = QJsonDocument::fromJson(ReadFile(made), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(uvtt.value(QStringLiteral("resolution"))[QStringLiteral("pixels_per_grid")].toInt(),
             96);
    QCOMPARE(ReadFile(made).toStdString(), expected);

    const QString read = folder.filePath(QStringLiteral("read.uvtt"));
    const ToolResult readRun = RunTool(
        drawing + QStringList{QStringLiteral("--from"), saved, QStringLiteral("--uvtt"), read});
    QCOMPARE(readRun.exitCode, 0);
    QCOMPARE(ReadFile(read).toStdString(), expected);

    // Street 1 of a run is the street its own number makes alone.
    street::StreetNumbers numbers(seed);
    numbers.next();
    const QStringList series{QStringLiteral("--data"),   data,
                             QStringLiteral("--count"),  QStringLiteral("30"),
                             QStringLiteral("--format"), QStringLiteral("json")};
    const ToolResult many =
        RunTool(series + QStringList{QStringLiteral("--seed"), QString::number(seed),
                                     QStringLiteral("--streets"), QStringLiteral("2"),
                                     QStringLiteral("--uvtt"),
                                     folder.filePath(QStringLiteral("s%02d.uvtt"))});
    QCOMPARE(many.exitCode, 0);
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("s00.uvtt"))));
    const QString alone = folder.filePath(QStringLiteral("alone.uvtt"));
    QCOMPARE(RunTool(series + QStringList{QStringLiteral("--seed"), QString::number(numbers.next()),
                                          QStringLiteral("--uvtt"), alone})
                 .exitCode,
             0);
    QCOMPARE(ReadFile(folder.filePath(QStringLiteral("s01.uvtt"))), ReadFile(alone));

    // A folder that cannot be written: reported as a failed save, and no file.
    const QString missing = folder.filePath(QStringLiteral("none/street.uvtt"));
    const ToolResult failed = RunTool(QStringList{QStringLiteral("--seed"), QStringLiteral("3"),
                                                  QStringLiteral("--uvtt"), missing});
    QCOMPARE(failed.exitCode, 1);
    QVERIFY2(failed.err.contains("none"), failed.err.constData());
    QVERIFY(!QFile::exists(missing));
}

void OrvaneStreetTest::severalOutputsAreWrittenAllOrNone_data()
{
    QTest::addColumn<QStringList>("good");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QString>("goodFile");
    QTest::addColumn<QString>("failingFile");
    // "blocker" is a plain file, so no folder can be made inside it.
    QTest::newRow("uvtt, then foundry into a folder that cannot be made")
        << QStringList{QStringLiteral("--uvtt"), QStringLiteral("street.uvtt")}
        << QStringList{QStringLiteral("--foundry"), QStringLiteral("blocker/vtt")}
        << QStringLiteral("street.uvtt") << QStringLiteral("blocker/vtt/street.png");
    QTest::newRow("output file, then a map in a missing folder")
        << QStringList{QStringLiteral("--format"), QStringLiteral("csv"),
                       QStringLiteral("--output"), QStringLiteral("street.csv")}
        << QStringList{QStringLiteral("--map"), QStringLiteral("none/map.png")}
        << QStringLiteral("street.csv") << QStringLiteral("none/map.png");
    QTest::newRow("map, then a PDF in a missing folder")
        << QStringList{QStringLiteral("--map"), QStringLiteral("map.png")}
        << QStringList{QStringLiteral("--pdf"), QStringLiteral("none/street.pdf")}
        << QStringLiteral("map.png") << QStringLiteral("none/street.pdf");
}

// A run with several files writes every one of them or none, and puts the street on standard
// output only once they are all written.
void OrvaneStreetTest::severalOutputsAreWrittenAllOrNone()
{
    QFETCH(QStringList, good);
    QFETCH(QStringList, failing);
    QFETCH(QString, goodFile);
    QFETCH(QString, failingFile);
    QTemporaryDir folder;
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto inFolder = [&](QStringList arguments) {
        for (QString &argument : arguments)
            if (argument.contains(QLatin1Char('.')) || argument.contains(QLatin1Char('/')))
                argument = folder.filePath(argument);
        return arguments;
    };
    const QStringList street{QStringLiteral("--seed"), QStringLiteral("12"),
                             QStringLiteral("--count"), QStringLiteral("20")};

    const ToolResult failed = RunTool(street + inFolder(good) + inFolder(failing));
    QCOMPARE(failed.exitCode, 1);
    QCOMPARE(failed.out, QByteArray());
    const QStringList errors = failed.errorLines();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].startsWith(QStringLiteral("Error the file ")) &&
                 errors[0].contains(QDir::toNativeSeparators(folder.filePath(failingFile))),
             qPrintable(errors[0]));
    QVERIFY(!QFileInfo::exists(folder.filePath(goodFile)));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("blocker")});

    // Written alone, the good output goes out, with the street on standard output after it.
    const ToolResult alone = RunTool(street + inFolder(good));
    QCOMPARE(alone.err, QByteArray());
    QCOMPARE(alone.exitCode, 0);
    QVERIFY(QFileInfo(folder.filePath(goodFile)).size() > 0);
    QCOMPARE(alone.out,
             good.contains(QStringLiteral("--output")) ? QByteArray() : RunTool(street).out);
}

void OrvaneStreetTest::onlyPicturesLoadQtGui_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("picture");
    QTest::newRow("text") << QStringList{} << false;
    QTest::newRow("csv") << QStringList{QStringLiteral("--format"), QStringLiteral("csv")} << false;
    QTest::newRow("json") << QStringList{QStringLiteral("--format"), QStringLiteral("json")}
                          << false;
    QTest::newRow("markdown on standard output")
        << QStringList{QStringLiteral("--format"), QStringLiteral("markdown")} << false;
    QTest::newRow("roll") << QStringList{QStringLiteral("--roll"), QStringLiteral("2d6")} << false;
    QTest::newRow("map") << QStringList{QStringLiteral("--map"), QStringLiteral("map.png")} << true;
    QTest::newRow("pdf") << QStringList{QStringLiteral("--pdf"), QStringLiteral("street.pdf")}
                         << true;
    QTest::newRow("uvtt") << QStringList{QStringLiteral("--uvtt"), QStringLiteral("street.uvtt")}
                          << true;
    QTest::newRow("markdown file")
        << QStringList{QStringLiteral("--format"), QStringLiteral("markdown"),
                       QStringLiteral("--output"), QStringLiteral("street.md")}
        << true;
}

// A copy of the program without its picture module beside it makes every text, list and JSON
// without loading Qt GUI at all, and refuses pictures with the reason, writing nothing.
void OrvaneStreetTest::onlyPicturesLoadQtGui()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, picture);
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("orvane-street"));
    QVERIFY(QFile::copy(QStringLiteral(ORVANE_STREET), program));
    QVERIFY(QFile::copy(QStringLiteral(ORVANE_BUNDLED_DATA),
                        folder.filePath(QStringLiteral("city.dat"))));
    for (QString &argument : arguments)
        if (argument.contains(QLatin1Char('.')))
            argument = folder.filePath(argument);
    QProcessEnvironment loaderNotes;
    loaderNotes.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));

    const ToolResult result = RunTool(arguments, program, loaderNotes);
    if (picture) {
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains("orvane-street: cannot load the picture module: "),
                 result.err.constData());
        QVERIFY(!QFile::exists(arguments.last()));
    } else {
        QCOMPARE(result.exitCode, 0);
        QVERIFY(!result.out.isEmpty());
        QVERIFY(result.err.contains("libQt6Core"));
        QVERIFY2(!result.err.contains("libQt6Gui"), result.err.constData());
    }
}

// Many streets in one run are the streets of the window's numbers for that seed, each made again
// alone by its own number, in every format.
void OrvaneStreetTest::manyStreetsAreEachMadeAgainAlone()
{
    QTemporaryDir folder;
    const QString town = WriteFile(folder, QStringLiteral("town.dat"), kToolTown);
    const QStringList street{QStringLiteral("--data"),  town,
                             QStringLiteral("--ward"),  QStringLiteral("1"),
                             QStringLiteral("--count"), QStringLiteral("9")};
    const QStringList many = street + QStringList{QStringLiteral("--streets"), QStringLiteral("3"),
                                                  QStringLiteral("--seed"), QStringLiteral("42")};
    const auto alone = [&](qint64 seed, const char *format) {
        return RunTool(street + QStringList{QStringLiteral("--seed"), QString::number(seed),
                                            QStringLiteral("--format"), QLatin1String(format)})
            .out;
    };

    const ToolResult json = RunTool(many + QStringList{QStringLiteral("--format"), "json"});
    QCOMPARE(json.exitCode, 0);
    QCOMPARE(json.out.count('\n'), 3);
    const QList<QJsonObject> streets = JsonLines(json.out);
    street::StreetNumbers numbers(42);
    QList<qint64> seeds;
    for (const QJsonObject &object : streets) {
        seeds << object.value(QStringLiteral("seed")).toInteger(-1);
        QCOMPARE(seeds.last(), qint64(numbers.next()));
        QCOMPARE(object, QJsonDocument::fromJson(alone(seeds.last(), "json")).object());
    }
    QVERIFY(streets[0] != streets[1]);

    const ToolResult text = RunTool(many + QStringList{QStringLiteral("--format"), "text"});
    QCOMPARE(text.out, alone(seeds[0], "text") + alone(seeds[1], "text") + alone(seeds[2], "text"));

    const ToolResult csv =
        RunTool(many + QStringList{QStringLiteral("--format"), QStringLiteral("csv"),
                                   QStringLiteral("--output"),
                                   folder.filePath(QStringLiteral("street-%03d.csv"))});
    QCOMPARE(csv.exitCode, 0);
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("street-*")}),
             (QStringList{"street-000.csv", "street-001.csv", "street-002.csv"}));
    for (int index = 0; index < 3; ++index)
        QCOMPARE(ReadFile(folder.filePath(
                     QStringLiteral("street-%1.csv").arg(index, 3, 10, QLatin1Char('0')))),
                 alone(seeds[index], "csv"));
}

void OrvaneStreetTest::rerollAndKeepAreTheWindows_data()
{
    QTest::addColumn<QStringList>("shape"); // the tool's options; buildings 1 and 3 in the window
    QTest::newRow("reroll") << QStringList{QStringLiteral("--reroll"), QStringLiteral("3")};
    QTest::newRow("keep") << QStringList{QStringLiteral("--keep"), QStringLiteral("1,3")};
}

// A street saved from the window, shaped there and saved again, is what the tool makes of the
// first list with the number the window drew for the change.
void OrvaneStreetTest::rerollAndKeepAreTheWindows()
{
    QFETCH(QStringList, shape);
    QTemporaryDir folder;
    const QString before = folder.filePath(QStringLiteral("before.csv"));
    const QString after = folder.filePath(QStringLiteral("after.csv"));
    WindowFixture fixture(kToolTown, 7);
    fixture.start();
    fixture.files.queuePath(before);
    QTest::mouseClick(fixture.form().cmdSaveList, Qt::LeftButton);

    QWidget *map = fixture.form().picStreetMap;
    const auto select = [&](int index) {
        const std::string &at = fixture.street().buildings()[index].Location;
        const QPoint centre(1 + (at[0] - 'A') * 32 + 16, 1 + (at[1] - 'A') * 32 + 16);
        QTest::mouseMove(map, centre + QPoint(1, 0));
        QTest::mouseMove(map, centre);
    };
    const auto item = [&](const char *name) {
        return fixture.window->findChild<QAction *>(QString::fromLatin1(name));
    };
    if (shape.first() == QLatin1String("--reroll")) {
        select(2);
        item("mnuStreetReroll")->trigger();
    } else {
        select(0);
        item("mnuStreetKeep")->trigger();
        select(2);
        item("mnuStreetKeep")->trigger();
        QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
    }
    fixture.files.queuePath(after);
    QTest::mouseClick(fixture.form().cmdSaveList, Qt::LeftButton);
    QVERIFY(ReadFile(after) != ReadFile(before));

    // Start-up drew the window's first two street numbers; the change drew the third.
    street::StreetNumbers numbers(7);
    numbers.next();
    numbers.next();
    const ToolResult tool = RunTool(
        QStringList{QStringLiteral("--data"), fixture.programFolder() + QStringLiteral("/city.dat"),
                    QStringLiteral("--from"), before, QStringLiteral("--seed"),
                    QString::number(numbers.next()), QStringLiteral("--format"),
                    QStringLiteral("csv")} +
        shape);
    QCOMPARE(tool.err, QByteArray());
    QCOMPARE(tool.exitCode, 0);
    QCOMPARE(tool.out, ReadFile(after));
}

QTEST_MAIN(OrvaneStreetTest)
// Street > Add Building and --add give the same building to the same street: the window's Save
// and the tool's csv are the same bytes, the street's own buildings first.
void OrvaneStreetTest::addedBuildingIsTheWindows()
{
    WindowFixture fixture(ReadFile(QStringLiteral(ORVANE_BUNDLED_DATA)));
    fixture.start();
    const std::uint32_t seed = GenerateInWindow(fixture, 0, QStringLiteral("12"));
    fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetAddInn"))->trigger();
    QCOMPARE(fixture.form().txtShops->text(), QStringLiteral("13"));
    const QString saved = fixture.programFolder() + QStringLiteral("/street.csv");
    fixture.files.queuePath(saved);
    QTest::mouseClick(fixture.form().cmdSaveList, Qt::LeftButton);
    QCOMPARE(MessageTexts(fixture.messages), QStringList());

    const QStringList street{QStringLiteral("--data"),   fixture.programFolder() + "/city.dat",
                             QStringLiteral("--seed"),   QString::number(seed),
                             QStringLiteral("--count"),  QStringLiteral("12"),
                             QStringLiteral("--format"), QStringLiteral("csv")};
    const ToolResult added = RunTool(street + QStringList{"--add", "inn"});
    QCOMPARE(added.err, QByteArray());
    QCOMPARE(added.exitCode, 0);
    QCOMPARE(added.out, ReadFile(saved));
    const ToolResult plain = RunTool(street);
    QVERIFY(added.out.startsWith(plain.out));
    QVERIFY(added.out.mid(plain.out.size()).contains("Inn"));
}

void OrvaneStreetTest::addThatIsRefusedWritesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");
    QTest::newRow("full street") << QStringList{"--count", "30", "--add", "inn"}
                                 << QStringLiteral("orvane-street: a street holds at most 30 "
                                                   "buildings");
    // Ward 1 of the small town draws class D, whose column holds no inn.
    QTest::newRow("kind never yielded")
        << QStringList{"--ward", "1", "--add", "inn"}
        << QStringLiteral("orvane-street: ward 1 of city.dat yields no Inn");
}

void OrvaneStreetTest::addThatIsRefusedWritesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    QTemporaryDir folder;
    const QString data = WriteFile(folder, QStringLiteral("city.dat"), kSmallCity);
    const QString output = folder.filePath(QStringLiteral("street.txt"));
    const ToolResult result =
        RunTool(arguments + QStringList{"--data", data, "--seed", "5", "--output", output});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.errorLines(), QStringList{says});
    QVERIFY(!QFile::exists(output));
}

// Thirty buildings of the bundled file fit on one page with every owner, and the tool writes the
// window's page: the same text and the same page drawn (the PDF's date, and the order its writer
// puts the fonts in, differ from run to run).
void OrvaneStreetTest::whosWhoIsOnePageOfEveryOwnerAsTheWindowWritesIt()
{
    WindowFixture fixture(ReadFile(QStringLiteral(ORVANE_BUNDLED_DATA)));
    fixture.start();
    const std::uint32_t seed = GenerateInWindow(fixture, 2, QStringLiteral("30"));
    const QString windowPdf = fixture.programFolder() + QStringLiteral("/window.pdf");
    fixture.files.queuePath(windowPdf);
    fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetExportWho"))->trigger();
    QCOMPARE(MessageTexts(fixture.messages), QStringList());

    QTemporaryDir folder;
    const QString toolPdf = folder.filePath(QStringLiteral("who.pdf"));
    const ToolResult result =
        RunTool({"--data", fixture.programFolder() + "/city.dat", "--seed", QString::number(seed),
                 "--ward", "2", "--count", "30", "--format", "csv", "--who", toolPdf});
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    const QByteArray pageText = RunPoppler(QStringLiteral("pdftotext"), {toolPdf, "-"});
    QCOMPARE(pageText, RunPoppler(QStringLiteral("pdftotext"), {windowPdf, "-"}));
    QCOMPARE(RenderedPages(toolPdf, folder.filePath(QStringLiteral("t"))),
             RenderedPages(windowPdf, folder.filePath(QStringLiteral("w"))));

    const QByteArray info = RunPoppler(QStringLiteral("pdfinfo"), {toolPdf});
    QVERIFY2(QRegularExpression(QStringLiteral("\nPages: +1\n")).match(info).hasMatch(),
             info.constData());
    // In the order painted; a line of the cell beside may come between two lines of an owner.
    const QStringList words =
        QString::fromUtf8(RunPoppler(QStringLiteral("pdftotext"), {"-raw", toolPdf, "-"}))
            .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    const auto shownWhole = [&](const QStringList &owner) {
        for (qsizetype start = 0; start < words.size(); ++start) {
            qsizetype at = start;
            qsizetype found = 0;
            for (; found < owner.size(); ++found, ++at) {
                while (at < words.size() && at < start + 16 && words[at] != owner[found])
                    ++at;
                if (at == words.size() || at == start + 16)
                    break;
            }
            if (found == owner.size())
                return true;
        }
        return false;
    };
    for (int index = 0; index < 30; ++index) {
        const street::BuildingRecord &building = fixture.street().buildings()[index];
        QCOMPARE(building.Details.front().label, std::string("Owner"));
        const QString owner = QString::fromStdString(building.Details.front().text);
        QVERIFY2(shownWhole(owner.split(QLatin1Char(' '), Qt::SkipEmptyParts)), qPrintable(owner));
    }
}

#include "orvanestreet_test.moc"
