#include "street/details.h"
#include "street/detailseed.h"
#include "street/detailtables.h"
#include "street/random.h"
#include "tests/support/street/street_data_fixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace street {

void PrintTo(const BuildingDetail &detail, std::ostream *out)
{
    *out << "{\"" << detail.label << "\", \"" << detail.text << "\"}";
}

} // namespace street

namespace {

using street::DetailList;
using street::DetailTables;
using street::testing::DataFileBuilder;

class RecordingReporter : public street::ErrorReporter {
public:
    void showErrorReport(const std::string &text) override { reports.push_back(text); }
    std::vector<std::string> reports;
};

// A table that gives `text` for every roll of its dice (none drawn for the default dice).
struct Table {
    std::string header;
    std::string text;
    std::string dice = "0d1+1";
};

// A data file whose "[Details]" holds `lines`, with `tables`.
DataFileBuilder DetailsData(const std::vector<std::string> &lines, const std::vector<Table> &tables)
{
    DataFileBuilder data;
    std::vector<std::string> body{"(not read)", std::to_string(lines.size())};
    body.insert(body.end(), lines.begin(), lines.end());
    data.section("[Details]", std::move(body));
    for (const Table &table : tables)
        data.single(table.header, table.text, table.dice);
    return data;
}

std::string Repeated(const std::string &piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// "[Start]" draws "[T2]", which draws "[T3]", and so on: `depth` tables, each giving its number.
std::vector<Table> Chain(int depth)
{
    std::vector<Table> tables;
    for (int level = 1; level <= depth; ++level) {
        const std::string header = level == 1 ? "[Start]" : "[T" + std::to_string(level) + "]";
        const std::string next = level < depth ? "{[T" + std::to_string(level + 1) + "]}" : "";
        tables.push_back({header, std::to_string(level) + next});
    }
    return tables;
}

const std::string kE = "\xC3\xA9"; // "é": two bytes, one character
const std::string kCut = "\xE2\x80\xA6";

struct ExpansionCase {
    std::string name;
    std::vector<Table> tables; // the detail is drawn from "[Start]"
    std::string text;
    bool limitReached = false;
};

class DetailExpansion : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(DetailExpansion, ExpandsEveryFormOfTheDrawnTexts)
{
    DetailTables tables(DetailsData({"Note,*,[Start]"}, GetParam().tables).write());
    RecordingReporter reporter;
    const street::DetailDraw drawn = street::DrawDetails(tables, "Inn", 7, 1, reporter);
    ASSERT_EQ(drawn.details.size(), 1u);
    EXPECT_EQ(drawn.details[0].label, "Note");
    EXPECT_EQ(drawn.details[0].text, GetParam().text);
    EXPECT_EQ(drawn.limitReached, GetParam().limitReached);
    EXPECT_TRUE(reporter.reports.empty()) << reporter.reports.front();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DetailExpansion,
    ::testing::Values(
        ExpansionCase{"plain", {{"[Start]", "A quiet house"}}, "A quiet house"},
        ExpansionCase{"tables",
                      {{"[Start]", "{[First Names]} {[Surnames]}"},
                       {"[First Names]", "Ada"},
                       {"[Surnames]", "Bell"}},
                      "Ada Bell"},
        ExpansionCase{"nested_draws_expand_their_own_texts",
                      {{"[Start]", "{[A]}!"}, {"[A]", "a{[B]}}}"}, {"[B]", "b"}},
                      "ab}!"},
        ExpansionCase{"fixed_dice", {{"[Start]", "{0d1+5} coins, {3d0-4}"}}, "5 coins, -4"},
        ExpansionCase{"double_braces_are_braces",
                      {{"[Start]", "{{Owner}} costs {{2d6}}"}},
                      "{Owner} costs {2d6}"},
        ExpansionCase{"unknown_forms_stand_as_they_are",
                      {{"[Start]", "{} {Nobody} {Owner and } a } {b"}},
                      "{} {Nobody} {Owner and } a } {b"},
        ExpansionCase{"eight_draws_deep", Chain(8), "12345678"},
        ExpansionCase{"nine_draws_deep_is_cut", Chain(9), "12345678" + kCut, true},
        ExpansionCase{"a_cycle_is_cut_at_the_depth",
                      {{"[Start]", "a{[B]}"}, {"[B]", "b{[Start]}"}},
                      "abababab" + kCut,
                      true},
        ExpansionCase{"256_table_draws",
                      {{"[Start]", Repeated("{[X]}", 255)}, {"[X]", "x"}},
                      Repeated("x", 255)},
        ExpansionCase{"more_table_draws_are_cut",
                      {{"[Start]", Repeated("{[X]}", 300)}, {"[X]", "x"}},
                      Repeated("x", 255) + kCut,
                      true},
        ExpansionCase{"rolls_count_as_draws",
                      {{"[Start]", Repeated("{0d1+1}", 300)}},
                      Repeated("1", 255) + kCut,
                      true},
        ExpansionCase{"2000_characters",
                      {{"[Start]", Repeated("{[Long]}", 4)}, {"[Long]", Repeated(kE, 500)}},
                      Repeated(kE, 2000)},
        ExpansionCase{"more_characters_are_cut_between_characters",
                      {{"[Start]", Repeated("{[Long]}", 3)}, {"[Long]", Repeated(kE, 700)}},
                      Repeated(kE, 1999) + kCut,
                      true}),
    [](const auto &info) { return info.param.name; });

struct FailureCase {
    std::string name;
    std::string line;
    std::vector<Table> tables;
    std::string text;
    std::string reported; // a part of the one report
};

class DetailFailures : public ::testing::TestWithParam<FailureCase> {};

// As a table draw of the street does, a failure is reported and its draw gives "": once for all
// buildings drawn from the same tables.
TEST_P(DetailFailures, ReportOnceAndGiveNothingForTheFailedDraw)
{
    DetailTables tables(DetailsData({GetParam().line}, GetParam().tables).write());
    RecordingReporter reporter;
    for (int building = 1; building <= 3; ++building) {
        const street::DetailDraw drawn = street::DrawDetails(tables, "Inn", 7, building, reporter);
        ASSERT_EQ(drawn.details.size(), 1u);
        EXPECT_EQ(drawn.details[0].text, GetParam().text);
    }
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_TRUE(reporter.reports[0].starts_with("Error: ")) << reporter.reports[0];
    EXPECT_TRUE(reporter.reports[0].ends_with(" has occured.")) << reporter.reports[0];
    EXPECT_NE(reporter.reports[0].find(GetParam().reported), std::string::npos)
        << reporter.reports[0];
}

INSTANTIATE_TEST_SUITE_P(
    Draws, DetailFailures,
    ::testing::Values(
        FailureCase{"missing_table", "Note,*,[Nowhere]", {}, "", "[Nowhere]"},
        FailureCase{"missing_inner_table",
                    "Note,*,[Start]",
                    {{"[Start]", "a{[Nowhere]}b"}},
                    "ab",
                    "[Nowhere]"},
        FailureCase{"bad_inner_dice", "Note,*,[Start]", {{"[Start]", "a{+1d6}b"}}, "ab", "+1d6"},
        FailureCase{"bad_table_dice", "Note,*,[Start]", {{"[Start]", "a", "+1d6"}}, "", "[Start]"},
        FailureCase{
            "no_row_reaches_the_roll", "Note,*,[Start]", {{"[Start]", "a", "0d1+105"}}, "", "105"}),
    [](const auto &info) { return info.param.name; });

TEST(DrawDetails, AFileWithoutDetailsGivesNoneAndReportsNothing)
{
    DetailTables tables(street::testing::FixedStreetData().write());
    RecordingReporter reporter;
    EXPECT_TRUE(street::DrawDetails(tables, "Inn", 7, 1, reporter).details.empty());
    EXPECT_TRUE(reporter.reports.empty());
}

TEST(DrawDetails, UnreadableDetailLinesGiveNoneAndAreReportedOnce)
{
    DataFileBuilder data;
    data.section("[Details]", {"(not read)", "2", "Owner,*,[Owner]"});
    DetailTables tables(data.write());
    RecordingReporter reporter;
    for (int building = 1; building <= 3; ++building)
        EXPECT_TRUE(street::DrawDetails(tables, "Inn", 7, building, reporter).details.empty());
    ASSERT_EQ(reporter.reports.size(), 1u);
    EXPECT_NE(reporter.reports[0].find("[Details]"), std::string::npos) << reporter.reports[0];
}

const std::vector<Table> kPeople = {{"[Owner]", "Ada"},
                                    {"[Manner]", "gruff"},
                                    {"[Rumour]", "Ask {Owner} about the ledger"},
                                    {"[Menu]", "Stew"},
                                    {"[Stock]", "Rope"}};

DetailList Details(const std::vector<std::string> &lines, const std::string &type)
{
    DetailTables tables(DetailsData(lines, kPeople).write());
    RecordingReporter reporter;
    return street::DrawDetails(tables, type, 7, 1, reporter).details;
}

TEST(DrawDetails, GivesTheDetailsOfTheMatchingLinesInTheirOrder)
{
    const std::vector<std::string> lines = {"Owner,*,[Owner]", "On the menu,Inn,[Menu]",
                                            "For sale,Shop;Office,[Stock]", "Manner,*,[Manner]"};
    EXPECT_EQ(Details(lines, "Inn"),
              (DetailList{{"Owner", "Ada"}, {"On the menu", "Stew"}, {"Manner", "gruff"}}));
    EXPECT_EQ(Details(lines, "Shop, Pawnbroker"),
              (DetailList{{"Owner", "Ada"}, {"For sale", "Rope"}, {"Manner", "gruff"}}));
    EXPECT_TRUE(Details({"On the menu,Inn,[Menu]"}, "Temple").empty());
}

TEST(DrawDetails, ALabelFormGivesTheBuildingsDetailDrawnBefore)
{
    EXPECT_EQ(Details({"Owner,*,[Owner]", "Rumour,*,[Rumour]"}, "Inn")[1].text,
              "Ask Ada about the ledger");
    // Drawn later, or not drawn for this building: the form stands as it is.
    EXPECT_EQ(Details({"Rumour,*,[Rumour]", "Owner,*,[Owner]"}, "Inn")[0].text,
              "Ask {Owner} about the ledger");
    EXPECT_EQ(Details({"Owner,Shop,[Owner]", "Rumour,*,[Rumour]"}, "Inn")[0].text,
              "Ask {Owner} about the ledger");
}

// Tables of 101 rows rolled on 1d100, so that a detail drawn from another stream shows.
DataFileBuilder WideData(const std::vector<std::string> &lines)
{
    DataFileBuilder data = DetailsData(lines, {});
    for (const std::string name : {"Owner", "Manner", "Rumour", "Extra"}) {
        std::vector<std::string> rows;
        for (int row = 0; row <= 100; ++row)
            rows.push_back(std::to_string(row) + "," + std::to_string(row) + "," + name + " " +
                           std::to_string(row));
        data.table("[" + name + "]", "1d100", rows);
    }
    return data;
}

// The details of buildings 1 to 30 of street `streetNumber`.
std::vector<DetailList> Street(const std::string &path, std::uint32_t streetNumber)
{
    DetailTables tables(path);
    RecordingReporter reporter;
    std::vector<DetailList> street;
    for (int building = 1; building <= 30; ++building)
        street.push_back(
            street::DrawDetails(tables, "Inn", streetNumber, building, reporter).details);
    EXPECT_TRUE(reporter.reports.empty());
    return street;
}

std::string TextOf(const DetailList &details, const std::string &label)
{
    for (const street::BuildingDetail &detail : details) {
        if (detail.label == label)
            return detail.text;
    }
    ADD_FAILURE() << "no detail " << label;
    return {};
}

TEST(DetailStreams, TheSameStreetNumberGivesTheSameDetailsAndOthersDiffer)
{
    const std::string path = WideData({"Owner,*,[Owner]", "Rumour,*,[Rumour]"}).write();
    const std::vector<DetailList> street = Street(path, 7);
    EXPECT_EQ(Street(path, 7), street);
    EXPECT_NE(Street(path, 8), street);

    std::set<std::string> owners;
    for (const DetailList &details : street)
        owners.insert(TextOf(details, "Owner"));
    EXPECT_GT(owners.size(), 15u) << "buildings of a street share their streams";
}

TEST(DetailStreams, AddingRemovingOrReorderingLinesMovesNoOtherDetail)
{
    const std::vector<DetailList> before =
        Street(WideData({"Owner,*,[Owner]", "Manner,*,[Manner]", "Rumour,*,[Rumour]"}).write(), 7);
    const std::vector<DetailList> after =
        Street(WideData({"Rumour,*,[Rumour]", "Extra,*,[Extra]", "Owner,*,[Owner]"}).write(), 7);
    for (std::size_t building = 0; building < before.size(); ++building) {
        for (const std::string label : {"Owner", "Rumour"})
            EXPECT_EQ(TextOf(after[building], label), TextOf(before[building], label))
                << label << " of building " << building + 1;
    }
}

TEST(DetailStreams, TheStreetsGeneratorIsNotAdvanced)
{
    street::Random().seed(11);
    Street(WideData({"Owner,*,[Owner]", "Rumour,*,[Rumour]"}).write(), 7);
    EXPECT_EQ(street::Random().drawCount(), 0u);
    EXPECT_EQ(street::Random().seedValue(), 11u);
}

// The mix is fixed for ever (these values were worked out apart from the code): a street number
// must give the same details in every release.
TEST(DetailStreamSeed, IsPinned)
{
    EXPECT_EQ(street::DetailStreamSeed(0, 1, "Owner"), 179320909u);
    EXPECT_EQ(street::DetailStreamSeed(7, 1, "Owner"), 2377652078u);
    EXPECT_EQ(street::DetailStreamSeed(7, 2, "Owner"), 992977700u);
    EXPECT_EQ(street::DetailStreamSeed(7, 1, "Rumour"), 3727216617u);
    EXPECT_EQ(street::DetailStreamSeed(4294967295u, 30, "On the menu"), 1839022418u);
}

// A street number gives these details for ever, in the window and the tool alike (worked out
// apart from the code, from the pinned seeds and the generator's sequence).
TEST(DetailStreams, AStreetNumberGivesTheseDetails)
{
    DataFileBuilder data = WideData({"Owner,*,[Owner]", "Rumour,*,[Rumour]", "Purse,*,[Purse]"});
    data.single("[Purse]", "{3d10} crowns");
    DetailTables tables(data.write());
    RecordingReporter reporter;
    EXPECT_EQ(street::DrawDetails(tables, "Inn", 7, 1, reporter).details,
              (DetailList{{"Owner", "Owner 96"}, {"Rumour", "Rumour 49"}, {"Purse", "13 crowns"}}));
    EXPECT_EQ(street::DrawDetails(tables, "Inn", 20240601, 30, reporter).details,
              (DetailList{{"Owner", "Owner 30"}, {"Rumour", "Rumour 20"}, {"Purse", "19 crowns"}}));
}

TEST(RedrawDetail, TheSameInputsGiveTheDrawnDetails)
{
    DetailTables tables(WideData({"Owner,*,[Owner]", "Rumour,*,[Rumour]"}).write());
    RecordingReporter reporter;
    const DetailList drawn = street::DrawDetails(tables, "Inn", 7, 3, reporter).details;
    EXPECT_EQ(street::RedrawDetail(tables, "Inn", drawn, "Rumour", 7, 3, reporter).details, drawn);
}

TEST(RedrawDetail, AFreshNumberDrawsOnlyThatLabelAnew)
{
    DetailTables tables(WideData({"Owner,*,[Owner]", "Rumour,*,[Rumour]"}).write());
    RecordingReporter reporter;
    const DetailList drawn = street::DrawDetails(tables, "Inn", 7, 3, reporter).details;
    DetailList redrawn =
        street::RedrawDetail(tables, "Inn", drawn, "Owner", 1234, 3, reporter).details;
    EXPECT_NE(redrawn[0].text, drawn[0].text);
    redrawn[0].text = drawn[0].text;
    EXPECT_EQ(redrawn, drawn);
    EXPECT_EQ(street::RedrawDetail(tables, "Inn", drawn, "Nobody", 1234, 3, reporter).details,
              drawn);
}

TEST(RedrawDetail, ALabelFormReadsTheDetailsBeforeItInTheGivenList)
{
    DetailTables tables(DetailsData({"Owner,*,[Owner]", "Rumour,*,[Rumour]"}, kPeople).write());
    RecordingReporter reporter;
    const DetailList given = {{"Owner", "Zed"}, {"Rumour", "old"}};
    EXPECT_EQ(street::RedrawDetail(tables, "Inn", given, "Rumour", 7, 1, reporter).details,
              (DetailList{{"Owner", "Zed"}, {"Rumour", "Ask Zed about the ledger"}}));
}

} // namespace
