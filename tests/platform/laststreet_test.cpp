#include "platform/laststreet.h"
#include "tests/support/filebytes.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace fs = std::filesystem;
using platform::LastStreetFiles;
using platform_test::ReadBytes;

namespace {

class LastStreetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string folder = (fs::temp_directory_path() / "orvane-laststreet-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        m_folder = folder;
        // The run before this one left its street.
        LastStreetFiles earlier(m_folder);
        std::string problem;
        ASSERT_TRUE(earlier.write("Earlier Ward\r\n", 7, "", problem)) << problem;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
};

} // namespace

// The run's first write sets the earlier run's street aside on its own; later writes only
// replace the run's street.
TEST_F(LastStreetTest, FirstWriteOfARunSetsTheEarlierStreetAside)
{
    LastStreetFiles files(m_folder);
    std::string problem;
    ASSERT_TRUE(files.write("First Ward\r\n", 8, "", problem)) << problem;
    ASSERT_TRUE(files.write("Second Ward\r\n", std::nullopt, "", problem)) << problem;
    EXPECT_EQ(ReadBytes(files.previousStreet()), "Earlier Ward\r\n");
    EXPECT_EQ(ReadBytes(m_folder / "previous-street.number"), "7\n");
    EXPECT_EQ(ReadBytes(files.lastStreet()), "Second Ward\r\n");
    EXPECT_FALSE(fs::exists(m_folder / "last-street.number"));
}

// Asked for before the first write, as Reopen Last Street does, the earlier street is set aside
// once: the run's own writes never become its previous street.
TEST_F(LastStreetTest, PreviousRunIsKeptOnceARun)
{
    LastStreetFiles files(m_folder);
    files.keepPreviousRun();
    std::string problem;
    ASSERT_TRUE(files.write("First Ward\r\n", 8, "", problem)) << problem;
    files.keepPreviousRun();
    ASSERT_TRUE(files.write("Second Ward\r\n", 9, "", problem)) << problem;
    EXPECT_EQ(ReadBytes(files.previousStreet()), "Earlier Ward\r\n");
    EXPECT_EQ(ReadBytes(files.lastStreet()), "Second Ward\r\n");
    EXPECT_EQ(ReadBytes(m_folder / "last-street.number"), "9\n");
}

// The data file goes aside with its street; a street written without one leaves none behind, so
// the next run never opens it on the data file of an older street.
TEST_F(LastStreetTest, TheDataFileIsKeptWithItsStreetOrNotAtAll)
{
    {
        LastStreetFiles files(m_folder);
        std::string problem;
        ASSERT_TRUE(files.write("First Ward\r\n", 8, "/towns/caravan.dat", problem)) << problem;
        EXPECT_EQ(ReadBytes(m_folder / "last-street.datafile"), "/towns/caravan.dat\n");
        EXPECT_EQ(files.previousDataFile(), std::nullopt); // the earlier run kept none
    }
    LastStreetFiles next(m_folder);
    next.keepPreviousRun();
    EXPECT_EQ(next.previousDataFile(), "/towns/caravan.dat");
    std::string problem;
    for (const char *unkept : {"", "/towns/two\nlines.dat"}) {
        ASSERT_TRUE(next.write("Second Ward\r\n", 9, unkept, problem)) << problem;
        EXPECT_FALSE(fs::exists(m_folder / "last-street.datafile")) << unkept;
    }
}
