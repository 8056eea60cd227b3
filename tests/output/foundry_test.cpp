// The files for a virtual tabletop read back as JSON: the journal's pages, the scene's notes and
// picture, and the roll tables against the odds of the bundled data files.
#include "check/tableodds.h"
#include "output/foundryexport.h"
#include "output/foundryjournal.h"
#include "output/foundrymodule.h"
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
#include <QRegularExpression>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <leveldb/db.h>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace {

// Parses the bytes as JSON and reports a parse error, with the bytes, as a non-fatal failure. The
// test keeps running on an empty object, because QJsonDocument::object() returns one for bad or
// non-object input. Later field checks then fail instead of crashing.
QJsonObject ParsedObject(const std::string &bytes)
{
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << bytes;
    return document.object();
}

// A missing or non-string value becomes an empty string, because QJsonValue::toString() defaults
// to empty. A missing field therefore compares unequal to any expected non-empty text.
std::string Text(const QJsonValue &value)
{
    return value.toString().toStdString();
}

TEST(HtmlEscaped, MarkupCharactersAndLineEndsBecomeReferences)
{
    // Each pair is a plain text and its HTML. An existing reference such as "&amp;" is escaped
    // again to "&amp;amp;". A non-ASCII letter passes unchanged. Each of "\n", "\r\n" and a lone
    // "\r" becomes exactly one "<br>".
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
    // Building 2 is given markup in its type, an apostrophe and a line end in its notes, and one
    // labelled and one unlabelled detail.
    std::vector<street::BuildingRecord> records = streetfixture::Records(8);
    records[1].Type = "Inn, <The \"Bell\" & Anchor>";
    records[1].Notes = "Ask for 'Old Tom'\nat the back";
    records[1].Details = {{"Owner", "Mara <Quill>"}, {"", "a line with no label"}};
    const QJsonObject journal =
        ParsedObject(output::FoundryJournalJson({"docks", 7}, "Docks & <Quay>", records));
    // The journal's own name is stored raw, not escaped, unlike the page contents checked below.
    EXPECT_EQ(Text(journal.value("name")), "Docks & <Quay>");

    const QJsonArray pages = journal.value("pages").toArray();
    // One page for the key plus one page per building, so 8 records give 9 pages.
    ASSERT_EQ(pages.size(), qsizetype(records.size() + 1));
    int lastSort = 0;
    // Every page has the text type, format 1 and a sort value strictly above the one before, so
    // the pages keep the order of the array.
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QJsonObject page = pages[i].toObject();
        EXPECT_EQ(Text(page.value("type")), "text");
        EXPECT_EQ(page.value("text").toObject().value("format").toInt(), 1);
        EXPECT_GT(page.value("sort").toInt(), lastSort);
        lastSort = page.value("sort").toInt();
        // After the key, page i is named "i. " plus the unescaped type of record i-1, so numbering
        // starts at 1.
        if (i > 0) {
            EXPECT_EQ(Text(page.value("name")),
                      std::to_string(i) + ". " + records[static_cast<std::size_t>(i - 1)].Type);
        }
    }
    EXPECT_EQ(Text(pages[0].toObject().value("name")), "Key");
    const std::string key = Text(pages[0].toObject().value("text").toObject().value("content"));
    // The key's row for building 2 holds its number, its location and its escaped type as separate
    // cells.
    EXPECT_NE(key.find("<td>2</td><td>" + records[1].Location +
                       "</td><td>Inn, &lt;The &quot;Bell&quot; &amp; Anchor&gt;</td>"),
              std::string::npos)
        << key;
    // An unplaced building has no location in the key.
    EXPECT_NE(key.find("<td>7</td><td></td><td>Type 7</td>"), std::string::npos) << key;

    // Page 2 is record index 1, the inn. Its content is a run of paragraphs: Location,
    // Description, then Notes with apostrophes as "&#39;" and the line end as "<br>". Each detail
    // follows as "Label: value", and an unlabelled detail appears as its value alone.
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
    // Every grid size the export offers is tried, both with and without numbers drawn on the
    // picture.
    for (const int size : output::kVttGridSizes) {
        for (const bool numbers : {false, true}) {
            SCOPED_TRACE(testing::Message() << size << (numbers ? " numbered" : ""));
            const std::vector<output::FileBytes> files = output::FoundryExportFiles(
                {"folder", "docks", size, numbers}, document, streetfixture::MapCodes());
            // The export yields three files: the picture first and the scene last. The middle file
            // is not examined here.
            ASSERT_EQ(files.size(), 3u);
            EXPECT_EQ(files[0].path, QStringLiteral("folder/docks.png"));
            EXPECT_EQ(files[2].path, QStringLiteral("folder/docks-scene.json"));
            // The PNG bytes are decoded so that they can be compared pixel for pixel with the
            // Universal VTT map picture built from the same inputs.
            const QImage picture = QImage::fromData(QByteArray::fromStdString(files[0].bytes));
            // The Universal VTT map's picture, whole cells only, so the grid lies on the map.
            EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
                      output::VttMapImage(document.map, records, size, numbers));
            // The picture is the map's cell grid scaled by the size in pixels per cell.
            EXPECT_EQ(picture.size(), QSize(street::kMapColumns, street::kMapRows) * size);

            const QJsonObject scene = ParsedObject(files[2].bytes);
            EXPECT_EQ(scene.value("width").toInt(), picture.width());
            EXPECT_EQ(scene.value("height").toInt(), picture.height());
            // The default of -1 makes a missing padding fail here, rather than read as 0.
            EXPECT_EQ(scene.value("padding").toInt(-1), 0);
            // Where the tabletop finds the picture unless told otherwise: a folder of its own.
            EXPECT_EQ(Text(scene.value("background").toObject().value("src")), "orvane/docks.png");
            EXPECT_EQ(scene.value("grid").toObject().value("type").toInt(), 1);
            // The scene's grid step equals the cell size, so every grid square covers one map
            // cell.
            EXPECT_EQ(scene.value("grid").toObject().value("size").toInt(), size);

            std::vector<QJsonObject> expected;
            // Only records whose location maps to a cell get a note, placed at the cell's centre.
            // For example, column 3 at size 64 gives x = 3.5 × 64 = 224. A note's text is the
            // record's 1-based index, so numbers skip unplaced buildings instead of being
            // renumbered.
            for (std::size_t i = 0; i < records.size(); ++i)
                if (const auto cell = street::CellOfLocation(records[i].Location))
                    expected.push_back({{"x", (cell->column + 0.5) * size},
                                        {"y", (cell->row + 0.5) * size},
                                        {"text", QString::number(i + 1)}});
            const QJsonArray notes = scene.value("notes").toArray();
            ASSERT_EQ(notes.size(), qsizetype(expected.size()));
            // Notes must come in record order, one for each placed building, compared on position
            // and text.
            for (std::size_t i = 0; i < expected.size(); ++i)
                for (const char *key : {"x", "y", "text"})
                    EXPECT_EQ(notes[qsizetype(i)].toObject().value(key), expected[i].value(key))
                        << i << " " << key;
        }
    }
}

