/*
 * Checks that output::SaveBytes puts the exact bytes in place of any earlier file. On any failure
 * it must throw a street::Failure that names the path in native form, and leave what was on disk
 * as it was. The fixture gives each test a fresh temporary folder. Put writes the earlier
 * contents, and ExpectFailureNaming runs the save and checks the kind and description of the
 * failure. A FileSizeLimit, while in scope, cuts the process's writes short, as a full disk would.
 */
#include "filesizelimit.h"
#include "output/pendingfile.h"
#include "street/failure.h"
#include "tests/support/readfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

class StreetListFileWrite : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QString pathOf(const QString &name) const { return m_folder.filePath(name); }

    static void Put(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A short write here would spoil the setup, so it stops the test.
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The save must fail as a file that cannot be created, with a description naming it.
    static void ExpectFailureNaming(const QString &path, const std::string &bytes)
    {
        try {
            output::SaveBytes(path, bytes);
            ADD_FAILURE() << "saving to " << path.toStdString() << " reported success";
        } catch (const street::Failure &failure) {
            EXPECT_EQ(failure.kind(), street::FailureKind::FileCannotBeOpened);
            // The path is looked for in native separators, as the user would see it on the
            // platform.
            EXPECT_NE(failure.description().find(QDir::toNativeSeparators(path).toStdString()),
                      std::string::npos)
                << failure.description();
        }
    }

    QTemporaryDir m_folder;
};

TEST_F(StreetListFileWrite, ReplacesAnEarlierFileWithTheExactBytes)
{
    const QString path = pathOf(QStringLiteral("street.csv"));
    // The earlier file is longer than the new bytes, so any old bytes left past the new end would
    // show.
    Put(path, QByteArray(500, 'x'));
    // Carriage returns and the lone byte 0xE9, which is not UTF-8 on its own, must reach the file
    // unchanged.
    const std::string bytes("Dock Ward\r\n\"Inn\",\"DC\",\"Caf\xe9\",\"\"\r\n");

    output::SaveBytes(path, bytes);

    EXPECT_EQ(ReadFile(path), QByteArray::fromStdString(bytes));
}

TEST_F(StreetListFileWrite, MissingFolderFailsAndCreatesNothing)
{
    const QString path = pathOf(QStringLiteral("no such folder/street.csv"));

    ExpectFailureNaming(path, "Dock Ward\r\n");

    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(StreetListFileWrite, FolderThatIsAFileFailsAndLeavesThatFileWhole)
{
    const QString notAFolder = pathOf(QStringLiteral("plain"));
    Put(notAFolder, "earlier text");

    ExpectFailureNaming(notAFolder + QStringLiteral("/street.csv"), "Dock Ward\r\n");

    EXPECT_EQ(ReadFile(notAFolder), QByteArray("earlier text"));
}

TEST_F(StreetListFileWrite, ReadOnlyFileFailsAndStaysWhole)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    const QString path = pathOf(QStringLiteral("street.csv"));
    Put(path, "earlier text");
    // The owner may only read, so the save cannot open the file for writing.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));

    ExpectFailureNaming(path, "Dock Ward\r\n");

    EXPECT_EQ(ReadFile(path), QByteArray("earlier text"));
}

// A disk that takes only part of the bytes must not leave a cut-short list behind as if saved.
TEST_F(StreetListFileWrite, WriteCutShortByTheDiskFailsAndLeavesTheEarlierFileWhole)
{
    const QString path = pathOf(QStringLiteral("street.csv"));
    Put(path, "earlier text");

    try {
        // The limit lasts only inside the try block, so the read afterwards is not cut short.
        const FileSizeLimit limit(100);
        output::SaveBytes(path, std::string(500, 'x'));
        ADD_FAILURE() << "a save the disk took only part of reported success";
    } catch (const street::Failure &failure) {
        // A cut-short write counts as Platform, unlike the failures to open in the tests above.
        EXPECT_EQ(failure.kind(), street::FailureKind::Platform);
        EXPECT_NE(failure.description().find(QDir::toNativeSeparators(path).toStdString()),
                  std::string::npos)
            << failure.description();
    }

    EXPECT_EQ(ReadFile(path), QByteArray("earlier text"));
    // Hidden files are listed too, so any temporary file the save left behind would show here.
    EXPECT_EQ(QDir(m_folder.path(), {}, QDir::Name, QDir::Files | QDir::Hidden).entryList(),
              QStringList{QStringLiteral("street.csv")});
}

} // namespace
