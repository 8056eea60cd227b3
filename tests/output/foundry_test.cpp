// The files for a virtual tabletop read back as JSON: the journal's pages, the scene's notes and
// picture, and the roll tables against the odds of the bundled data files.
#include "check/tableodds.h"
#include "output/foundryexport.h"
#include "output/foundryjournal.h"
#include "output/foundryrolltables.h"
#include "output/htmltext.h"
#include "output/vttgrid.h"
#include "output/vttmapimage.h"
#include "street/failure.h"
#include "street/locationcell.h"
#include "streetfixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

QJsonObject ParsedObject(const std::string &bytes)
{
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << bytes;
    return document.object();
}

std::string Text(const QJsonValue &value)
{
    return value.toString().toStdString();
}

TEST(HtmlEscaped, MarkupCharactersAndLineEndsBecomeReferences)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain café", "plain café"},
        {"<b>&amp;</b>", "&lt;b&gt;&amp;amp;&lt;/b&gt;"},
        {R"(say "hi" 'now')", "say &quot;hi&quot; &#39;now&#39;"},
        {"one\ntwo\r\nthree\rfour", "one<br>two<br>three<br>four"},
    };
    for (const auto &[text, html] : cases)
        EXPECT_EQ(output::HtmlEscaped(text), html) << text;
}

TEST(FoundryJournal, KeyThenOneEscapedPageForEachBuildingInOrder)
{
    std::vector<street::BuildingRecord> records = streetfixture::Records(8);
    records[1].Type = "Inn, <The \"Bell\" & Anchor>";
    records[1].Notes = "Ask for 'Old Tom'\nat the back";
    records[1].Details = {{"Owner", "Mara <Quill>"}, {"", "a line with no label"}};
    const QJsonObject journal = ParsedObject(output::FoundryJournalJson("Docks & <Quay>", records));
    EXPECT_EQ(Text(journal.value("name")), "Docks & <Quay>");

    const QJsonArray pages = journal.value("pages").toArray();
    ASSERT_EQ(pages.size(), qsizetype(records.size() + 1));
    int lastSort = 0;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QJsonObject page = pages[i].toObject();
        EXPECT_EQ(Text(page.value("type")), "text");
        EXPECT_EQ(page.value("text").toObject().value("format").toInt(), 1);
        EXPECT_GT(page.value("sort").toInt(), lastSort);
        lastSort = page.value("sort").toInt();
        if (i > 0) {
            EXPECT_EQ(Text(page.value("name")),
                      std::to_string(i) + ". " + records[static_cast<std::size_t>(i - 1)].Type);
        }
    }
    EXPECT_EQ(Text(pages[0].toObject().value("name")), "Key");
    const std::string key = Text(pages[0].toObject().value("text").toObject().value("content"));
    EXPECT_NE(key.find("<td>2</td><td>" + records[1].Location +
                       "</td><td>Inn, &lt;The &quot;Bell&quot; &amp; Anchor&gt;</td>"),
              std::string::npos)
        << key;
    // An unplaced building has no location in the key.
    EXPECT_NE(key.find("<td>7</td><td></td><td>Type 7</td>"), std::string::npos) << key;

    const std::string inn = Text(pages[2].toObject().value("text").toObject().value("content"));
    EXPECT_EQ(inn, "<p><strong>Location:</strong> " + records[1].Location +
                       "</p><p><strong>Description:</strong> Description 2</p>"
                       "<p><strong>Notes:</strong> Ask for &#39;Old Tom&#39;<br>at the back</p>"
                       "<p>Owner: Mara &lt;Quill&gt;</p><p>a line with no label</p>");
}