TEST(FoundryExport, AFolderThatCannotBeWrittenGetsNoFile)
{
    // The folder lies two levels below an empty temporary directory and does not exist.
    QTemporaryDir home;
    const QString folder = home.filePath("missing/folder");
    const std::vector<street::BuildingRecord> records = streetfixture::Records(3);
    EXPECT_THROW(output::WriteFoundryExport({folder, "street", 128, false},
                                            {"Docks", records, streetfixture::MapPicture()},
                                            streetfixture::MapCodes()),
                 street::Failure);
    // The failed write left nothing behind, not even the missing parent folders.
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // The call that only builds the bytes is also expected to throw for these arguments, here with
    // a size of 100 instead of 128.
    EXPECT_THROW(output::FoundryExportFiles({folder, "street", 100, false},
                                            {"Docks", records, streetfixture::MapPicture()},
                                            streetfixture::MapCodes()),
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
    // The rejected names include a climb to the parent, a bare "..", separators of either kind,
    // ".." inside a name and an absolute path.
    for (const char *name : {"../outside", "..", "a/b", "a\\b", "docks..old", "/tmp/x"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(output::ExportNameProblem(name).isEmpty());
        // Any other exception type escapes the try and ends the test as an error. A missing throw
        // is recorded as "written".
        try {
            output::WriteFoundryExport({folder, name, 128, false},
                                       {"Docks", records, streetfixture::MapPicture()},
                                       streetfixture::MapCodes());
            ADD_FAILURE() << "written";
        } catch (const street::Failure &failure) {
            EXPECT_EQ(failure.kind(), street::FailureKind::InvalidArgument);
        }
    }
    // Nothing was created beside or above the chosen folder, so no name escaped it.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"chosen"});
    EXPECT_TRUE(QDir(folder).isEmpty());
    // Spaces, dots and hyphens alone are accepted, as long as no ".." or separator appears.
    for (const char *name : {"Docks Ward", "docks.v2", "Ward-3"})
        EXPECT_TRUE(output::ExportNameProblem(name).isEmpty()) << name;
}

// Every id in a document tree: "_id", "entryId" and "pageId", by where they stand.
void CollectIds(const QJsonValue &value, std::map<QString, QString> &ids, const QString &at = {})
{
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            CollectIds(array[i], ids, at + "/" + QString::number(i));
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() == "_id" || it.key() == "entryId" || it.key() == "pageId")
                ids[at + "/" + it.key()] = it.value().toString();
            // The recursion also descends into the id values themselves, but a string adds
            // nothing.
            CollectIds(it.value(), ids, at + "/" + it.key());
        }
    }
}

