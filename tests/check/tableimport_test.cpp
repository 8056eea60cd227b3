/*
 * Tests ImportTable, which turns rows into a data-file section under a given header. The rows can
 * be CSV, tab- or semicolon-separated ranges or weights, book lists led by a dice line, or plain
 * lists with ^ weights. A good import is written to a temporary file and read back through
 * OddsOfTables and CheckDataFile. The share each row was asked for is then held against the chance
 * the odds reader computes, and no checker finding may fall inside the section. Bad sources must
 * give no section and problems naming their lines; tolerated oddities become warnings in notes.
 * The comment line, header refusals, binary input and the row limit each have their own test.
 */
#include "check/datafilecheck.h"
#include "check/tableimport.h"
#include "check/tableodds.h"
#include "tests/support/street/param_name.h"
#include "tests/support/street/temp_data_file.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using street::check::CheckDataFile;
using street::check::Finding;
using street::check::ImportTable;
using street::check::OddsOfTables;
using street::check::SectionOdds;
using street::check::TableImport;
using street_data_test::TempDataFile;

// A table the odds list: the imported section stands at the top of a file of its own.
const std::string kHeader = "[Goods]";

// texts are the row texts expected in the section, and asked is the share each row's source means,
// in the same order.
struct ImportCase {
    std::string name;
    std::string source;
    std::vector<std::string> texts; // as the section's rows carry them
    std::vector<double> asked;
};

void PrintTo(const ImportCase &item, std::ostream *out)
{
    *out << item.name;
}

class ImportedTable : public ::testing::TestWithParam<ImportCase> {};

// Every form gives each entry the share its source means, and the section written gives each row
// that share to within 0.1 percentage points when the checker and the odds read it back.
TEST_P(ImportedTable, GivesEveryRowItsShareAsTheOddsReadIt)
{
    const ImportCase &item = GetParam();
    const TableImport imported = ImportTable(item.source, kHeader);
    ASSERT_EQ(imported.problems, std::vector<Finding>{});
    ASSERT_EQ(imported.rows.size(), item.texts.size());

    // The section is followed by one more line in the file; the odds must still list one table
    // only.
    const TempDataFile file(imported.section + "end of the imported section\n");
    const std::vector<SectionOdds> odds = OddsOfTables(file.path());
    ASSERT_EQ(odds.size(), 1u);
    EXPECT_EQ(odds[0].dice, imported.dice);
    ASSERT_EQ(odds[0].rows.size(), item.texts.size());
    // A sum of 0 means no roll of the written dice lands on a blank row, on no row or out of
    // range, so every chance goes to a row.
    EXPECT_EQ(odds[0].blankRowChance + odds[0].noRowChance + odds[0].overflowChance, 0.0);
    int nextLow = 0;
    for (std::size_t row = 0; row < item.texts.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(imported.rows[row].text, item.texts[row]);
        EXPECT_EQ(odds[0].rows[row].texts[0], item.texts[row]);
        // asked must match almost exactly (1e-12), while the chance the odds give need only come
        // within 0.001, since rows get whole rolls.
        EXPECT_NEAR(imported.rows[row].asked, item.asked[row], 1e-12);
        // The chance the importer reports for a row is the very one the odds reader computes.
        EXPECT_EQ(imported.rows[row].chance, odds[0].rows[row].chance);
        EXPECT_GT(odds[0].rows[row].chance, 0.0);
        EXPECT_NEAR(odds[0].rows[row].chance, item.asked[row], 0.001);
        // Low is the first roll a row takes, so the ranges read as the user expects.
        EXPECT_EQ(odds[0].rows[row].low, nextLow);
        // The ranges must join up from 0, with each row's low one past the previous row's high.
        nextLow = odds[0].rows[row].high + 1;
    }

    // The section's line count is its number of line ends. Every checker finding must fall on a
    // later line, so none lies inside the import.
    const int sectionLines =
        static_cast<int>(std::count(imported.section.begin(), imported.section.end(), '\n'));
    for (const Finding &finding : CheckDataFile(file.path()))
        EXPECT_GT(finding.line, sectionLines) << finding.message;
}

