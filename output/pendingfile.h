#pragma once

#include <QSaveFile>
#include <QString>
#include <string_view>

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

} // namespace output
