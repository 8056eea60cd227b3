#include "street/rowitem.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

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