// "book d100 with 00" reads 00 as 100, so 96 to 100 is 5 of 100, or 0.05. "book rolls no row
// covers" gives A and B 0.5 each: the missing 3 to 4 share goes to the others. "a share too small
// for one roll of a small die" still needs a chance above 0 for Rare.
INSTANTIATE_TEST_SUITE_P(
    Forms, ImportedTable,
    ::testing::Values(
        ImportCase{"csv ranges",
                   "1-3,Goblins\n4-5,Orcs\n6,Dragon\n",
                   {"Goblins", "Orcs", "Dragon"},
                   {3.0 / 6, 2.0 / 6, 1.0 / 6}},
        ImportCase{"csv ranges with a header row and dashes",
                   "Roll,Result\r\n1\xE2\x80\x93"
                   "2,Rats\r\n3 \xE2\x80\x94 4, Bats \r\n",
                   {"Rats", "Bats"},
                   {0.5, 0.5}},
        ImportCase{"csv weights with a header row",
                   "Result,Weight\nGoblins,3\nOrcs,1\n",
                   {"Goblins", "Orcs"},
                   {0.75, 0.25}},
        ImportCase{"quoted csv fields",
                   "\"Sword, rusty\",2\n\"Shield \"\"Old\"\"\",1\n",
                   {"Sword, rusty", "Shield \"Old\""},
                   {2.0 / 3, 1.0 / 3}},
        ImportCase{"tab separated rows", "1-2\tA\n3-6\tB\n", {"A", "B"}, {2.0 / 6, 4.0 / 6}},
        ImportCase{"semicolon separated rows with a header row",
                   "Result;Weight\nA;1\nB, C;3\n",
                   {"A", "B, C"},
                   {0.25, 0.75}},
        ImportCase{"book d8",
                   "d8 Device\n1 Lever\n2-3 Wheel\n4\xE2\x80\x93"
                   "8 Gear\n",
                   {"Lever", "Wheel", "Gear"},
                   {1.0 / 8, 2.0 / 8, 5.0 / 8}},
        ImportCase{"book d100 with 00",
                   "d100 Weather\n01\xE2\x80\x93"
                   "05 Storm\n06-95 Fair\n96\xE2\x80\x94"
                   "00 Fog\n",
                   {"Storm", "Fair", "Fog"},
                   {0.05, 0.90, 0.05}},
        ImportCase{"book 2d6 bell",
                   "2d6 Omens\n2-4 Bad\n5-9 Plain\n10-12 Good\n",
                   {"Bad", "Plain", "Good"},
                   {6.0 / 36, 24.0 / 36, 6.0 / 36}},
        ImportCase{"book 1d20 with punctuation",
                   "1d20\n1-10. Day\n11-20: Night\n",
                   {"Day", "Night"},
                   {0.5, 0.5}},
        ImportCase{
            "book d10 whose 0 is 10", "d10\n1-9 Common\n0 Rare\n", {"Common", "Rare"}, {0.9, 0.1}},
        ImportCase{"book rolls no row covers", "d6\n1-2 A\n5-6 B\n", {"A", "B"}, {0.5, 0.5}},
        ImportCase{"plain list with weights",
                   "Ruby ^3\nPearl\n\n  Onyx^2  \n",
                   {"Ruby", "Pearl", "Onyx"},
                   {3.0 / 6, 1.0 / 6, 2.0 / 6}},
        ImportCase{
            "plain list of equals", "A\nB\nC\n", {"A", "B", "C"}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        ImportCase{"plain list keeps a quote with no comma",
                   "The \"Red\" Lion\nInn\n",
                   {"The \"Red\" Lion", "Inn"},
                   {0.5, 0.5}},
        ImportCase{"plain list opening with dice",
                   "1d6 gold pieces\nA silver ring\n",
                   {"1d6 gold pieces", "A silver ring"},
                   {0.5, 0.5}},
        ImportCase{"windows-1252 texts",
                   "Caf\xE9,1\nNa\xEFve,1\n",
                   {"Caf\xC3\xA9", "Na\xC3\xAFve"},
                   {0.5, 0.5}},
        ImportCase{"utf8 texts",
                   "Caf\xC3\xA9 ^2\nNa\xC3\xAFve\n",
                   {"Caf\xC3\xA9", "Na\xC3\xAFve"},
                   {2.0 / 3, 1.0 / 3}},
        ImportCase{"a share too small for one roll of a small die",
                   "Common ^100000\nRare\n",
                   {"Common", "Rare"},
                   {100000.0 / 100001, 1.0 / 100001}}),
    [](const ::testing::TestParamInfo<ImportCase> &info) {
        return street_test::ParamName(info.param.name);
    });

// line is the 1-based source line the single problem must name, and says is a piece of its
// message.
struct BadSource {
    std::string name;
    std::string source;
    int line;
    std::string says;
};

void PrintTo(const BadSource &item, std::ostream *out)
{
    *out << item.name;
}

class BadImport : public ::testing::TestWithParam<BadSource> {};

// A source that cannot be read whole imports nothing and says which line is wrong.
TEST_P(BadImport, ImportsNothingAndNamesTheLine)
{
    const BadSource &item = GetParam();
    const TableImport imported = ImportTable(item.source, kHeader);
    EXPECT_EQ(imported.section, "");
    EXPECT_TRUE(imported.rows.empty());
    ASSERT_EQ(imported.problems.size(), 1u);
    EXPECT_EQ(imported.problems[0].line, item.line);
    EXPECT_NE(imported.problems[0].message.find(item.says), std::string::npos)
        << imported.problems[0].message;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadImport,
    ::testing::Values(
        BadSource{"empty source", " \n\n", 1, "no entry"},
        BadSource{"overlapping book ranges", "d8\n1-2 A\n2-3 B\n", 3, "overlap"},
        BadSource{"book rows out of order", "d8\n5 A\n1 B\n", 3, "come before"},
        BadSource{"book roll beyond its dice", "d8\n1 A\n9 B\n", 3, "outside 1d8 (1 to 8)"},
        BadSource{"book roll below its dice", "2d6\n1 A\n2-12 B\n", 2, "outside 2d6 (2 to 12)"},
        BadSource{"book line without a roll", "d8\n1 A\nA lever\n", 3, "not a row of the list"},
        BadSource{"book without rows", "d8 Device\n", 1, "no entry"},
        BadSource{"range that is not numbers", "1-3,A\nx-4,B\n", 2, "not a roll"},
        BadSource{"backward range", "1-3,A\n6-4,B\n", 2, "runs backwards"},
        BadSource{"csv row of three fields", "1-3,A\n4-6,B,C\n", 2, "not a row of the table"},
        BadSource{"csv quote not closed", "1-3,A\n4-6,\"B\n", 2, "not closed"},
        BadSource{"weight of 0", "Goblins,3\nOrcs,0\n", 2, "weight \"0\""},
        BadSource{"weight not whole", "Goblins,3\nOrcs,2.5\n", 2, "weight \"2.5\""},
        BadSource{"csv row without text", "1-3,A\n4-6,\n", 2, "no text"},
        BadSource{"plain weight not a number", "Ruby\nPearl ^x\n", 2, "weight \"x\""},
        BadSource{"plain list mixed with csv rows", "Ruby\nGoblins,3\n", 2, "CSV"},
        BadSource{"quote with a comma", "Say \"hi\", Bob\nNo\n", 1, "double quote"},
        BadSource{"text opening with a quote", "\"Hi\" she said\nNo\n", 1, "double quote"},
        BadSource{"book range spelt in words", "d8\n1-3 Lever\n4 to 8 - Pulley\n", 3,
                  "write it with a dash, as 4-8"},
        BadSource{"book range spelt with through", "d20\n1 through 19 Miss\n20 Hit\n", 2,
                  "as 1-19"},
        BadSource{"NUL byte", std::string("Ruby\nPe\0arl\n", 12), 2, "0x00 (NUL)"},
        BadSource{"escape byte", "Ruby\n\x1B]0;owned\x07Pearl\n", 2, "0x1B"}),
    [](const ::testing::TestParamInfo<BadSource> &info) {
        return street_test::ParamName(info.param.name);
    });

TEST(ImportTable, ReportsEveryBadLineAtOnce)
{
    const TableImport imported = ImportTable("d6\n1 A\n1 B\nC\n", kHeader);
    std::vector<int> lines;
    for (const Finding &problem : imported.problems)
        lines.push_back(problem.line);
    EXPECT_EQ(lines, (std::vector<int>{3, 4}));
}

TEST(ImportTable, RefusesAHeaderThatIsNoTableOfOneText)
{
    for (const std::string header : {"Gems", "[Gems] ", "[]", "[Function]", "[WardNames]"}) {
        const TableImport imported = ImportTable("A\n", header);
        ASSERT_EQ(imported.problems.size(), 1u) << header;
        EXPECT_EQ(imported.problems[0].line, 0) << header;
        EXPECT_EQ(imported.section, "") << header;
    }
}

TEST(ImportTable, WritesTheSectionAsTheFilesRowsStand)
{
    // Two equal entries give dice 1d1. 1d1 spans 0 to 1 with half at each end, so rows 0,0 and 1,1
    // each get 1/2. The texts are written quoted.
    const TableImport imported = ImportTable("Ruby\nPearl\n", "[Gems]");
    EXPECT_EQ(imported.dice, "1d1");
    EXPECT_EQ(imported.section, "[Gems]\n1d1\n2\n0,0,\"Ruby\"\n1,1,\"Pearl\"\n");
}

struct NotedSource {
    std::string name;
    std::string source;
    std::vector<std::pair<int, std::string>> notes; // line and a piece of the message
};

void PrintTo(const NotedSource &item, std::ostream *out)
{
    *out << item.name;
}

class NotedImport : public ::testing::TestWithParam<NotedSource> {};

// What the section leaves out of its source, or reads otherwise than the source is written, is a
// warning on its line; the section is made all the same.
TEST_P(NotedImport, MakesTheSectionAndNotesWhatItLeavesOut)
{
    const NotedSource &item = GetParam();
    const TableImport imported = ImportTable(item.source, kHeader);
    // Notes are separate from problems: problems stay empty and the section is still written.
    EXPECT_EQ(imported.problems, std::vector<Finding>{});
    EXPECT_NE(imported.section, "");
    ASSERT_EQ(imported.notes.size(), item.notes.size());
    for (std::size_t note = 0; note < item.notes.size(); ++note) {
        EXPECT_EQ(imported.notes[note].severity, Finding::Severity::Warning);
        EXPECT_EQ(imported.notes[note].line, item.notes[note].first);
        EXPECT_NE(imported.notes[note].message.find(item.notes[note].second), std::string::npos)
            << imported.notes[note].message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NotedImport,
    ::testing::Values(
        NotedSource{"book covering every roll", "d8\n1-3 A\n4-8 B\n", {}},
        NotedSource{"book missing its last roll",
                    "d8 Device\n1-3 Lever\n4-7 Wheel\n",
                    {{3, "roll 8 is in no row: its share goes to the others"}}},
        NotedSource{"book missing rolls between rows",
                    "d6\n1-2 A\n5-6 B\n",
                    {{3, "rolls 3 to 4 are in no row: their share goes to the others"}}},
        NotedSource{"book missing its first rolls", "2d6\n4-12 A\n", {{2, "rolls 2 to 3 are"}}},
        NotedSource{"book d100 whose 00 is missing", "d100\n01-99 A\n", {{2, "roll 100 is"}}},
        NotedSource{"csv ranges with a gap", "1-3,A\n5-6,B\n", {{2, "roll 4 is"}}},
        NotedSource{"line in windows-1252",
                    "Tea\nCaf\xE9\n",
                    {{2, "not UTF-8: its bytes are read as Windows-1252, \"Caf\xC3\xA9\""}}}),
    [](const ::testing::TestParamInfo<NotedSource> &info) {
        return street_test::ParamName(info.param.name);
    });

TEST(ImportTable, CommentsWhereTheRowsCameFromAndTheSharesAsked)
{
    // 12.50% and 87.50% are the shares 1/8 and 7/8 asked by the d8 book, printed to two places.
    // Without a source name the comment says "rows pasted".
    EXPECT_EQ(ImportTable("d8 Device\n1 Lever\n2-8 Gear\n", "[Device]", "devices.txt").comment,
              "; [Device] from devices.txt, a list for 1d8; shares asked: 12.50% 87.50%\n");
    EXPECT_EQ(ImportTable("A\nB\n", "[Gems]").comment,
              "; [Gems] from rows pasted, a list of entries; shares asked: 50.00% 50.00%\n");
    // A name holding a line end stays on the comment's line.
    const TableImport named = ImportTable("1-3,A\n", "[Gems]", "gems\n[Gems].csv");
    // The line end inside the name is printed as "?", so the comment stays one line.
    EXPECT_EQ(named.comment, "; [Gems] from gems?[Gems].csv, a CSV of ranges; shares asked: "
                             "100.00%\n");
    // These rows, whose rolls repeat, give an empty comment.
    EXPECT_EQ(ImportTable("1-3,A\n1,B\n", "[Gems]").comment, "");
}

// A file that is no table, such as a picture, is told in a few short lines that quote no raw
// byte: a message must not drive the terminal it is printed on.
TEST(ImportTable, ABinaryFileIsToldInShortPrintableLines)
{
    std::string binary;
    // 3000 lines, each holding an escape byte and 400 bytes at or above 0x80, none of them valid
    // table rows.
    for (int line = 0; line < 3000; ++line)
        binary += "\x89PNG\x1B[31m" + std::string(400, static_cast<char>(0x80 + line % 64)) + "\n";
    const TableImport imported = ImportTable(binary, kHeader);
    EXPECT_EQ(imported.section, "");
    ASSERT_FALSE(imported.problems.empty());
    // At most 21 problems, and the last one speaks of more lines instead of listing them all.
    EXPECT_LE(imported.problems.size(), 21u);
    EXPECT_NE(imported.problems.back().message.find("more lines"), std::string::npos);
    for (const Finding &problem : imported.problems) {
        EXPECT_LE(problem.message.size(), 200u) << problem.message;
        // No byte below 0x20 may appear, so neither an escape byte nor a line end reaches the
        // printed message.
        EXPECT_TRUE(std::none_of(problem.message.begin(), problem.message.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20;
        })) << problem.message;
    }
}

// Reading stops where the table must: the row one past the most a table holds is the problem,
// however much follows it.
TEST(ImportTable, StopsAtTheRowOnePastTheMost)
{
    std::string source;
    for (int line = 1; line <= 40000; ++line)
        source += "Entry " + std::to_string(line) + "\n";
    const TableImport imported = ImportTable(source, kHeader);
    ASSERT_EQ(imported.problems.size(), 1u);
    EXPECT_EQ(imported.problems[0].line, 32768);
    EXPECT_NE(imported.problems[0].message.find("32767"), std::string::npos);
}

} // namespace
