#include "platform/recentdatafiles.h"
#include "tests/support/filebytes.h"

#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>

namespace fs = std::filesystem;
using platform::RecentDataFiles;
using platform_test::ReadBytes;

namespace {

class RecentDataFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string folder = (fs::temp_directory_path() / "orvane-recent-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        m_folder = fs::path(folder) / "state"; // made on the first write
    }
    void TearDown() override { fs::remove_all(m_folder.parent_path()); }

    fs::path m_folder;
};

std::vector<std::string> Paths(std::initializer_list<const char *> paths)
{
    return {paths.begin(), paths.end()};
}

} // namespace

// Newest first, each once, at most eight: the ninth file pushes out the oldest, and a file used
// again moves to the front.
TEST_F(RecentDataFilesTest, KeepsTheLastEightNewestFirstEachOnce)
{
    RecentDataFiles recent(m_folder);
    for (char name = 'a'; name <= 'i'; ++name)
        recent.add(std::string("/towns/") + name + ".dat");
    recent.add("/towns/c.dat");
    const auto expected = Paths({"/towns/c.dat", "/towns/i.dat", "/towns/h.dat", "/towns/g.dat",
                                 "/towns/f.dat", "/towns/e.dat", "/towns/d.dat", "/towns/b.dat"});
    EXPECT_EQ(recent.paths(), expected);
    EXPECT_EQ(RecentDataFiles(m_folder).paths(), expected); // the next run reads them back
}

// Two windows open at once: each change reads the other's first, so neither loses a file.
TEST_F(RecentDataFilesTest, TwoWindowsKeepEachOthersFiles)
{
    RecentDataFiles first(m_folder);
    RecentDataFiles second(m_folder);
    first.add("/towns/a.dat");
    second.add("/towns/b.dat");
    first.remove("/towns/gone.dat");
    EXPECT_EQ(first.paths(), Paths({"/towns/b.dat", "/towns/a.dat"}));
    second.remove("/towns/a.dat");
    EXPECT_EQ(ReadBytes(m_folder / "recent-data-files"), "/towns/b.dat\n");
}

// What cannot stand on a line of its own is left out; a list read back with blank or repeated
// lines or more than eight shows each once, eight at most.
TEST_F(RecentDataFilesTest, KeepsOnlyWhatALineCanHold)
{
    RecentDataFiles recent(m_folder);
    recent.add("/towns/a.dat");
    for (const char *unkept : {"", "/towns/two\nlines.dat", "/towns/cr\r.dat"})
        recent.add(unkept);
    EXPECT_EQ(recent.paths(), Paths({"/towns/a.dat"}));

    std::string written = "\n/x.dat\n/x.dat\n";
    for (char name = 'a'; name <= 'j'; ++name)
        written += std::string("/") + name + ".dat\n";
    {
        std::ofstream file(m_folder / "recent-data-files", std::ios::binary);
        file << written;
    }
    const std::vector<std::string> read = RecentDataFiles(m_folder).paths();
    EXPECT_EQ(read, Paths({"/x.dat", "/a.dat", "/b.dat", "/c.dat", "/d.dat", "/e.dat", "/f.dat",
                           "/g.dat"}));
}

// Without a state folder the list lives for the run alone and nothing is written.
TEST_F(RecentDataFilesTest, WithoutAFolderTheListLivesForTheRun)
{
    RecentDataFiles recent({});
    recent.add("/towns/a.dat");
    EXPECT_EQ(recent.paths(), Paths({"/towns/a.dat"}));
    EXPECT_FALSE(fs::exists(m_folder));
}