// The ids come from the export's name and the street's number alone: exported again, the same
// street replaces its documents on the tabletop; another street or name adds its own. Every pin
// opens its own building's page.
TEST(FoundryExport, IdsFollowTheNameAndStreetNumberAndPinsOpenTheirPages)
{
    const std::vector<street::BuildingRecord> records = streetfixture::Records(12);
    const output::StreetDocument document{"Docks", records, streetfixture::MapPicture()};
    // Builds the export files for the given name and street number, with a fixed picture path. Ids
    // are collected from the JSON files only, each keyed under its file path.
    const auto idsOf = [&](const QString &name, std::uint32_t number) {
        std::map<QString, QString> ids;
        for (const output::FileBytes &file :
             output::FoundryExportFiles({"folder", name, 64, false, "maps/docks.png", number},
                                        document, streetfixture::MapCodes()))
            if (file.path.endsWith(".json"))
                CollectIds(ParsedObject(file.bytes), ids, file.path);
        return ids;
    };
    const std::map<QString, QString> ids = idsOf("docks", 7);
    std::set<QString> distinct;
    for (const auto &[at, id] : ids) {
        // Every id, including references, is exactly 16 letters or digits.
        EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9]{16}$").match(id).hasMatch())
            << at.toStdString();
        // Only "_id" fields must be unique. "entryId" and "pageId" are references and are expected
        // to repeat an "_id".
        if (at.endsWith("/_id")) {
            EXPECT_TRUE(distinct.insert(id).second) << at.toStdString();
        }
    }
    // A second export with the same name and number gives identical ids at every place.
    EXPECT_EQ(idsOf("docks", 7), ids);
    for (const auto &[name, number] :
         {std::pair<QString, std::uint32_t>{"docks", 8}, {"quay", 7}}) {
        const std::map<QString, QString> other = idsOf(name, number);
        std::map<QString, QString> renamed;
        // File paths contain the export name followed by "-". Rewriting them to "docks-" lines up
        // each place with the docks/7 export, and at() then throws if a place is missing.
        for (const auto &[at, id] : other)
            renamed[QString(at).replace(name + "-", "docks-")] = id;
        ASSERT_EQ(renamed.size(), ids.size());
        for (const auto &[at, id] : ids)
            EXPECT_NE(renamed.at(at), id) << at.toStdString();
    }

    const std::vector<output::FileBytes> files = output::FoundryExportFiles(
        {"folder", "docks", 64, false, "maps/docks.png", 7}, document, streetfixture::MapCodes());
    // The journal is the middle file and the scene the last, as in the grid test above.
    const QJsonObject journal = ParsedObject(files[1].bytes);
    const QJsonObject scene = ParsedObject(files[2].bytes);
    // The given picture path replaces the default "orvane/<name>.png".
    EXPECT_EQ(Text(scene.value("background").toObject().value("src")), "maps/docks.png");
    std::map<QString, QString> pageNames;
    // The map from page id to page name lets each pin be checked against the page it opens.
    for (const QJsonValue &page : journal.value("pages").toArray())
        pageNames[page.toObject().value("_id").toString()] =
            page.toObject().value("name").toString();
    const QJsonArray notes = scene.value("notes").toArray();
    ASSERT_FALSE(notes.isEmpty());
    for (const QJsonValue &value : notes) {
        const QJsonObject note = value.toObject();
        EXPECT_EQ(note.value("entryId"), journal.value("_id"));
        // operator[] inserts an empty name for an unknown page id, so a pin pointing nowhere fails
        // the prefix check.
        EXPECT_TRUE(pageNames[note.value("pageId").toString()].startsWith(
            note.value("text").toString() + ". "))
            << Text(note.value("text"));
    }
}

