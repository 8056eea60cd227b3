#include "street/datatext.h"
#include "street/failure.h"
#include "street/random.h"
#include "street/table.h"
#include "tests/support/street/temp_data_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace street {

// Shows a row in a failed comparison.
void PrintTo(const TableRow &row, std::ostream *out)
{
    *out << "(" << row.Low << ", " << row.High << ", \"" << row.Text[0] << "\", \"" << row.Text[1]
         << "\", \"" << row.Text[2] << "\", \"" << row.Text[3] << "\")";
}

} // namespace street

namespace {

using street::Failure;
using street::FailureKind;
using street::RandomTable;
using street::TableRow;
using street_data_test::TempDataFile;

class RecordingReporter : public street::ErrorReporter {
public:
    void showErrorReport(const std::string &text) override { reports.push_back(text); }
    std::vector<std::string> reports;
};

// How many of this process's open files are `path`: shows that a reader closed its file.
int OpenHandlesOf(const std::string &path)
{
    int count = 0;
    const auto target = std::filesystem::canonical(path);
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const auto link = std::filesystem::read_symlink(entry.path(), error);
        if (!error && link == target)
            ++count;
    }
    return count;
}

TableRow Row(int low, int high, std::string text0, std::string text1 = {}, std::string text2 = {})
{
    return TableRow{static_cast<std::int16_t>(low),
                    static_cast<std::int16_t>(high),
                    {std::move(text0), std::move(text1), std::move(text2), {}}};
}

struct SectionCase {
    std::string name;
    std::string content;
    int items;
    std::string dice;
    RandomTable table;
};

class ReadTableSectionCases : public ::testing::TestWithParam<SectionCase> {};

TEST_P(ReadTableSectionCases, ReadsDiceCountAndRowsThenOneBlankRow)
{
    const TempDataFile file(GetParam().content);
    const street::TableSection section =
        street::ReadTableSection(file.path(), "[Goods]", GetParam().items);
    EXPECT_EQ(section.dice, GetParam().dice);
    EXPECT_EQ(section.table, GetParam().table);
    EXPECT_EQ(OpenHandlesOf(file.path()), 0);
}

// The section a draw takes from the file's kept text is the one a reading from the top gives.
TEST_P(ReadTableSectionCases, TheDrawsTextHoldsTheSameSection)
{
    const TempDataFile file(GetParam().content);
    const street::SectionRead &section =
        street::ReadDataText(file.path())->section("[Goods]", GetParam().items);
    EXPECT_EQ(section.dice, GetParam().dice);
    EXPECT_EQ(section.table, GetParam().table);
    EXPECT_EQ(OpenHandlesOf(file.path()), 0);
}

const std::string kBefore = "; free text\r\n[Other]\r\n1d4\r\n1\r\n1,4,\"o\"\r\n";

