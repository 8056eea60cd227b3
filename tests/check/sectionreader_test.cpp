/*
 * Tests ReadCheckedSection, the checker's own reading of a table section from file bytes held in
 * memory, against ReadTableSection, the reading a draw uses. Each case writes a file with free
 * text, a "[Goods]" section and a following "[Temple]" section. When the core reads the file, the
 * dice, header line and rows must match. When the core throws, the checker must hold a failure
 * with the same description and kind. Further tests pin the line the checker notes for each part,
 * and show that a header with a trailing space is not found.
 */
#include "check/sectionreader.h"
#include "street/datafilereader.h"
#include "street/failure.h"
#include "street/table.h"
#include "tests/support/street/temp_data_file.h"

#include <gtest/gtest.h>

namespace {

using street::check::CheckedSection;
using street_data_test::TempDataFile;

// The check reads the bytes of the file held in memory.
std::optional<CheckedSection> ReadCheckedSection(const TempDataFile &file,
                                                 const std::string &header, int items)
{
    // The whole file is read first, so the checker parses the same bytes the core reads from the
    // path.
    const std::string bytes = street::DataFileReader::ReadAll(file.path());
    return street::check::ReadCheckedSection(street::check::DataText(bytes, file.path()), header,
                                             items);
}

struct SectionCase {
    const char *name;
    const char *body; // the lines after the "[Goods]" header
};

// The checker's own reading of a section must give exactly the table, or exactly the failure,
// that a draw gets from the core.
class CheckedSectionReads : public ::testing::TestWithParam<SectionCase> {};

TEST_P(CheckedSectionReads, AsADrawReads)
{
    const TempDataFile file(std::string("free text\r\n[Goods]\r\n") + GetParam().body +
                            "[Temple]\r\n1d1\r\n1\r\n0,1,x\r\n");
    // Both readers get the same header and the same 3, so any difference comes from the reading
    // alone.
    const std::optional<CheckedSection> section = ReadCheckedSection(file, "[Goods]", 3);
    ASSERT_TRUE(section.has_value());
    // The core decides which branch runs: a return means the checker must have no failure, and a
    // throw means it must have the same one.
    try {
        const street::TableSection core = street::ReadTableSection(file.path(), "[Goods]", 3);
        // The streamed description is evaluated only on failure, when failure holds a value.
        ASSERT_FALSE(section->failure) << section->failure->description();
        EXPECT_EQ(section->dice, core.dice);
        EXPECT_EQ(section->headerLine, core.headerLine);
        ASSERT_EQ(section->table.size(), core.table.size());
        for (std::size_t row = 0; row < core.table.size(); ++row) {
            EXPECT_EQ(section->table[row].Low, core.table[row].Low) << row;
            EXPECT_EQ(section->table[row].High, core.table[row].High) << row;
            EXPECT_EQ(section->table[row].Text, core.table[row].Text) << row;
        }
    } catch (const street::Failure &failure) {
        ASSERT_TRUE(section->failure.has_value());
        EXPECT_EQ(section->failure->description(), failure.description());
        EXPECT_EQ(section->failure->kind(), failure.kind());
    }
}

// "count_into_the_next_section" asks for 3 rows where 2 stand, so its reading runs into
// "[Temple]". "half_count_fills_the_blank_row" uses a count of 2.5.
INSTANTIATE_TEST_SUITE_P(
    Sections, CheckedSectionReads,
    ::testing::Values(
        SectionCase{"plain", "1d6\r\n2\r\n0,3,Rope\r\n4,6,\"Tar, pitch\" ignored\r\n"},
        SectionCase{"no_rows", "1d6\r\n0\r\n"},
        SectionCase{"half_count_fills_the_blank_row", "1d6\r\n2.5\r\n0,1,a\r\n2,3,b\r\n4,6,c\r\n"},
        SectionCase{"row_lacking_its_text_takes_the_next_line", "1d6\r\n2\r\n0,3\r\nRope\r\n"},
        SectionCase{"no_number", "1d6\r\n2\r\n0,3,a\r\n\r\n"},
        SectionCase{"count_into_the_next_section", "1d6\r\n3\r\n0,3,a\r\n4,6,b\r\n"},
        SectionCase{"negative_count", "1d6\r\n-2\r\n"},
        SectionCase{"count_overflow", "1d6\r\n40000\r\n"},
        SectionCase{"number_overflow", "1d6\r\n1\r\n0,99999,a\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CheckedSection, NotesTheLineOfEveryPart)
{
    const TempDataFile file("x\n[Goods]\n1d6\n2\n0,3,a\n4\n6,b\nnext line\n");
    const std::optional<CheckedSection> section = ReadCheckedSection(file, "[Goods]", 3);
    ASSERT_TRUE(section.has_value());
    EXPECT_EQ(section->headerLine, 2);
    EXPECT_EQ(section->diceLine, 3);
    EXPECT_EQ(section->countLine, 4);
    ASSERT_EQ(section->rows.size(), 2u);
    EXPECT_EQ(section->rows[0].first, 5);
    EXPECT_EQ(section->rows[0].last, 5);
    EXPECT_EQ(section->rows[1].first, 6);
    EXPECT_EQ(section->rows[1].last, 7);
    EXPECT_EQ(section->stopLine, 7);
    EXPECT_EQ(section->nextLine, "next line");
}

TEST(CheckedSection, MissingHeaderGivesNothing)
{
    // "[Goods] " with a trailing space does not match "[Goods]", so nothing is returned rather
    // than a failure.
    const TempDataFile file("[Goods] \r\n1d6\r\n0\r\n");
    EXPECT_FALSE(ReadCheckedSection(file, "[Goods]", 3).has_value());
}

} // namespace