TEST(FoundryModule, TheIdIsTheNameMadeSafe)
{
    // The id is "orvane-" plus the lower-cased name. Runs of spaces, dots and underscores collapse
    // to one hyphen, and ends are trimmed. Characters outside ASCII letters and digits, such as
    // "Ä" and "&", are dropped, so "Ärger & Co" becomes "orvane-rger-co".
    const std::pair<QString, QString> cases[] = {
        {"Docks Ward 2", "orvane-docks-ward-2"},
        {"  market..day__old ", "orvane-market-day-old"},
        {"Ärger & Co", "orvane-rger-co"},
    };
    for (const auto &[name, id] : cases)
        EXPECT_EQ(output::FoundryModuleId(name), id) << name.toStdString();
}

// The texts of the HTML fields: a page's content, a table result's name and description.
void CollectHtml(const QJsonValue &value, std::vector<std::string> &html, bool result = false)
{
    // Arrays pass their flag on to their items, so the objects directly inside a "results" array
    // see true. Their own nested objects see false again, because the flag is reset from the key
    // at each level.
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            CollectHtml(item, html, result);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() == "content" || it.key() == "description" ||
                (result && it.key() == "name"))
                html.push_back(Text(it.value()));
            CollectHtml(it.value(), html, it.key() == "results");
        }
    }
}