INSTANTIATE_TEST_SUITE_P(
    Sections, ReadTableSectionCases,
    ::testing::Values(
        SectionCase{
            "ThreeRows",
            kBefore + "[Goods]\r\n3d10\r\n3\r\n1,10,\"Ale\"\r\n11,20,\"Rope, hemp\"\r\n"
                      "21,30,Nails  \r\n",
            3,
            "3d10",
            {Row(1, 10, "Ale"), Row(11, 20, "Rope, hemp"), Row(21, 30, "Nails"), Row(0, 0, "")}},
        SectionCase{"FunctionRows",
                    "[Goods]\n1d2\n1\n1,2,\"Inn\",\"Shop\",\"Temple\"\n",
                    5,
                    "1d2",
                    {Row(1, 2, "Inn", "Shop", "Temple"), Row(0, 0, "")}},
        SectionCase{"FirstOfTwoSections",
                    "[Goods]\r\n1d6\r\n1\r\n1,6,first\r\n[Goods]\r\n1d8\r\n1\r\n1,8,second\r\n",
                    3,
                    "1d6",
                    {Row(1, 6, "first"), Row(0, 0, "")}},
        SectionCase{"CountWithoutNumberGivesOnlyTheBlankRow",
                    "[Goods]\r\n1d6\r\nnone\r\n",
                    3,
                    "1d6",
                    {Row(0, 0, "")}},
        SectionCase{
            "ZeroCount", "[Goods]\r\n1d6\r\n0\r\n1,6,unread\r\n", 3, "1d6", {Row(0, 0, "")}},
        SectionCase{"RowMissingItsTextShiftsTheRest",
                    "[Goods]\r\n1d6\r\n2\r\n1,2\r\n3,4,5\r\n6\r\n",
                    3,
                    "1d6",
                    {Row(1, 2, "3"), Row(4, 5, "6"), Row(0, 0, "")}},
        SectionCase{"CountOfThreeWithTwoRowsReadsOnIntoTheNextLine",
                    "[Goods]\r\n1d6\r\n3\r\n1,2,a\r\n3,4,b\r\n5,6,free text\r\n[Temple]\r\n",
                    3,
                    "1d6",
                    {Row(1, 2, "a"), Row(3, 4, "b"), Row(5, 6, "free text"), Row(0, 0, "")}},
        // The count's own rounding gives rows 0 to 2, and the rows read run to RoundToInt16(1.5).
        SectionCase{"HalfCountFillsTheLastRowToo",
                    "[Goods]\r\n1d6\r\n2.5\r\n1,2,a\r\n3,4,b\r\n5,6,c\r\n",
                    3,
                    "1d6",
                    {Row(1, 2, "a"), Row(3, 4, "b"), Row(5, 6, "c")}},
        SectionCase{"DiceLineKeptWhole",
                    "[Goods]\n 2d4 + 1 ; dice\n0\n",
                    3,
                    " 2d4 + 1 ; dice",
                    {Row(0, 0, "")}}),
    [](const auto &info) { return info.param.name; });

struct FailingSectionCase {
    std::string name;
    std::string content;
    FailureKind kind;
    std::string described; // a part of the description
};

class ReadTableSectionFailures : public ::testing::TestWithParam<FailingSectionCase> {};

