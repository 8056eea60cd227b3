/*
 * Checks FunctionColumn, which turns a class code into a [Function] type column from its first
 * byte alone, and NoteTablesOf, which chooses goods, contents and temple notes from how a type
 * begins, with case counting.
 */
#include "street/buildingclass.h"
#include "street/table.h"
#include "tests/support/street/param_name.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using street_test::ParamName;

struct ColumnCase {
    std::string classCode;
    int column;
};

class FunctionColumnCases : public ::testing::TestWithParam<ColumnCase> {};

// Only "B" to "E" pick a column a lookup can read; every other first byte falls outside, so the
// lookup reports it.
TEST_P(FunctionColumnCases, FirstByteMinusB)
{
    const ColumnCase &test = GetParam();
    const int column = street::FunctionColumn(test.classCode);
    EXPECT_EQ(column, test.column);
    // Every case is non-empty, as front() needs; a column counts as usable only when it falls in 0
    // to kTextColumns - 1.
    const bool picksAType = test.classCode.front() >= 'B' && test.classCode.front() <= 'E';
    EXPECT_EQ(column >= 0 && column < street::kTextColumns, picksAType);
}

// The first byte is read as unsigned: "b" gives 98 - 66 = 32, " Dock" gives 32 - 66 = -34, and
// byte 0xC9 gives 201 - 66 = 135; only that byte counts, so "Dune" is column 2 like "D".
INSTANTIATE_TEST_SUITE_P(Codes, FunctionColumnCases,
                         ::testing::Values(ColumnCase{"B", 0}, ColumnCase{"C", 1},
                                           ColumnCase{"D", 2}, ColumnCase{"E", 3},
                                           ColumnCase{"A", -1}, ColumnCase{"F", 4},
                                           ColumnCase{"b", 32}, ColumnCase{" Dock", -34},
                                           ColumnCase{"Dune", 2}, ColumnCase{"\xc9", 135}),
                         [](const auto &info) { return ParamName(info.param.classCode); });

struct NotesCase {
    std::string type;
    bool goods;
    bool contents;
    bool temple;
};

class NoteTablesCases : public ::testing::TestWithParam<NotesCase> {};

TEST_P(NoteTablesCases, TheTypesBeginningDecide)
{
    const NotesCase &test = GetParam();
    const street::NoteTables tables = street::NoteTablesOf(test.type);
    EXPECT_EQ(tables.goods, test.goods);
    EXPECT_EQ(tables.contents, test.contents);
    EXPECT_EQ(tables.temple, test.temple);
}

// "Sho" gives goods, "War" goods and contents, "Temple" temple notes, so "Shore Hut" and
// "Warlock's Tower" get notes while "shop", "Old Temple" and "Harbour Warehouse" get none.
INSTANTIATE_TEST_SUITE_P(Types, NoteTablesCases,
                         ::testing::Values(NotesCase{"Warehouse", true, true, false},
                                           NotesCase{"Warlock's Tower", true, true, false},
                                           NotesCase{"Shop", true, false, false},
                                           NotesCase{"Shore Hut", true, false, false},
                                           NotesCase{"Temple of Rain", false, false, true},
                                           NotesCase{"Temple", false, false, true},
                                           NotesCase{"Old Temple", false, false, false},
                                           NotesCase{"Harbour Warehouse", false, false, false},
                                           NotesCase{"shop", false, false, false},
                                           NotesCase{"Inn", false, false, false},
                                           NotesCase{"", false, false, false}),
                         [](const auto &info) { return ParamName(info.param.type); });

} // namespace
