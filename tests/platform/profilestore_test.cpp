/*
 * Tests ProfileStore on real files in a new temporary folder for each test. It covers reading with
 * defaults, writing that changes only the key's line, keeping the file's permissions, following
 * the umask and symlinks, and refusing read-only or unusable files. It also checks that a failed
 * write on a full disk, and writes from several processes at once, leave a whole and correct file.
 * After a write the folder must hold only the profile and its .lock file. Forked children report
 * through their exit status, and a final table checks how UserProfilePath derives the default
 * location from XDG_CONFIG_HOME and HOME.
 */
#include "platform/profilestore.h"
#include "tests/support/filebytes.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::ProfileStore;
using platform_test::ReadBytes;
using platform_test::WriteBytes;

namespace {

// Keeps the permission bits together with the set-id and sticky bits, dropping the file type; a
// failed stat is a test failure and leaves the mode at 0.
mode_t Mode(const fs::path &file)
{
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return info.st_mode & 07777;
}

// Runs `child` in a forked process and gives its exit status.
template <typename Function> int RunInChild(Function child)
{
    const pid_t pid = ::fork();
    // _exit ends the child without running the framework's remaining tests or flushing buffers
    // copied from the parent.
    if (pid == 0)
        ::_exit(child());
    int status = -1;
    ::waitpid(pid, &status, 0);
    // A child killed by a signal counts as -1, which no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ProfileStoreFile : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "orvane-profile-XXXXXX").string();
        // mkdtemp fills in the XXXXXX of the buffer itself, so it needs the string's writable
        // data.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        // Tests take permissions away, so owner rights are restored first on the folder and then
        // on each entry; otherwise remove_all could not read or delete them. Symlinks are skipped
        // because changing their permissions would change their target's.
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add);
        for (const fs::directory_entry &entry : fs::recursive_directory_iterator(m_folder))
            if (!entry.is_symlink())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_folder);
    }

    fs::path profile() const { return m_folder / "win.ini"; }
    // Lists the folder's names so tests can show that a write left nothing extra behind.
    std::set<std::string> folderEntries() const
    {
        std::set<std::string> names;
        for (const fs::directory_entry &entry : fs::directory_iterator(m_folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path m_folder;
};

TEST_F(ProfileStoreFile, readsTheDefaultWhenTheFileOrItsFolderIsMissing)
{
    EXPECT_EQ(ProfileStore(profile()).readString("s", "k", "none"), "none");
    // A missing folder reads like a missing file.
    EXPECT_EQ(ProfileStore(m_folder / "gone" / "win.ini").readString("s", "k", "none"), "none");
}

TEST_F(ProfileStoreFile, readsAValueAndTellsAnEmptyOneFromAMissingOne)
{
    // Uses CRLF line ends, blanks around the names and a quoted value; the reads below also differ
    // in letter case.
    WriteBytes(profile(), "[KarvoSoftware]\r\nmervick = \"/opt/mervick/mervick\"\r\nempty=\r\n");
    const ProfileStore store(profile());
    EXPECT_EQ(store.readString("karvosoftware", "MERVICK"), "/opt/mervick/mervick");
    // An empty value is found and returned as "", not as the default.
    EXPECT_EQ(store.readString("KarvoSoftware", "empty", "none"), "");
    EXPECT_EQ(store.readString("KarvoSoftware", "missing", "none"), "none");
}

TEST_F(ProfileStoreFile, writeCreatesMissingFoldersAndAnLfFile)
{
    ProfileStore store(m_folder / "config" / "deeper" / "win.ini");
    EXPECT_TRUE(store.writeString("KarvoSoftware", "Orvane", "/usr/bin/orvane"));
    // Missing folders are created, and a new file gets LF line ends.
    EXPECT_EQ(ReadBytes(store.file()), "[KarvoSoftware]\nOrvane=/usr/bin/orvane\n");
}

TEST_F(ProfileStoreFile, writeChangesOnlyTheKeysLineAndLeavesNoTemporaryBehind)
{
    // The high byte in the other section and the CRLF line ends of the other lines must come
    // through untouched.
    WriteBytes(profile(), "; shared by many programs\r\n[Other]\r\nx=\xe9t\xe9\r\n\r\n"
                          "[KarvoSoftware]\r\n  Orvane = C:\\old.exe\r\nmervick=/m\r\n");
    EXPECT_TRUE(ProfileStore(profile()).writeString("KarvoSoftware", "Orvane", "/usr/bin/orvane"));
    EXPECT_EQ(ReadBytes(profile()),
              "; shared by many programs\r\n[Other]\r\nx=\xe9t\xe9\r\n\r\n"
              "[KarvoSoftware]\r\n  Orvane = /usr/bin/orvane\r\nmervick=/m\r\n");
    // The lock file stays; nothing else may be added.
    EXPECT_EQ(folderEntries(), (std::set<std::string>{"win.ini", "win.ini.lock"}));
}

TEST_F(ProfileStoreFile, writingTheSameValueLeavesTheFileUntouched)
{
    WriteBytes(profile(), "[KarvoSoftware]\nOrvane = \"/usr/bin/orvane\"\n");
    // Backdated by 400 days, so any rewrite, even within the same second, would change the time;
    // the inode shows whether the file was replaced.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    fs::last_write_time(profile(), longAgo);
    struct stat before {};
    ::stat(profile().c_str(), &before);

    // writeString still reports success when the value already matches and nothing is written.
    EXPECT_TRUE(ProfileStore(profile()).writeString("karvosoftware", "orvane", "/usr/bin/orvane"));

    struct stat after {};
    ::stat(profile().c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(fs::last_write_time(profile()), longAgo);
    EXPECT_EQ(ReadBytes(profile()), "[KarvoSoftware]\nOrvane = \"/usr/bin/orvane\"\n");
}

TEST_F(ProfileStoreFile, rewriteKeepsTheFilesPermissions)
{
    WriteBytes(profile(), "[s]\nk=1\n");
    // An unusual mode such as 0604 cannot come from a default by chance.
    ASSERT_EQ(::chmod(profile().c_str(), 0604), 0);
    EXPECT_TRUE(ProfileStore(profile()).writeString("s", "k", "2"));
    EXPECT_EQ(Mode(profile()), 0604u);
}

TEST_F(ProfileStoreFile, newFileFollowsTheUmask)
{
    // With umask 027 a new file gets 0666 & ~027 = 0640. The old umask is restored before
    // checking, so later tests are unaffected.
    const mode_t previous = ::umask(027);
    const bool written = ProfileStore(profile()).writeString("s", "k", "v");
    ::umask(previous);
    EXPECT_TRUE(written);
    EXPECT_EQ(Mode(profile()), 0640u);
}

TEST_F(ProfileStoreFile, writeThroughASymlinkReplacesTheFileItLeadsTo)
{
    fs::create_directory(m_folder / "dotfiles");
    WriteBytes(m_folder / "dotfiles" / "win.ini", "[s]\nk=1\n");
    // The relative target is read from the link's own folder. After the write the link must
    // remain, and the file it leads to must carry the new value.
    fs::create_symlink("dotfiles/win.ini", profile());
    EXPECT_TRUE(ProfileStore(profile()).writeString("s", "k", "2"));
    EXPECT_TRUE(fs::is_symlink(profile()));
    EXPECT_EQ(ReadBytes(m_folder / "dotfiles" / "win.ini"), "[s]\nk=2\n");
}

TEST_F(ProfileStoreFile, readOnlyFileIsNotReplaced)
{
    // Root bypasses the mode bits, so the refusal could not be seen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    WriteBytes(profile(), "[s]\nk=1\n");
    ASSERT_EQ(::chmod(profile().c_str(), 0444), 0);
    EXPECT_FALSE(ProfileStore(profile()).writeString("s", "k", "2"));
    EXPECT_EQ(ReadBytes(profile()), "[s]\nk=1\n");
}

TEST_F(ProfileStoreFile, fullDiskLeavesTheOldFileWholeAndNoTemporaryBehind)
{
    WriteBytes(profile(), "[s]\nk=old\n");
    const int status = RunInChild([this] {
        std::signal(SIGXFSZ, SIG_IGN); // the write then fails with EFBIG, as on a full disk
        // Sets RLIMIT_FSIZE to 64 bytes in the child only. The old 10-byte file fits, the 200-byte
        // value cannot, and the parent's limits stay as they were.
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Returns 0 when the write fails, so the parent expects status 0.
        return ProfileStore(profile()).writeString("s", "k", std::string(200, 'x')) ? 1 : 0;
    });
    EXPECT_EQ(status, 0) << "the write should have failed";
    EXPECT_EQ(ReadBytes(profile()), "[s]\nk=old\n");
    // Neither the old file nor the folder may show the failed attempt.
    EXPECT_EQ(folderEntries(), (std::set<std::string>{"win.ini", "win.ini.lock"}));
}

TEST_F(ProfileStoreFile, concurrentWritersAllLandAndReadersNeverSeeAHalfFile)
{
    // 6 writers of 20 keys each make 120 keys; the anchor is written first so readers always have
    // something to find.
    constexpr int writers = 6;
    constexpr int keysEach = 20;
    ASSERT_TRUE(ProfileStore(profile()).writeString("s", "anchor", "yes"));

    // Children block in read until every copy of the write end is closed. Each child closes the
    // one it inherited, and the parent closes its own after the last fork, so all reads return 0
    // and the children start together.
    int barrier[2];
    ASSERT_EQ(::pipe(barrier), 0);
    const auto waitForStart = [&] {
        ::close(barrier[1]);
        char byte;
        return ::read(barrier[0], &byte, 1); // returns at end of file: all start together
    };
    std::vector<pid_t> children;
    for (int writer = 0; writer < writers; ++writer) {
        children.push_back(::fork());
        if (children.back() == 0) {
            waitForStart();
            ProfileStore store(profile());
            bool ok = true;
            // The write comes before && ok, so every key is still attempted after one fails.
            for (int key = 0; key < keysEach; ++key)
                ok =
                    store.writeString("s", "w" + std::to_string(writer) + "k" + std::to_string(key),
                                      std::to_string(key)) &&
                    ok;
            ::_exit(ok ? 0 : 1);
        }
    }
    children.push_back(::fork());
    if (children.back() == 0) {
        waitForStart();
        const ProfileStore store(profile());
        int misses = 0;
        // Makes 2000 reads while the writers run; any read that misses the anchor means a reader
        // saw a half-written or missing file.
        for (int read = 0; read < 2000; ++read)
            misses += store.readString("s", "anchor") != "yes";
        ::_exit(misses == 0 ? 0 : 1);
    }
    ::close(barrier[0]);
    ::close(barrier[1]);

    for (const pid_t child : children) {
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // All 120 keys must be present, so no writer's change was lost to another writer rewriting the
    // file.
    const ProfileStore store(profile());
    for (int writer = 0; writer < writers; ++writer)
        for (int key = 0; key < keysEach; ++key)
            EXPECT_EQ(
                store.readString("s", "w" + std::to_string(writer) + "k" + std::to_string(key)),
                std::to_string(key));
}

// make prepares the path and returns the bytes that must still be there afterwards; needsNonRoot
// marks cases that root could read anyway.
struct UnusableCase {
    const char *name;
    std::string (*make)(const fs::path &file); // gives the bytes of the file made, if any
    bool needsNonRoot;
};

// Names the case in test listings.
void PrintTo(const UnusableCase &c, std::ostream *out)
{
    *out << c.name;
}

class ProfileStoreUnusableFile : public ProfileStoreFile,
                                 public testing::WithParamInterface<UnusableCase> {};

TEST_P(ProfileStoreUnusableFile, readsAsNoKeysAndIsNeverReplaced)
{
    if (GetParam().needsNonRoot && ::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    const std::string before = GetParam().make(profile());
    // Recorded so the check after the write can show the path was neither created nor replaced as
    // a file.
    const bool isFile = fs::is_regular_file(profile());

    ProfileStore store(profile());
    EXPECT_EQ(store.readString("s", "k", "none"), "none");
    EXPECT_FALSE(store.writeString("s", "k", "v"));

    EXPECT_EQ(fs::is_regular_file(profile()), isFile);
    if (isFile) {
        // Read permission is given back so the unreadable case can be compared.
        fs::permissions(profile(), fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(ReadBytes(profile()), before);
    }
}

// Writes the bytes and returns them as the contents expected to survive.
std::string MakeFile(const fs::path &file, std::string_view bytes)
{
    WriteBytes(file, bytes);
    return std::string(bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileStoreUnusableFile,
    testing::Values(UnusableCase{"folderNamedLikeTheFile",
                                 [](const fs::path &file) {
                                     // A folder at the profile's path, with no bytes to compare.
                                     fs::create_directory(file);
                                     return std::string();
                                 },
                                 false},
                    UnusableCase{"nulBytes",
                                 [](const fs::path &file) {
                                     // The explicit length keeps the bytes after the embedded NUL,
                                     // which a plain C string would cut off.
                                     return MakeFile(
                                         file, std::string_view("[s]\nk=1\n\0\x7f\x45LF\x02", 14));
                                 },
                                 false},
                    UnusableCase{"utf16Text",
                                 [](const fs::path &file) {
                                     // The explicit length likewise keeps every byte of this text,
                                     // which contains many NULs.
                                     return MakeFile(
                                         file, std::string_view(
                                                   "\xff\xfe[\0s\0]\0\n\0k\0=\0\x31\0\n\0", 18));
                                 },
                                 false},
                    UnusableCase{"unreadable",
                                 [](const fs::path &file) {
                                     const std::string bytes = MakeFile(file, "[s]\nk=1\n");
                                     // With no permission bits at all, only root can read the
                                     // file, hence needsNonRoot.
                                     fs::permissions(file, fs::perms::none);
                                     return bytes;
                                 },
                                 true}),
    [](const testing::TestParamInfo<UnusableCase> &info) { return info.param.name; });

struct PathCase {
    const char *name;
    const char *xdgConfigHome; // nullptr: unset
    const char *expected;
};

// Names the case in test listings.
void PrintTo(const PathCase &c, std::ostream *out)
{
    *out << c.name;
}

class UserProfilePathTest : public testing::TestWithParam<PathCase> {
protected:
    // Saves whichever of the two variables are set for TearDown, then fixes HOME and clears
    // XDG_CONFIG_HOME so the expected paths hold on any machine.
    void SetUp() override
    {
        for (const char *name : {"XDG_CONFIG_HOME", "HOME"})
            if (const char *value = std::getenv(name))
                m_saved.emplace_back(name, value);
        ::unsetenv("XDG_CONFIG_HOME");
        ::setenv("HOME", "/home/gm", 1);
    }
    void TearDown() override
    {
        ::unsetenv("XDG_CONFIG_HOME");
        for (const auto &[name, value] : m_saved)
            ::setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<std::pair<std::string, std::string>> m_saved;
};

TEST_P(UserProfilePathTest, followsTheXdgConfigFolder)
{
    if (GetParam().xdgConfigHome)
        ::setenv("XDG_CONFIG_HOME", GetParam().xdgConfigHome, 1);
    EXPECT_EQ(platform::UserProfilePath(), fs::path(GetParam().expected));
}

// An absolute XDG_CONFIG_HOME gives <value>/win.ini; an unset, empty or relative value falls back
// to HOME/.config/win.ini.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserProfilePathTest,
    testing::Values(PathCase{"set", "/srv/conf", "/srv/conf/win.ini"},
                    PathCase{"unset", nullptr, "/home/gm/.config/win.ini"},
                    PathCase{"empty", "", "/home/gm/.config/win.ini"},
                    PathCase{"relativeIgnored", "conf", "/home/gm/.config/win.ini"}),
    [](const testing::TestParamInfo<PathCase> &info) { return info.param.name; });

} // namespace
