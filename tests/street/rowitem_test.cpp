#include "street/rowitem.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Every item of a line, read as the row reader reads them, each with whether it opens a quote
// the line never closes.
std::vector<std::pair<std::string, bool>> ItemsOf(std::string_view line)
{
    std::vector<std::pair<std::string, bool>> items;
    std::size_t from = 0;
    for (;;) {
        const street::RowItem item = street::NextRowItem(line, from);
        items.emplace_back(item.text, item.unclosedQuote);
        if (item.next == std::string_view::npos)
            return items;
        from = item.next;
    }
}

TEST(NextRowItem, SplitsALineIntoItems)
{
    using Items = std::vector<std::pair<std::string, bool>>;
    const struct {
        const char *line;
        Items items;
    } cases[] = {
        {"", {{"", false}}},
        {"   ", {{"", false}}},
        {"1,2,Rope", {{"1", false}, {"2", false}, {"Rope", false}}},
        {"  1 ,  2  ,Rope  ", {{"1", false}, {"2", false}, {"Rope", false}}},
        {"1,,", {{"1", false}, {"", false}, {"", false}}},
        {",", {{"", false}, {"", false}}},
        {"\"Tar, pitch\" ignored,next", {{"Tar, pitch", false}, {"next", false}}},
        {"\"\",x", {{"", false}, {"x", false}}},
        {"\"open, never closed", {{"open, never closed", true}}},
        {"a\"b,c", {{"a\"b", false}, {"c", false}}},
        {"\t1,2", {{"\t1", false}, {"2", false}}}, // only blanks are skipped, never tabs
        {"1,\"x\"", {{"1", false}, {"x", false}}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.line);
        EXPECT_EQ(ItemsOf(each.line), each.items);
    }
}

struct QuoteCase {
    std::string name;
    std::string line;
    std::optional<std::size_t> unclosed; // offset of the quote
};

class UnclosedQuoteCases : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(UnclosedQuoteCases, FindsOnlyAQuoteThatOpensAnItemAndNeverCloses)
{
    EXPECT_EQ(street::UnclosedQuoteAt(GetParam().line), GetParam().unclosed);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, UnclosedQuoteCases,
    ::testing::Values(QuoteCase{"NoQuote", "1,2,Rope", std::nullopt},
                      QuoteCase{"ClosedQuote", "1,2,\"Rope, tarred\"", std::nullopt},
                      QuoteCase{"OpenedAfterBlanks", "1,2,  \"Rope, tarred", 6},
                      QuoteCase{"LostOpeningQuoteOpensNothing", "1,2,Rope, tarred\"", std::nullopt},
                      QuoteCase{"QuoteInsideAnUnquotedText", "1,2,a\"b", std::nullopt},
                      QuoteCase{"SkippedAfterAClosingQuote", "1,2,\"a\"b\"c", std::nullopt},
                      QuoteCase{"LaterItemOpens", "1,2,\"Inn\",\"Shop", 10}),
    [](const auto &info) { return info.param.name; });

} // namespace
