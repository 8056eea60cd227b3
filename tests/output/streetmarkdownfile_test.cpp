/*
 * Checks output::WriteStreetMarkdown, which writes a note and a PNG map named after it in the same
 * folder and returns the picture's path. The note must equal StreetMarkdown's text with the
 * picture's bare file name. The picture must equal the numbered map at kMarkdownMapScale. On
 * failure, both earlier files must stay whole and no extra file may remain. The fixture holds a
 * fresh temporary folder, the fixture map and seven records, the seventh of them unplaced.
 */
#include "filesizelimit.h"
#include "output/numberedmap.h"
#include "output/streetmarkdown.h"
#include "output/streetmarkdownfile.h"
#include "street/failure.h"
#include "streetfixture.h"
#include "tests/support/readfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using street::BuildingRecord;

namespace {

const std::string kWard = "Dock Ward";

void Put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class StreetMarkdownFile : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QString pathOf(const QString &name) const { return m_folder.filePath(name); }
    QStringList entries() const
    {
        // Hidden files are listed too, so a leftover temporary file would show.
        return QDir(m_folder.path(), {}, QDir::Name, QDir::Files | QDir::Hidden).entryList();
    }

    // The write must fail with `kind`, naming the note or its picture.
    void expectFailure(const QString &note, street::FailureKind kind)
    {
        try {
            output::WriteStreetMarkdown(note, {kWard, m_records, m_map});
            ADD_FAILURE() << "writing " << note.toStdString() << " reported success";
        } catch (const street::Failure &failure) {
            EXPECT_EQ(failure.kind(), kind);
            // The description must name the folder, whether the note or the picture is the file
            // that failed.
            EXPECT_NE(failure.description().find(m_folder.path().toStdString()), std::string::npos)
                << failure.description();
        }
    }

    QTemporaryDir m_folder;
    QImage m_map = streetfixture::MapPicture();
    std::vector<BuildingRecord> m_records = streetfixture::Records(7);
};

TEST_F(StreetMarkdownFile, WritesTheNoteAndReplacesItsPictureBesideIt)
{
    const QString note = pathOf(QStringLiteral("dock street.md"));
    // The earlier 100000-byte picture must be replaced as a whole.
    Put(pathOf(QStringLiteral("dock street.png")), QByteArray(100000, 'x'));

    const QString picture = output::WriteStreetMarkdown(note, {kWard, m_records, m_map});

    EXPECT_EQ(picture, pathOf(QStringLiteral("dock street.png")));
    EXPECT_EQ(ReadFile(note).toStdString(),
              output::StreetMarkdown(kWard, m_records, "dock street.png"));
    // The PNG is read back as RGB32 so it can be compared with the numbered image.
    EXPECT_EQ(QImage(picture).convertToFormat(QImage::Format_RGB32),
              output::NumberedMapImage(m_map, m_records, output::kMarkdownMapScale));
    EXPECT_EQ(entries(), QStringList({"dock street.md", "dock street.png"}));
}

TEST_F(StreetMarkdownFile, MissingFolderWritesNothing)
{
    expectFailure(pathOf(QStringLiteral("no such folder/street.md")),
                  street::FailureKind::FileCannotBeOpened);

    EXPECT_EQ(entries(), QStringList());
}

TEST_F(StreetMarkdownFile, NoteNamedLikeItsPictureIsRefused)
{
    Put(pathOf(QStringLiteral("street.png")), "earlier picture");

    // A note named "street.png" would share its picture's name, so the write is refused with
    // InvalidArgument and the earlier file is left untouched.
    expectFailure(pathOf(QStringLiteral("street.png")), street::FailureKind::InvalidArgument);

    EXPECT_EQ(ReadFile(pathOf(QStringLiteral("street.png"))), QByteArray("earlier picture"));
}

// As on a full disk: the files this process may write are cut short.
TEST_F(StreetMarkdownFile, WriteCutShortLeavesBothEarlierFilesWhole)
{
    Put(pathOf(QStringLiteral("street.md")), "earlier note");
    Put(pathOf(QStringLiteral("street.png")), "earlier picture");

    {
        // The braces end the limit before the files are read back below.
        const FileSizeLimit limit(512);
        expectFailure(pathOf(QStringLiteral("street.md")), street::FailureKind::Platform);
    }

    EXPECT_EQ(ReadFile(pathOf(QStringLiteral("street.md"))), QByteArray("earlier note"));
    EXPECT_EQ(ReadFile(pathOf(QStringLiteral("street.png"))), QByteArray("earlier picture"));
    EXPECT_EQ(entries(), QStringList({"street.md", "street.png"}));
}

} // namespace