// A data file's texts bent on markup reach no field the tabletop shows as HTML as markup, in the
// files and in the module's adventure, which the pack holds under its key as the tabletop reads
// it; a long text arrives whole.
TEST(FoundryModule, HostileTextsReachTheAdventureAsTextOnly)
{
    // The hostile text carries a script tag, double and single quotes, a bare ampersand and an
    // image tag with a handler. The 300-character text checks that nothing is cut short.
    const std::string hostile = "X<script>alert(\"1\")</script> & 'Bell' <img src=x onerror=y>";
    const std::string longText(300, 'w');
    std::vector<street::BuildingRecord> records = streetfixture::Records(4);
    // Every field of every record is hostile, and each description also carries the long text.
    for (street::BuildingRecord &record : records) {
        record.Type = hostile;
        record.Description = hostile + longText;
        record.Notes = hostile;
        record.Details = {{hostile, hostile}};
    }
    street::check::SectionOdds section{.header = "[Signs]", .dice = "1d4"};
    section.expression = {1, 4, 0};
    // The table's rows hold the hostile text and the long text as results, so both reach the
    // tabletop's result names.
    section.rows = {{0, 2, {hostile}, 0.625}, {3, 4, {longText}, 0.375}};
    const std::vector<street::check::SectionOdds> tables{section};

    QTemporaryDir home;
    // The module is written with numbers on, an empty picture path and street number 7.
    const output::FoundryExport exported{home.path(), "Docks Ward", 64, true, {}, 7};
    const output::StreetDocument document{"Docks", records, streetfixture::MapPicture()};
    output::WriteFoundryModule(exported, document, streetfixture::MapCodes(), tables);
    // The module's folder is named by its id, which FoundryModuleId derives from the export name.
    const QDir module(home.filePath("orvane-docks-ward"));
    QFile manifestFile(module.filePath("module.json"));
    ASSERT_TRUE(manifestFile.open(QIODevice::ReadOnly));
    const QJsonObject manifest = ParsedObject(manifestFile.readAll().toStdString());
    EXPECT_EQ(Text(manifest.value("id")), "orvane-docks-ward");
    const QJsonObject pack = manifest.value("packs").toArray()[0].toObject();
    EXPECT_EQ(Text(pack.value("type")), "Adventure");

    // The pack's path, relative to the module folder, is opened as a LevelDB database.
    leveldb::DB *opened = nullptr;
    ASSERT_TRUE(
        leveldb::DB::Open({}, module.filePath(pack.value("path").toString()).toStdString(), &opened)
            .ok());
    const std::unique_ptr<leveldb::DB> database(opened);
    std::vector<std::pair<std::string, std::string>> entries;
    // The iterator is declared after the database, so it is destroyed first, as LevelDB requires.
    const std::unique_ptr<leveldb::Iterator> it(database->NewIterator({}));
    for (it->SeekToFirst(); it->Valid(); it->Next())
        entries.emplace_back(it->key().ToString(), it->value().ToString());
    // The pack holds exactly one record, keyed "!adventures!" plus the adventure's own id.
    ASSERT_EQ(entries.size(), 1u);
    const QJsonObject adventure = ParsedObject(entries[0].second);
    EXPECT_EQ(entries[0].first, "!adventures!" + Text(adventure.value("_id")));
    const QJsonObject scene = adventure.value("scenes").toArray()[0].toObject();
    const QString picture = scene.value("background").toObject().value("src").toString();
    // Inside the module, the scene's picture points to the copy under the module's own folder, and
    // that file exists.
    EXPECT_EQ(picture, "modules/orvane-docks-ward/map.png");
    EXPECT_TRUE(QFile::exists(module.filePath("map.png")));
    EXPECT_EQ(adventure.value("tables").toArray().size(), 1);

    // HTML fields are gathered from the adventure, from the loose export files and from the roll
    // table on its own.
    std::vector<std::string> html;
    CollectHtml(adventure, html);
    for (const output::FileBytes &file :
         output::FoundryExportFiles(exported, document, streetfixture::MapCodes()))
        if (file.path.endsWith(".json"))
            CollectHtml(ParsedObject(file.bytes), html);
    CollectHtml(ParsedObject(output::FoundryRollTableJson(section)), html);
    ASSERT_GT(html.size(), 10u);
    int whole = 0;
    // An escaped text has no raw tag, no quote characters and no ampersand followed by a space,
    // since a real reference such as "&amp;" ends in ";". Each text holding the long text whole is
    // counted.
    for (const std::string &text : html) {
        EXPECT_EQ(text.find("<script"), std::string::npos) << text;
        EXPECT_EQ(text.find("<img"), std::string::npos) << text;
        EXPECT_EQ(text.find('"'), std::string::npos) << text;
        EXPECT_EQ(text.find('\''), std::string::npos) << text;
        EXPECT_EQ(text.find("& "), std::string::npos) << text;
        whole += text.find(longText) != std::string::npos;
    }
    EXPECT_GE(whole, 3); // the description's page, the table's result, in files and adventure
}

