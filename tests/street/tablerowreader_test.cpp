#include "street/datafilereader.h"
#include "street/failure.h"
#include "street/tablerowreader.h"
#include "tests/support/street/temp_data_file.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using street::DataFileReader;
using street::Failure;
using street::FailureKind;
using street::TableRowReader;
using street_data_test::TempDataFile;

struct ItemsCase {
    std::string name;
    std::string content;
    std::vector<std::string> items; // every item the file holds, in order
};

class TableRowItems : public ::testing::TestWithParam<ItemsCase> {};

TEST_P(TableRowItems, ReadsItemsAcrossLinesAndThenRunsOutOfFile)
{
    const TempDataFile file(GetParam().content);
    DataFileReader reader(file.path());
    TableRowReader rows(reader, "[Goods]");
    std::vector<std::string> items;
    for (std::size_t i = 0; i < GetParam().items.size(); ++i)
        items.emplace_back(rows.readItem());
    EXPECT_EQ(items, GetParam().items);
    try {
        rows.readItem();
        FAIL() << "an item beyond the file";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.kind(), FailureKind::EndOfFile);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Contents, TableRowItems,
    ::testing::Values(
        ItemsCase{"ThreeItemRow", "1,25,\"B\"\r\n", {"1", "25", "B"}},
        ItemsCase{"QuotedComma", "1,2,\"Bread, ale\"\r\n", {"1", "2", "Bread, ale"}},
        ItemsCase{"QuotedBlanksKept", "1,2,\"  x  \"\r\n", {"1", "2", "  x  "}},
        ItemsCase{
            "BlanksBeforeSkippedAfterDropped", "  1 ,  2,  Old cart  \r\n", {"1", "2", "Old cart"}},
        ItemsCase{"AfterClosingQuoteSkipped", "1,\"a\" junk, 3\r\n", {"1", "a", "3"}},
        ItemsCase{"DoubledQuoteEndsItem", "\"a\"\"b\",c\r\n", {"a", "c"}},
        ItemsCase{"NeverClosedRunsToLineEnd",
                  "1,2,\"open, still\r\n3\r\n",
                  {"1", "2", "open, still", "3"}},
        ItemsCase{"EmptyLineIsOneItem", "1\r\n\r\n2\r\n", {"1", "", "2"}},
        ItemsCase{"BlankLineIsOneItem", "   \r\n", {""}},
        ItemsCase{"TrailingCommaGivesEmptyItem", "1,2,\r\n3\r\n", {"1", "2", "", "3"}},
        ItemsCase{"LoneComma", ",\r\n", {"", ""}},
        ItemsCase{"EmptyQuoted", "\"\",5\r\n", {"", "5"}},
        ItemsCase{"RowShiftsOntoNextLine", "1,2\r\nx\r\n3,4,y\r\n", {"1", "2", "x", "3", "4", "y"}},
        ItemsCase{"LfLineEnds", "1,2,a\n3,4,b\n", {"1", "2", "a", "3", "4", "b"}},
        ItemsCase{"TabIsNoBlank", "\t1,x\t\r\n", {"\t1", "x\t"}},
        // Rows that the file's read blocks (of 16 KiB, so one starts at 64 KiB) cut in two, in
        // an item and in its CR LF; and a last row with no line end.
        ItemsCase{"RowAcrossTwoBlocks",
                  std::string(64 * 1024 - 5, ' ') + "7,\"Lamp oil\"\r\n8,9,z",
                  {"7", "Lamp oil", "8", "9", "z"}},
        ItemsCase{"CrLfAcrossTwoBlocks",
                  std::string(64 * 1024 - 4, ' ') + "1,2\r\n3\r\n",
                  {"1", "2", "3"}}),
    [](const auto &info) { return info.param.name; });

struct NumberCase {
    std::string name;
    std::string item;
    int value; // when kind is absent
    bool fails;
    FailureKind kind;
};

class TableRowNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TableRowNumbers, ReadsWholeNumbersAndNamesBadOnes)
{
    const TempDataFile file("x\r\n" + GetParam().item + "\r\n");
    DataFileReader reader(file.path());
    std::string skipped;
    reader.readLine(skipped);
    TableRowReader rows(reader, "[Goods]");
    rows.startRow(0, 1);
    try {
        const int value = rows.readNumber("High");
        EXPECT_FALSE(GetParam().fails) << "read " << value;
        EXPECT_EQ(value, GetParam().value);
    } catch (const Failure &failure) {
        ASSERT_TRUE(GetParam().fails) << failure.description();
        EXPECT_EQ(failure.kind(), GetParam().kind);
        const std::string description = failure.description();
        EXPECT_NE(description.find("the High of row 1"), std::string::npos) << description;
        EXPECT_NE(description.find("line 2 of \"[Goods]\" of city.dat"), std::string::npos)
            << description;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Items, TableRowNumbers,
    ::testing::Values(NumberCase{"Plain", "25", 25, false, {}},
                      NumberCase{"Negative", " -7", -7, false, {}},
                      NumberCase{"Quoted", "\"12\"", 12, false, {}},
                      NumberCase{"HalfToEven", "2.5", 2, false, {}},
                      NumberCase{"Fraction", "3.6", 4, false, {}},
                      NumberCase{"Lowest", "-32768", -32768, false, {}},
                      NumberCase{"TooLarge", "40000", 0, true, FailureKind::Overflow},
                      NumberCase{"TooSmall", "-32769", 0, true, FailureKind::Overflow},
                      NumberCase{"NoNumber", "abc", 0, true, FailureKind::InvalidArgument},
                      NumberCase{"Empty", "", 0, true, FailureKind::InvalidArgument}),
    [](const auto &info) { return info.param.name; });

TEST(TableRowReader, TextOfALineThatIsNotUtf8IsReadAsWindows1252)
{
    const TempDataFile file("1,\"Caf\xe9 \x80\",\"na\xc3\xafve\"\r\n2,\"\x93ok\x94\"\r\n");
    DataFileReader reader(file.path());
    TableRowReader rows(reader, "[Goods]");
    EXPECT_EQ(rows.readNumber("Low"), 1);
    EXPECT_EQ(rows.readText(), "Caf\xc3\xa9 \xe2\x82\xac");
    // The line as a whole decides: the UTF-8 bytes of this item are read as 1252 too.
    EXPECT_EQ(rows.readText(), "na\xc3\x83\xc2\xafve");
    EXPECT_EQ(rows.readNumber("Low"), 2);
    EXPECT_EQ(rows.readText(), "\xe2\x80\x9cok\xe2\x80\x9d");
}

} // namespace