TEST_P(ReadTableSectionFailures, FailsNamingSectionFileAndLine)
{
    const TempDataFile file(GetParam().content);
    std::string description;
    try {
        street::ReadTableSection(file.path(), "[Goods]", 3);
        FAIL() << "read";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.kind(), GetParam().kind);
        EXPECT_NE(failure.description().find(GetParam().described), std::string::npos)
            << failure.description();
        description = failure.description();
    }
    // Read from the file's kept text, the section fails alike.
    try {
        street::ReadDataText(file.path())->section("[Goods]", 3);
        FAIL() << "read from the kept text";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.kind(), GetParam().kind);
        EXPECT_EQ(failure.description(), description);
    }
    EXPECT_EQ(OpenHandlesOf(file.path()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, ReadTableSectionFailures,
    ::testing::Values(
        FailingSectionCase{"MissingHeader", "[Temple]\r\n1d6\r\n0\r\n", FailureKind::EndOfFile,
                           "end of file reached in city.dat after line 3 without finding "
                           "\"[Goods]\""},
        FailingSectionCase{"HeaderWithTrailingBlank", "[Goods] \r\n1d6\r\n0\r\n",
                           FailureKind::EndOfFile, "without finding \"[Goods]\""},
        FailingSectionCase{"MistypedHeaderIsNamed", "[Temple]\r\n1d6\r\n0\r\n[Godos]\r\n",
                           FailureKind::EndOfFile,
                           "after line 4 without finding \"[Goods]\" (line 4 reads [Godos]; "
                           "[Goods] is never found)"},
        FailingSectionCase{"UnquotedCommaInTextShiftsTheNextLow",
                           "[Goods]\r\n1d6\r\n2\r\n1,3,Gems, rare\"\r\n4,6,Tin\r\n",
                           FailureKind::InvalidArgument,
                           "no number in the Low of row 2 on line 4 of \"[Goods]\" of city.dat: "
                           "\"rare\"\", which follows row 1 on its line: a text of row 1 holds a "
                           "comma outside double quotes, so what follows the comma is read as the "
                           "next items; put the whole text, comma included, in double quotes"},
        FailingSectionCase{"NoDiceLine", "[Goods]\r\n", FailureKind::EndOfFile,
                           "in \"[Goods]\" of city.dat after line 1, before its dice line"},
        FailingSectionCase{"NoCountLine", "[Goods]\r\n1d6", FailureKind::EndOfFile,
                           "before its count line"},
        FailingSectionCase{"FileEndsInsideRows", "x\r\n[Goods]\r\n1d6\r\n3\r\n1,2,a\r\n3,4,b\r\n",
                           FailureKind::EndOfFile,
                           "end of file reached in \"[Goods]\" of city.dat after line 6, 2 of 3 "
                           "rows read"},
        FailingSectionCase{"NegativeCount", "[Goods]\r\n1d6\r\n-1\r\n",
                           FailureKind::SubscriptOutOfRange,
                           "negative row count on line 3 of \"[Goods]\" of city.dat: -1"},
        FailingSectionCase{"CountTooLarge", "[Goods]\r\n1d6\r\n40000\r\n", FailureKind::Overflow,
                           "overflow of the row count on line 3 of \"[Goods]\" of city.dat: 40000 "
                           "does not fit in 0 to 32767"},
        FailingSectionCase{"LargestCountRunsOutOfFile", "[Goods]\r\n1d6\r\n32767\r\n1,2,a\r\n",
                           FailureKind::EndOfFile, "1 of 32767 rows read"},
        FailingSectionCase{
            "ThirdRowReadFromNextSectionHeader",
            "[Goods]\r\n1d6\r\n3\r\n1,2,a\r\n3,4,b\r\n[Temple]\r\n2d4\r\n",
            FailureKind::InvalidArgument,
            "no number in the Low of row 3 on line 6 of \"[Goods]\" of city.dat: \"[Temple]\""},
        FailingSectionCase{"HighOutOfRange", "[Goods]\r\n1d6\r\n1\r\n1,99999,a\r\n",
                           FailureKind::Overflow,
                           "overflow of the High of row 1 on line 4 of \"[Goods]\" of city.dat: "
                           "99999 is outside"}),
    [](const auto &info) { return info.param.name; });

struct LookupCase {
    std::string name;
    RandomTable table;
    int roll;
    int column;
    std::string text;
    bool reported;
};

class LookupTableCases : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LookupTableCases, TakesTheFirstRowWhoseHighReachesTheRoll)
{
    RecordingReporter reporter;
    EXPECT_EQ(street::LookupTable(static_cast<std::int16_t>(GetParam().roll), GetParam().table,
                                  static_cast<std::int16_t>(GetParam().column), reporter),
              GetParam().text);
    ASSERT_EQ(reporter.reports.size(), GetParam().reported ? 1u : 0u);
    if (GetParam().reported) {
        EXPECT_EQ(reporter.reports[0].rfind("Error: subscript out of range", 0), 0u)
            << reporter.reports[0];
        EXPECT_TRUE(reporter.reports[0].ends_with(" has occured.")) << reporter.reports[0];
    }
}

const RandomTable kHundred = {Row(1, 10, "low"), Row(11, 50, "mid"), Row(51, 100, "high"),
                              Row(0, 0, "")};
const RandomTable kFunction = {Row(1, 10, "Inn", "Shop", "Temple"), Row(0, 0, "")};

INSTANTIATE_TEST_SUITE_P(
    Rolls, LookupTableCases,
    ::testing::Values(LookupCase{"ZeroTakesFirstRow", kHundred, 0, 0, "low", false},
                      LookupCase{"NegativeTakesFirstRow", kHundred, -5, 0, "low", false},
                      LookupCase{"UpperBoundIsInside", kHundred, 50, 0, "mid", false},
                      LookupCase{"NextRowAfterBound", kHundred, 51, 0, "high", false},
                      LookupCase{"BeyondEveryRowIsReported", kHundred, 101, 0, "", true},
                      LookupCase{"OnlyBlankRowZeroRoll", {Row(0, 0, "")}, 0, 0, "", false},
                      LookupCase{"OnlyBlankRowNegativeRoll", {Row(0, 0, "")}, -3, 0, "", false},
                      LookupCase{
                          "OnlyBlankRowPositiveRollIsReported", {Row(0, 0, "")}, 1, 0, "", true},
                      LookupCase{"BlankRowCatchesRollsNoFileRowReaches",
                                 {Row(5, 9, "x"), Row(0, 0, "")},
                                 0,
                                 0,
                                 "x",
                                 false},
                      LookupCase{"EarlierOfSameHighWins",
                                 {Row(1, 6, "first"), Row(1, 6, "second"), Row(0, 0, "")},
                                 6,
                                 0,
                                 "first",
                                 false},
                      LookupCase{"RowsOutOfOrderTakeTheFirstThatReaches",
                                 {Row(1, 50, "wide"), Row(1, 10, "narrow"), Row(0, 0, "")},
                                 5,
                                 0,
                                 "wide",
                                 false},
                      LookupCase{"ColumnTwo", kFunction, 3, 2, "Temple", false},
                      LookupCase{"ColumnThreeIsEmptySilently", kFunction, 3, 3, "", false},
                      LookupCase{"ColumnMinusOneIsReported", kFunction, 3, -1, "", true},
                      LookupCase{"ColumnFourIsReported", kFunction, 3, 4, "", true},
                      LookupCase{"EmptyTableIsReported", {}, 0, 0, "", true}),
    [](const auto &info) { return info.param.name; });

