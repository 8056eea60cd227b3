#pragma once

#include <QSaveFile>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace output {

// A file being replaced in one step: written beside its place and moved there by commit(), so a
// failure leaves the earlier file whole (or no file). A write the disk takes only part of is a
// failure too. Every failure throws street::Failure naming the file: FileCannotBeOpened when it
// cannot be created, Platform when its bytes cannot all be written.
class PendingFile {
public:
    explicit PendingFile(const QString &path);
    void write(std::string_view bytes);
    void commit();

private:
    QSaveFile m_file;
};

// Replaces the file at path with bytes through a PendingFile.
void SaveBytes(const QString &path, std::string_view bytes);

// A file to write: its path and its bytes.
struct FileBytes {
    QString path;
    std::string bytes;
};

// Makes the folder each file goes in where it does not exist yet. A folder that cannot be made is
// left for the file's write to report.
void MakeFoldersOf(const std::vector<FileBytes> &files);

// Replaces each file through a PendingFile, all written before any is committed, so none is
// replaced unless all can be created and written, in the order given.
void SaveFilesTogether(const std::vector<FileBytes> &files);

} // namespace output
