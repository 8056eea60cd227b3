#include "check/checkandodds.h"
#include "street/datafilereader.h"
#include "tests/support/street/temp_data_file.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using street::check::Finding;
using street::check::SectionOdds;
using street_data_test::TempDataFile;

std::string Described(const std::vector<Finding> &findings)
{
    std::string text;
    for (const Finding &finding : findings)
        text += street::check::FormatFinding("city.dat", finding) + "\n";
    return text;
}

struct TextCase {
    const char *name;
    std::string path; // a file to read; empty for `bytes`
    std::string bytes;
};

// A file that breaks tables, the map and a detail's forms, and whose details name a section whose
// header does not open with "[".
const std::string kBroken = "[WardNames]\r\n1\r\nHarbour\r\n[City Map]\r\n" +
                            [] {
                                std::string rows;
                                for (int row = 0; row < 9; ++row)
                                    rows += "AAAAAAAAAAAAAAAAAK\r\n";
                                return rows;
                            }() +
                            "[Ward0]\r\n2d6\r\n2\r\n0,5,B\r\n7,12,C\r\n[Function]\r\n1d1\r\n1\r\n"
                            "0,1,Inn,Inn,Inn\r\n[Details]\r\nfirst line\r\n2\r\nOwner,*,[Owner]\r\n"
                            "Trade,*,Trades\r\n[Owner]\r\n1d2\r\n1\r\n0,1,{[Nobody]} {Trade\r\n"
                            "Trades\r\n1d1\r\n1\r\n0,x,y\r\n";

class TextAgreesWithFile : public ::testing::TestWithParam<TextCase> {};

// What the editor shows for its text must be what the tool and the window say of the saved file.
TEST_P(TextAgreesWithFile, FindingsAndOdds)
{
    const TextCase &given = GetParam();
    const TempDataFile written(given.bytes);
    const std::string path = given.path.empty() ? written.path() : given.path;
    const std::string bytes = street::DataFileReader::ReadAll(path);

    const std::vector<Finding> findings = street::check::CheckDataFile(path);
    const std::string odds = street::check::TableOdds(path).text;
    EXPECT_EQ(Described(street::check::CheckDataText(bytes, path)), Described(findings));
    EXPECT_EQ(street::check::FormatOdds(street::check::OddsOfText(bytes, path)).text, odds);
    const street::check::TextCheck both =
        street::check::CheckAndOdds(street::DataText(bytes, path));
    EXPECT_EQ(Described(both.findings), Described(findings));
    EXPECT_EQ(street::check::FormatOdds(both.odds).text, odds);
    if (given.path.empty()) {
        EXPECT_NE(Described(findings), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    CheckText, TextAgreesWithFile,
    ::testing::Values(TextCase{"bundled_city", ORVANE_BUNDLED_DATA, ""},
                      TextCase{"bundled_village",
                               std::string(ORVANE_BUNDLED_DATA)
                                   .replace(std::string(ORVANE_BUNDLED_DATA).rfind("city.dat"), 8,
                                            "village.dat"),
                               ""},
                      TextCase{"broken", "", kBroken}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CheckText, NamesTheFileOnlyInDescriptions)
{
    const std::vector<Finding> findings =
        street::check::CheckDataText(kBroken, "/home/gm/draft.dat");
    ASSERT_FALSE(findings.empty());
    EXPECT_NE(Described(findings).find("\"Trades\" of draft.dat"), std::string::npos)
        << Described(findings);
}

struct LineCase {
    const char *header;
    int headerLine;
    std::vector<int> rowLines; // the line of each row's Low
};

// The odds name the line of every section's header and row's Low, so that an editor can set each
// beside its line: a row that runs over two lines, a section that only details draw, one whose
// header does not open with "[", and the "[Details]" that cannot be read.
TEST(CheckText, OddsNameTheLinesOfHeadersAndRows)
{
    const std::string bytes = "note\n[Goods]\n1d6\n2\n0,3,a\n4\n6,b\n[Details]\nfirst line\n2\n"
                              "Owner,*,[Names]\nTrade,*,Trades\n[Names]\n1d2\n1\n0,2,\"Ann\"\n"
                              "Trades\n1d3\n2\n0\n1,x\n2,3,y\n";
    const LineCase cases[] = {
        {"[Goods]", 2, {5, 6}},
        {"[Names]", 13, {16}},
        {"Trades", 17, {20, 22}},
    };
    const std::vector<SectionOdds> odds = street::check::OddsOfText(bytes, "city.dat");
    ASSERT_EQ(odds.size(), std::size(cases));
    for (std::size_t index = 0; index < odds.size(); ++index) {
        const LineCase &expected = cases[index];
        SCOPED_TRACE(expected.header);
        EXPECT_EQ(odds[index].header, expected.header);
        EXPECT_EQ(odds[index].headerLine, expected.headerLine);
        std::vector<int> rowLines;
        for (const street::check::RowOdds &row : odds[index].rows)
            rowLines.push_back(row.line);
        EXPECT_EQ(rowLines, expected.rowLines);
    }

    const std::vector<SectionOdds> unread =
        street::check::OddsOfText("[Goods]\n1d1\n1\n0,1,a\n[Details]\nfirst\n40000\n", "city.dat");
    ASSERT_EQ(unread.size(), 2u);
    EXPECT_EQ(unread[1].header, "[Details]");
    EXPECT_TRUE(unread[1].error.has_value());
    EXPECT_EQ(unread[1].headerLine, 5);
}

} // namespace
