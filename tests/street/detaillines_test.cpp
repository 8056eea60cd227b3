#include "street/datatext.h"
#include "street/detaillines.h"
#include "street/failure.h"
#include "tests/support/street/param_name.h"
#include "tests/support/street/temp_data_file.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace street {

void PrintTo(const DetailLine &line, std::ostream *out)
{
    *out << "{\"" << line.label << "\", {";
    for (const std::string &type : line.types)
        *out << "\"" << type << "\" ";
    *out << "}, \"" << line.header << "\", line " << line.line << "}";
}

} // namespace street

namespace {

using street::DetailLine;
using street_data_test::TempDataFile;

struct LinesCase {
    std::string name;
    std::string content;
    std::vector<DetailLine> lines;
};

class ReadDetailLinesCases : public ::testing::TestWithParam<LinesCase> {};

TEST_P(ReadDetailLinesCases, ReadsLabelTypesAndHeaderAsTableTexts)
{
    const TempDataFile file(GetParam().content);
    EXPECT_EQ(street::ReadDataText(file.path())->detailLines().lines, GetParam().lines);
}

const std::string kTable = "[Owner]\r\n1d4\r\n1\r\n1,4,\"Ada\"\r\n";

INSTANTIATE_TEST_SUITE_P(
    Sections, ReadDetailLinesCases,
    ::testing::Values(
        LinesCase{"missing_section_gives_none", kTable, {}},
        LinesCase{"first_line_is_not_read",
                  kTable +
                      "[Details]\r\n3\r\n2\r\nOwner,*,[Owner]\r\nFor sale,Shop;Office,[Stock]\r\n",
                  {{"Owner", {"*"}, "[Owner]", 8}, {"For sale", {"Shop", "Office"}, "[Stock]", 9}}},
        LinesCase{"quotes_and_blanks",
                  "[Details]\r\nunread\r\n1\r\n  \"On the menu, today\" , \" Inn ; Shop;; \","
                  "\"[Menu]\"\r\n",
                  {{"On the menu, today", {"Inn", "Shop"}, "[Menu]", 4}}},
        LinesCase{"items_run_on_over_lines",
                  "[Details]\r\nunread\r\n2\r\nOwner,*\r\n[Owner],Rumour\r\n*,[Rumour]\r\n",
                  {{"Owner", {"*"}, "[Owner]", 4}, {"Rumour", {"*"}, "[Rumour]", 5}}},
        LinesCase{"count_zero_gives_none", "[Details]\r\nunread\r\n0\r\nOwner,*,[Owner]\r\n", {}},
        LinesCase{"windows_1252_text_is_utf8",
                  "[Details]\r\nunread\r\n1\r\nCaf\xE9,*,[Menu]\r\n",
                  {{"Caf\xC3\xA9", {"*"}, "[Menu]", 4}}}),
    [](const auto &info) { return info.param.name; });

TEST(ReadDetailLines, FailsWhenTheFileEndsBeforeTheCountedLines)
{
    const TempDataFile file("[Details]\r\nunread\r\n2\r\nOwner,*,[Owner]\r\n");
    const street::DetailLinesRead &read = street::ReadDataText(file.path())->detailLines();
    ASSERT_TRUE(read.failure.has_value());
    EXPECT_EQ(read.failure->kind(), street::FailureKind::EndOfFile);
    EXPECT_NE(read.failure->description().find("\"[Details]\" of city.dat"), std::string::npos)
        << read.failure->description();
    EXPECT_TRUE(read.lines.empty());
    EXPECT_EQ(read.headerLine, 1);
    EXPECT_EQ(read.stopLine, 4);
}

struct MatchCase {
    std::vector<std::string> types;
    std::string buildingType;
    bool applies;
};

class DetailAppliesToCases : public ::testing::TestWithParam<MatchCase> {};

TEST_P(DetailAppliesToCases, MatchesTheWholeTypeOrItsPartBeforeTheFirstComma)
{
    const DetailLine line{"For sale", GetParam().types, "[Stock]", 1};
    EXPECT_EQ(street::DetailAppliesTo(line, GetParam().buildingType), GetParam().applies);
}

INSTANTIATE_TEST_SUITE_P(
    Types, DetailAppliesToCases,
    ::testing::Values(
        MatchCase{{"*"}, "Inn", true}, MatchCase{{"*"}, "", true},
        MatchCase{{"Shop"}, "Shop", true}, MatchCase{{"Shop"}, "Shop, Pawnbroker", true},
        MatchCase{{"Shop, Pawnbroker"}, "Shop, Pawnbroker", true},
        MatchCase{{"Pawnbroker"}, "Shop, Pawnbroker", false},
        MatchCase{{"Shop"}, "Shopkeeper", false}, MatchCase{{"Shop"}, "Shop ,Pawnbroker", false},
        MatchCase{{"Shop", "Office"}, "Office", true}, MatchCase{{"Shop", "Office"}, "Inn", false},
        MatchCase{{}, "Inn", false}, MatchCase{{"Shop"}, "", false}),
    [](const auto &info) {
        // Blanks and commas are spelled alike, so the index tells "Shop ,X" from "Shop, X".
        std::string types;
        for (const std::string &type : info.param.types)
            types += street_test::ParamName(type) + "_or_";
        return types + "for_" + street_test::ParamName(info.param.buildingType) + "_" +
               std::to_string(info.index);
    });

} // namespace
