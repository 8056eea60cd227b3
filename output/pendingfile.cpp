#include "pendingfile.h"

#include "savefailure.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace output {

PendingFile::PendingFile(const QString &path) : m_file(path)
{
    // Unbuffered, so a write cut short by a full disk shows in what write() returns; Qt's buffer
    // would pass the shortfall over in silence.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw SaveFailure(street::FailureKind::FileCannotBeOpened, m_file.fileName(),
                          QStringLiteral("could not be created"), m_file.errorString());
}

void PendingFile::write(std::string_view bytes)
{
    const auto size = static_cast<qint64>(bytes.size());
    const qint64 written = m_file.write(bytes.data(), size);
    if (written == size)
        return;
    const QString reason =
        written < 0 ? m_file.errorString()
                    : QStringLiteral("the disk took only %1 of %2 bytes").arg(written).arg(size);
    m_file.cancelWriting();
    throw SaveFailure(street::FailureKind::Platform, m_file.fileName(),
                      QStringLiteral("could not be written"), reason);
}

void PendingFile::commit()
{
    // commit() also reports a failed write, and then drops the new bytes instead of the old file.
    if (!m_file.commit())
        throw SaveFailure(street::FailureKind::Platform, m_file.fileName(),
                          QStringLiteral("could not be written"), m_file.errorString());
}

void SaveBytes(const QString &path, std::string_view bytes)
{
    PendingFile file(path);
    file.write(bytes);
    file.commit();
}

void MakeFoldersOf(const std::vector<FileBytes> &files)
{
    for (const FileBytes &file : files)
        QDir().mkpath(QFileInfo(file.path).path());
}

void SaveFilesTogether(const std::vector<FileBytes> &files)
{
    std::vector<std::unique_ptr<PendingFile>> pending;
    for (const FileBytes &file : files) {
        pending.push_back(std::make_unique<PendingFile>(file.path));
        pending.back()->write(file.bytes);
    }
    for (const std::unique_ptr<PendingFile> &file : pending)
        file->commit();
}

} // namespace output