const std::string kDrawFile = "[Goods]\r\n"
                              "d+7\r\n" // no dice: always 7, no value drawn
                              "3\r\n"
                              "1,5,\"Rope\"\r\n"
                              "6,10,\"Lamp oil\"\r\n"
                              "11,20,\"Nails\"\r\n"
                              "[Condition]\r\n"
                              "d+25\r\n"
                              "1\r\n"
                              "1,20,\"Fine\"\r\n"
                              "[Dice]\r\n"
                              "3d10\r\n"
                              "1\r\n"
                              "-5,30,\"any\"\r\n"
                              "[Bad dice]\r\n"
                              "+1d6\r\n"
                              "1\r\n"
                              "1,6,x\r\n"
                              "[Bad dice, short table]\r\n"
                              "+1d6\r\n"
                              "2\r\n"
                              "1,6,x\r\n";

TEST(DrawTableEntry, ReadsClosesRollsAndLooksUp)
{
    const TempDataFile file(kDrawFile);
    RecordingReporter reporter;
    street::Random().seed(1);
    EXPECT_EQ(street::DrawTableEntry(file.path(), "[Goods]", 3, 0, reporter), "Lamp oil");
    EXPECT_EQ(street::Random().drawCount(), 0u);
    EXPECT_EQ(street::DrawTableEntry(file.path(), "[Dice]", 3, 0, reporter), "any");
    EXPECT_EQ(street::Random().drawCount(), 3u);
    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_EQ(OpenHandlesOf(file.path()), 0);
}

TEST(DrawTableEntry, ReportsAFailedLookupNamingTheSectionAndCarriesOn)
{
    const TempDataFile file(kDrawFile);
    RecordingReporter reporter;
    EXPECT_EQ(street::DrawTableEntry(file.path(), "[Condition]", 3, 0, reporter), "");
    EXPECT_EQ(reporter.reports,
              std::vector<std::string>{"Error: subscript out of range: no row of \"[Condition]\" "
                                       "of city.dat reaches the roll 25 has occured."});
}

TEST(DrawTableEntry, DiceFailureNamesTheDiceLineAndComesOnlyAfterTheWholeTable)
{
    const TempDataFile file(kDrawFile);
    RecordingReporter reporter;
    try {
        street::DrawTableEntry(file.path(), "[Bad dice]", 3, 0, reporter);
        FAIL() << "rolled";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.kind(), FailureKind::InvalidArgument);
        EXPECT_NE(failure.description().find("on line 16 of \"[Bad dice]\" of city.dat"),
                  std::string::npos)
            << failure.description();
    }
    // The short table fails first: the dice are rolled only once the table is read.
    try {
        street::DrawTableEntry(file.path(), "[Bad dice, short table]", 3, 0, reporter);
        FAIL() << "rolled";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.kind(), FailureKind::EndOfFile) << failure.description();
    }
    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_EQ(OpenHandlesOf(file.path()), 0);
}

TEST(DrawTableEntry, SeesAChangeToTheFileAtTheNextDraw)
{
    const TempDataFile file(kDrawFile);
    RecordingReporter reporter;
    EXPECT_EQ(street::DrawTableEntry(file.path(), "[Goods]", 3, 0, reporter), "Lamp oil");
    std::filesystem::resize_file(file.path(), 0);
    EXPECT_THROW(street::DrawTableEntry(file.path(), "[Goods]", 3, 0, reporter), Failure);
}

} // namespace
