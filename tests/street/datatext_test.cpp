/*
 * Tests reading table sections from a text held in memory against reading them from the file, and
 * keeping a data file's text between reads. A section found in memory must give the same dice,
 * header line and rows, or the same failure kind and description, as ReadTableSection reading the
 * file. It must also note the line of every part it read. ReadDataText results are compared across
 * calls: an unchanged file gives back the same one, while a change of size, of nanosecond
 * modification time or of the file itself makes draws see new content. A file above
 * kLargestDataFileHeld is not held as bytes, yet it still serves draws section by section.
 */
#include "street/datatext.h"
#include "street/failure.h"
#include "street/table.h"
#include "tests/support/street/fake_host.h"
#include "tests/support/street/temp_data_file.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using street::SectionRead;
using street_data_test::TempDataFile;

// The section as a text held in memory reads it; nothing when no line is the header.
std::optional<SectionRead> SectionOfText(const TempDataFile &file, const std::string &header,
                                         int items)
{
    // The section is copied into the optional because text, a local, goes away when the function
    // returns.
    const street::DataText text(street::DataFileReader::ReadAll(file.path()), file.path());
    const SectionRead *section = text.find(header, items);
    return section ? std::optional(*section) : std::nullopt;
}

struct SectionCase {
    const char *name;
    const char *body; // the lines after the "[Goods]" header
};