// The percentages of the odds' text, section by section, in the order of its lines.
std::vector<std::vector<double>> PrintedPercents(const std::string &text)
{
    // Starts with one section; each empty line opens the next. Only lines ending in '%' are read,
    // as the number after the last tab. For example, "Bell\t37.5%" gives 37.5, because stod stops
    // at the '%'.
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

// Parameterised by the name of a data file beside the bundled data.
class FoundryRollTables : public testing::TestWithParam<const char *> {};

// Every row, blank row, missing row and overflow that --odds prints a chance for has that share
// of the table's die, to within 0.01 percentage points, and the ranges cover the die once.
TEST_P(FoundryRollTables, WeightsAreTheOddsOfEveryRow)
{
    // The bundled city.dat, and the village beside it.
    const std::string path =
        (std::filesystem::path(ORVANE_BUNDLED_DATA).parent_path() / GetParam()).string();
    const std::vector<street::check::SectionOdds> sections = street::check::OddsOfTables(path);
    // The printed text is read back so that the weights can be compared with what the odds report
    // shows the user.
    const std::vector<std::vector<double>> printed =
        PrintedPercents(street::check::FormatOdds(sections).text);
    ASSERT_EQ(printed.size(), sections.size());
    // One roll table file per section, in the same order as the sections.
    const std::vector<output::FileBytes> files = output::FoundryRollTableFiles("tables", sections);
    ASSERT_EQ(files.size(), sections.size());
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const street::check::SectionOdds &section = sections[s];
        SCOPED_TRACE(section.header);
        const QJsonObject table = ParsedObject(files[s].bytes);
        // The table's name is the section header without its brackets.
        EXPECT_EQ("[" + Text(table.value("name")) + "]", section.header);
        const QJsonArray results = table.value("results").toArray();
        // Ranges must be contiguous from 1, and each weight must equal its range's width. For
        // example, [4, 6] has weight 3.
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
        // The last upper bound is the die's size, so the ranges cover 1 to total exactly once.
        const qint64 total = next - 1;
        EXPECT_EQ(Text(table.value("formula")), "1d" + std::to_string(total));

        // The outcomes in the order the odds print them, matched to the results that have weight.
        std::vector<std::pair<std::string, double>> outcomes;
        // Outcomes follow the printed order: rows with their columns joined by " | ", then the
        // blank row, the missing row, and the overflow only when it can happen.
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
        // A result is taken only if its name matches the escaped outcome and the outcome has a
        // chance. Otherwise the share is 0, so outcomes that never occur have no result. For
        // example, weight 3 of a 1d8 gives 37.5%.
        for (std::size_t o = 0; o < outcomes.size(); ++o) {
            double share = 0;
            if (r < results.size() &&
                Text(results[r].toObject().value("name")) ==
                    output::HtmlEscaped(outcomes[o].first) &&
                outcomes[o].second > 0)
                share = 100.0 * double(results[r++].toObject().value("weight").toInteger()) /
                        double(total);
            EXPECT_NEAR(share, printed[s][o], 0.01) << outcomes[o].first;
        }
        // Every result was matched to an outcome, so the table holds no extra entries.
        EXPECT_EQ(r, results.size());
    }
}

// Both the bundled city.dat and village.dat are checked.
INSTANTIATE_TEST_SUITE_P(BundledDataFiles, FoundryRollTables,
                         testing::Values("city.dat", "village.dat"));

TEST(FoundryRollTables, ExactWeightsForSmallDiceAndAResultForTheRollsThatFindNoRow)
{
    street::check::SectionOdds section{.header = "[Signs]", .dice = "1d4"};
    section.expression = {1, 4, 0};
    // 1d4 rolls 0 and 4 one time in eight each, 1 to 3 one in four: rows 0-1 and 2-2, no row above.
    section.rows = {{0, 1, {"Bell"}, 0.375}, {2, 2, {"Anchor"}, 0.25}, {3, 3, {"Never"}, 0}};
    // Each weight is its chance times 8: 0.375 gives 3 and 0.25 gives 2. The row with chance 0
    // gets no result. The rolls that find no row get a result of their own, placed after the rows.
    section.noRowChance = 0.375;
    const QJsonObject table = ParsedObject(output::FoundryRollTableJson(section));
    EXPECT_EQ(Text(table.value("name")), "Signs");
    // The table rolls a die sized to the weights, 1d8, not the section's own 1d4.
    EXPECT_EQ(Text(table.value("formula")), "1d8");
    const QJsonArray results = table.value("results").toArray();
    ASSERT_EQ(results.size(), 3);
    const std::pair<const char *, int> expected[] = {{"Bell", 3}, {"Anchor", 2}, {"(no row)", 3}};
    for (qsizetype i = 0; i < results.size(); ++i) {
        EXPECT_EQ(Text(results[i].toObject().value("name")), expected[i].first);
        EXPECT_EQ(results[i].toObject().value("weight").toInt(), expected[i].second);
    }
}

} // namespace