TEST(FoundryScene, NotesAtTheCentresOfTheBuildingsCellsOnThePicturesSize)
{
    const std::vector<street::BuildingRecord> records = streetfixture::Records(20);
    const output::StreetDocument document{"Docks", records, streetfixture::MapPicture()};
    for (const int size : output::kVttGridSizes) {
        for (const bool numbers : {false, true}) {
            SCOPED_TRACE(testing::Message() << size << (numbers ? " numbered" : ""));
            const std::vector<output::FileBytes> files =
                output::FoundryExportFiles({"folder", "docks", size, numbers}, document);
            ASSERT_EQ(files.size(), 3u);
            EXPECT_EQ(files[0].path, QStringLiteral("folder/docks.png"));
            EXPECT_EQ(files[2].path, QStringLiteral("folder/docks-scene.json"));
            const QImage picture = QImage::fromData(QByteArray::fromStdString(files[0].bytes));
            // The Universal VTT map's picture, whole cells only, so the grid lies on the map.
            EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
                      output::VttMapImage(document.map, records, size, numbers));
            EXPECT_EQ(picture.size(), QSize(street::kMapColumns, street::kMapRows) * size);

            const QJsonObject scene = ParsedObject(files[2].bytes);
            EXPECT_EQ(scene.value("width").toInt(), picture.width());
            EXPECT_EQ(scene.value("height").toInt(), picture.height());
            EXPECT_EQ(scene.value("padding").toInt(-1), 0);
            EXPECT_EQ(Text(scene.value("background").toObject().value("src")), "docks.png");
            EXPECT_EQ(scene.value("grid").toObject().value("type").toInt(), 1);
            EXPECT_EQ(scene.value("grid").toObject().value("size").toInt(), size);

            std::vector<QJsonObject> expected;
            for (std::size_t i = 0; i < records.size(); ++i)
                if (const auto cell = street::CellOfLocation(records[i].Location))
                    expected.push_back({{"x", (cell->column + 0.5) * size},
                                        {"y", (cell->row + 0.5) * size},
                                        {"text", QString::number(i + 1)}});
            const QJsonArray notes = scene.value("notes").toArray();
            ASSERT_EQ(notes.size(), qsizetype(expected.size()));
            for (std::size_t i = 0; i < expected.size(); ++i)
                for (const char *key : {"x", "y", "text"})
                    EXPECT_EQ(notes[qsizetype(i)].toObject().value(key), expected[i].value(key))
                        << i << " " << key;
        }
    }
}

TEST(FoundryExport, AFolderThatCannotBeWrittenGetsNoFile)
{
    QTemporaryDir home;
    const QString folder = home.filePath("missing/folder");
    const std::vector<street::BuildingRecord> records = streetfixture::Records(3);
    EXPECT_THROW(output::WriteFoundryExport({folder, "street", 128, false},
                                            {"Docks", records, streetfixture::MapPicture()}),
                 street::Failure);
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_THROW(output::FoundryExportFiles({folder, "street", 100, false},
                                            {"Docks", records, streetfixture::MapPicture()}),
                 street::Failure);
}

// A name begins the files' names: one that would reach outside the chosen folder is refused
// before anything is written.
TEST(FoundryExport, ANameThatLeavesTheFolderIsRefused)
{
    QTemporaryDir home;
    const QString folder = home.filePath("chosen");
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::vector<street::BuildingRecord> records = streetfixture::Records(3);
    for (const char *name : {"../outside", "..", "a/b", "a\\b", "docks..old", "/tmp/x"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(output::ExportNameProblem(name).isEmpty());
        try {
            output::WriteFoundryExport({folder, name, 128, false},
                                       {"Docks", records, streetfixture::MapPicture()});
            ADD_FAILURE() << "written";
        } catch (const street::Failure &failure) {
            EXPECT_EQ(failure.kind(), street::FailureKind::InvalidArgument);
        }
    }
    EXPECT_EQ(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"chosen"});
    EXPECT_TRUE(QDir(folder).isEmpty());
    for (const char *name : {"Docks Ward", "docks.v2", "Ward-3"})
        EXPECT_TRUE(output::ExportNameProblem(name).isEmpty()) << name;
}

// The percentages of the odds' text, section by section, in the order of its lines.
std::vector<std::vector<double>> PrintedPercents(const std::string &text)
{
    std::vector<std::vector<double>> sections(1);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty())
            sections.emplace_back();
        else if (line.ends_with('%'))
            sections.back().push_back(std::stod(line.substr(line.rfind('\t') + 1)));
    }
    return sections;
}

class FoundryRollTables : public testing::TestWithParam<const char *> {};

