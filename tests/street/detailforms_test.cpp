#include "street/detailforms.h"
#include "tests/support/street/param_name.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace street {

void PrintTo(const DetailForm &form, std::ostream *out)
{
    *out << "{kind " << static_cast<int>(form.kind) << ", at " << form.offset << ", length "
         << form.length << ", \"" << form.name << "\"}";
}

} // namespace street

namespace {

using street::DetailForm;
using street::DetailFormKind;
using Kind = DetailFormKind;

struct FormsCase {
    std::string text;
    std::vector<DetailForm> forms;
};

class DetailFormsCases : public ::testing::TestWithParam<FormsCase> {};

TEST_P(DetailFormsCases, ListsEveryFormWithItsPlaceAndName)
{
    EXPECT_EQ(street::DetailForms(GetParam().text), GetParam().forms);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DetailFormsCases,
    ::testing::Values(
        FormsCase{"A quiet house", {}},
        FormsCase{"{[First Names]} {[Surnames]}",
                  {{Kind::Table, 0, 15, "[First Names]"}, {Kind::Table, 16, 12, "[Surnames]"}}},
        FormsCase{"{2d6+1} coins", {{Kind::Dice, 0, 7, "2d6+1"}}},
        FormsCase{"{d6}", {{Kind::Dice, 0, 4, "d6"}}},
        FormsCase{"Ask {Owner} about it", {{Kind::Label, 4, 7, "Owner"}}},
        // A "d" and digits alone make dice: a word with a "d" or a number without one is a label.
        FormsCase{
            "{Deed}{12}{d}",
            {{Kind::Label, 0, 6, "Deed"}, {Kind::Label, 6, 4, "12"}, {Kind::Label, 10, 3, "d"}}},
        FormsCase{"{{Owner}}", {{Kind::Brace, 0, 2, "{"}, {Kind::Brace, 7, 2, "}"}}},
        FormsCase{"{}", {{Kind::Stray, 0, 1, "{"}, {Kind::Stray, 1, 1, "}"}}},
        FormsCase{"{Owner", {{Kind::Stray, 0, 1, "{"}}},
        FormsCase{"a } b", {{Kind::Stray, 2, 1, "}"}}},
        FormsCase{"{a{Owner}", {{Kind::Stray, 0, 1, "{"}, {Kind::Label, 2, 7, "Owner"}}},
        FormsCase{"{[]}{[x}", {{Kind::Table, 0, 4, "[]"}, {Kind::Label, 4, 4, "[x"}}}),
    [](const auto &info) { return street_test::ParamName(info.param.text); });

} // namespace