// A section read from the text in memory must give exactly the table, or exactly the failure,
// that a reading of the file from the top gets.
class SectionsInMemory : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SectionsInMemory, AsADrawReads)
{
    // The body sits between free text and a well-formed [Temple] section, so a count that runs
    // long reaches into the next header.
    const TempDataFile file(std::string("free text\r\n[Goods]\r\n") + GetParam().body +
                            "[Temple]\r\n1d1\r\n1\r\n0,1,x\r\n");
    const std::optional<SectionRead> section = SectionOfText(file, "[Goods]", 3);
    ASSERT_TRUE(section.has_value());
    // Whichever way the file reading ends, the memory reading must end the same way: rows equal
    // field by field, or a Failure with the same description and kind.
    try {
        const street::TableSection core = street::ReadTableSection(file.path(), "[Goods]", 3);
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

// The cases mix well-formed bodies with ones that may fail: a blank line where a row should be, a
// count reaching past the section, a negative count, and numbers too large. The test needs only
// both readings to agree.
INSTANTIATE_TEST_SUITE_P(
    Sections, SectionsInMemory,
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

TEST(SectionRead, NotesTheLineOfEveryPart)
{
    const TempDataFile file("x\n[Goods]\n1d6\n2\n0,3,a\n4\n6,b\nnext line\n");
    const std::optional<SectionRead> section = SectionOfText(file, "[Goods]", 3);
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

TEST(SectionRead, MissingHeaderGivesNothing)
{
    // The trailing blank keeps the line from equalling the header, so find gives nothing rather
    // than a failure.
    const TempDataFile file("[Goods] \r\n1d6\r\n0\r\n");
    EXPECT_FALSE(SectionOfText(file, "[Goods]", 3).has_value());
}

// The text of a data file is kept while the file stays the same and read anew when it changes.
class KeptDataText : public ::testing::Test {
protected:
    // A [Goods] section whose one row says `text`.
    static std::string Goods(const std::string &text)
    {
        // A 1d1 die and a single row from 1 to 1 make the drawn text depend only on text.
        return "[Goods]\r\n1d1\r\n1\r\n1,1," + text + "\r\n";
    }
    // Sets the file's modification time `age` into the past: a file changed a moment ago is
    // never trusted by its identity.
    void age(const std::string &path, std::chrono::seconds age = std::chrono::seconds(60))
    {
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
    }
    std::string draw(const std::string &path)
    {
        // Goes through DrawTableEntry, so each draw sees whatever text is kept for path.
        return street::DrawTableEntry(path, "[Goods]", 3, 0, m_host);
    }

    street::testing::FakeHost m_host;
};

TEST_F(KeptDataText, AnUnchangedFileIsReadOnce)
{
    const TempDataFile file(Goods("Rope"));
    age(file.path());
    // The same result from a second call means the text was kept rather than read again.
    const auto first = street::ReadDataText(file.path());
    EXPECT_EQ(street::ReadDataText(file.path()), first);
    EXPECT_EQ(draw(file.path()), "Rope");
}

TEST_F(KeptDataText, AChangedFileIsReadAnew)
{
    // After each change the file is given back its old modification time, moved by `later`: only
    // one part of its identity tells the change apart.
    const struct {
        const char *name;
        void (*change)(const std::string &path);
        std::chrono::nanoseconds later;
    } cases[] = {
        {"size", [](const std::string &path) { std::ofstream(path) << Goods("Rope and tar"); },
         std::chrono::nanoseconds(0)},
        {"modification time to the nanosecond",
         [](const std::string &path) { std::ofstream(path) << Goods("Tarp"); },
         std::chrono::nanoseconds(1)},
        {"file",
         [](const std::string &path) {
             // Writes a new file and renames it over the old one; with Tarp as long as Rope and
             // the old time put back, only the file itself differs.
             std::ofstream(path + ".new") << Goods("Tarp");
             std::filesystem::rename(path + ".new", path);
         },
         std::chrono::nanoseconds(0)},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        const TempDataFile file(Goods("Rope"));
        age(file.path());
        EXPECT_EQ(draw(file.path()), "Rope");
        const auto changedAt = std::filesystem::last_write_time(file.path());
        each.change(file.path());
        // Putting back the old time plus later leaves one difference per case: Rope and tar
        // changes only the size, and Tarp, as long as Rope, differs only by a one-nanosecond later
        // time.
        std::filesystem::last_write_time(file.path(), changedAt + each.later);
        EXPECT_NE(draw(file.path()), "Rope");
    }
}

TEST_F(KeptDataText, AFileChangedAMomentAgoIsToldByItsBytes)
{
    // Two writes within one tick of the file system's clock leave the same identity behind.
    const TempDataFile file(Goods("Rope"));
    // Without aging the file counts as just changed, so the second read is decided by comparing
    // bytes.
    const auto changedAt = std::filesystem::last_write_time(file.path());
    const auto first = street::ReadDataText(file.path());
    EXPECT_EQ(street::ReadDataText(file.path()), first); // the same bytes: its sections are kept
    EXPECT_EQ(draw(file.path()), "Rope");
    std::ofstream(file.path()) << Goods("Tarp");
    // Tarp has Rope's length and the old time is put back, so size and time match and only the
    // bytes show the change.
    std::filesystem::last_write_time(file.path(), changedAt);
    EXPECT_EQ(draw(file.path()), "Tarp");
}

TEST_F(KeptDataText, AFileThatCannotBeReadFailsEveryDrawAsBefore)
{
    const TempDataFile file(Goods("Rope"));
    age(file.path());
    EXPECT_EQ(draw(file.path()), "Rope");
    // Once the file is gone, the draw must fail even though its text was kept before.
    std::filesystem::remove(file.path());
    EXPECT_THROW(draw(file.path()), street::Failure);
    // A directory at the same path must not be served from the kept text; the failure must be of
    // the FileCannotBeOpened kind.
    std::filesystem::create_directory(file.path());
    try {
        draw(file.path());
        FAIL() << "a folder in the file's place was read";
    } catch (const street::Failure &failure) {
        EXPECT_EQ(failure.kind(), street::FailureKind::FileCannotBeOpened);
    }
}

TEST_F(KeptDataText, AFileTooLargeToHoldIsReadSectionBySection)
{
    // The [Details] row names [Goods], which detailLines must report as the header of its one
    // line.
    std::string content = Goods("Rope") + "[Details]\r\nunread\r\n1\r\nOwner,*,[Goods]\r\n";
    content +=
        std::string(street::kLargestDataFileHeld, ';') + "\r\n[Temple]\r\n1d1\r\n1\r\n1,1,Moon\r\n";
    const TempDataFile file(content);
    age(file.path());
    const auto text = street::ReadDataText(file.path());
    EXPECT_FALSE(text->holdsBytes());
    // Even without its bytes held, the text of the unchanged file is kept and handed back again.
    EXPECT_EQ(street::ReadDataText(file.path()), text);
    EXPECT_EQ(draw(file.path()), "Rope");
    EXPECT_EQ(street::DrawTableEntry(file.path(), "[Temple]", 3, 0, m_host), "Moon");
    ASSERT_EQ(text->detailLines().lines.size(), 1u);
    EXPECT_EQ(text->detailLines().lines[0].header, "[Goods]");
    try {
        text->section("[Contents]", 3);
        FAIL() << "a missing section was read";
    } catch (const street::Failure &failure) {
        EXPECT_NE(failure.description().find("after line 13 without finding \"[Contents]\""),
                  std::string::npos)
            << failure.description();
    }
    // ReadWholeDataText holds this same file's bytes despite its size.
    EXPECT_TRUE(street::ReadWholeDataText(file.path())->holdsBytes());
}

} // namespace