// Every row, blank row, missing row and overflow that --odds prints a chance for has that share
// of the table's die, to within 0.01 percentage points, and the ranges cover the die once.
TEST_P(FoundryRollTables, WeightsAreTheOddsOfEveryRow)
{
    // The bundled city.dat, and the village beside it.
    const std::string path =
        (std::filesystem::path(ORVANE_BUNDLED_DATA).parent_path() / GetParam()).string();
    const std::vector<street::check::SectionOdds> sections = street::check::OddsOfTables(path);
    const std::vector<std::vector<double>> printed =
        PrintedPercents(street::check::FormatOdds(sections).text);
    ASSERT_EQ(printed.size(), sections.size());
    const std::vector<output::FileBytes> files = output::FoundryRollTableFiles("tables", sections);
    ASSERT_EQ(files.size(), sections.size());
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const street::check::SectionOdds &section = sections[s];
        SCOPED_TRACE(section.header);
        const QJsonObject table = ParsedObject(files[s].bytes);
        EXPECT_EQ("[" + Text(table.value("name")) + "]", section.header);
        const QJsonArray results = table.value("results").toArray();
        qint64 next = 1;
        for (const QJsonValue &value : results) {
            const QJsonObject result = value.toObject();
            const QJsonArray range = result.value("range").toArray();
            EXPECT_EQ(range[0].toInteger(), next);
            EXPECT_EQ(range[1].toInteger() - range[0].toInteger() + 1,
                      result.value("weight").toInteger());
            EXPECT_EQ(Text(result.value("type")), "text");
            EXPECT_EQ(result.value("drawn"), QJsonValue(false));
            next = range[1].toInteger() + 1;
        }
        const qint64 total = next - 1;
        EXPECT_EQ(Text(table.value("formula")), "1d" + std::to_string(total));

        // The outcomes in the order the odds print them, matched to the results that have weight.
        std::vector<std::pair<std::string, double>> outcomes;
        for (const street::check::RowOdds &row : section.rows) {
            std::string text;
            for (const std::string &column : row.texts)
                text += (text.empty() ? "" : " | ") + column;
            outcomes.emplace_back(text, row.chance);
        }
        outcomes.emplace_back("(blank row)", section.blankRowChance);
        outcomes.emplace_back("(no row)", section.noRowChance);
        if (section.overflowChance > 0)
            outcomes.emplace_back("(overflow)", section.overflowChance);
        ASSERT_EQ(outcomes.size(), printed[s].size());
        qsizetype r = 0;
        for (std::size_t o = 0; o < outcomes.size(); ++o) {
            double share = 0;
            if (r < results.size() &&
                Text(results[r].toObject().value("text")) == outcomes[o].first &&
                outcomes[o].second > 0)
                share = 100.0 * double(results[r++].toObject().value("weight").toInteger()) /
                        double(total);
            EXPECT_NEAR(share, printed[s][o], 0.01) << outcomes[o].first;
        }
        EXPECT_EQ(r, results.size());
    }
}

INSTANTIATE_TEST_SUITE_P(BundledDataFiles, FoundryRollTables,
                         testing::Values("city.dat", "village.dat"));

TEST(FoundryRollTables, ExactWeightsForSmallDiceAndAResultForTheRollsThatFindNoRow)
{
    street::check::SectionOdds section{.header = "[Signs]", .dice = "1d4"};
    section.expression = {1, 4, 0};
    // 1d4 rolls 0 and 4 one time in eight each, 1 to 3 one in four: rows 0-1 and 2-2, no row above.
    section.rows = {{0, 1, {"Bell"}, 0.375}, {2, 2, {"Anchor"}, 0.25}, {3, 3, {"Never"}, 0}};
    section.noRowChance = 0.375;
    const QJsonObject table = ParsedObject(output::FoundryRollTableJson(section));
    EXPECT_EQ(Text(table.value("name")), "Signs");
    EXPECT_EQ(Text(table.value("formula")), "1d8");
    const QJsonArray results = table.value("results").toArray();
    ASSERT_EQ(results.size(), 3);
    const std::pair<const char *, int> expected[] = {{"Bell", 3}, {"Anchor", 2}, {"(no row)", 3}};
    for (qsizetype i = 0; i < results.size(); ++i) {
        EXPECT_EQ(Text(results[i].toObject().value("text")), expected[i].first);
        EXPECT_EQ(results[i].toObject().value("weight").toInt(), expected[i].second);
    }
}

} // namespace
