/*
 * Turns a set of export choices into files on disk, asking the user before anything is written.
 * WriteTabletopExport builds every file's bytes first. It then makes sure the folder exists,
 * offering to make it, and that replacing existing files is agreed. Only then does it make any
 * subfolders and save the files together. Any street::Failure on the way is shown as a save error
 * over the dialog and yields nothing. TabletopExportDone words the result relative to the export
 * folder for the status bar.
 */
#include "tabletopexporting.h"

#include "platform/messageboxes.h"
#include "street/failure.h"
#include "street/reports.h"

#include <QDir>
#include <QFileInfo>

namespace ui {

namespace {

void ReportFailure(QWidget &dialog, platform::MessageBoxes &messages,
                   const std::string &description)
{
    // Every failure here is worded as a save error by street::SaveErrorReport and shown without an
    // icon.
    messages.show(&dialog, QString::fromStdString(street::SaveErrorReport(description)),
                  platform::MessageIcon::None);
}

// Makes the folder when the user agrees; false when it is not there afterwards.
bool FolderReady(QWidget &dialog, platform::MessageBoxes &messages, const QString &folder)
{
    // Only an existing directory skips the question; any other path leads to asking.
    if (QFileInfo(folder).isDir())
        return true;
    const QString shown = QDir::toNativeSeparators(folder);
    if (!messages.askYesNo(&dialog,
                           QStringLiteral("The folder %1 does not exist.\n\nMake it?").arg(shown)))
        return false;
    if (QDir().mkpath(folder))
        return true;
    ReportFailure(dialog, messages, "the folder " + shown.toStdString() + " could not be made");
    return false;
}

bool MayReplace(QWidget &dialog, platform::MessageBoxes &messages,
                const std::vector<output::FileBytes> &files)
{
    QStringList existing;
    // A folder in a file's place is not offered for replacing: writing there fails and says so.
    for (const output::FileBytes &file : files)
        if (const QFileInfo found(file.path); found.exists() && !found.isDir())
            existing << QDir::toNativeSeparators(file.path);
    // With nothing to replace, no question is asked. Otherwise every existing path is listed, one
    // per line, and only a yes lets the export go on.
    return existing.isEmpty() ||
           messages.askYesNo(&dialog, QStringLiteral("These files exist already:\n\n%1\n\n"
                                                     "Replace them?")
                                          .arg(existing.join(QLatin1Char('\n'))));
}

} // namespace

std::optional<QStringList> WriteTabletopExport(QWidget &dialog, platform::MessageBoxes &messages,
                                               const TabletopChoices &chosen,
                                               const output::TabletopStreet &street)
{
    try {
        // The bytes are built before any question, so a failure in building them is reported
        // without the user first being asked about the folder or replacing files.
        const std::vector<output::FileBytes> files =
            output::TabletopExportFiles(chosen.exported, street, chosen.outputs);
        if (!FolderReady(dialog, messages, chosen.exported.folder) ||
            !MayReplace(dialog, messages, files))
            return std::nullopt;
        // An output may keep its files in a folder of its own inside the one chosen.
        output::MakeFoldersOf(files);
        output::SaveFilesTogether(files);
        QStringList paths;
        for (const output::FileBytes &file : files)
            paths << file.path;
        // Gives every path written, in the order the files were built.
        return paths;
    } catch (const street::Failure &failure) {
        ReportFailure(dialog, messages, failure.description());
        return std::nullopt;
    }
}

QString TabletopExportDone(const QString &folder, const QStringList &paths)
{
    // Paths are shown relative to the folder with native separators, so folder/tiles/a.png appears
    // as tiles\a.png on Windows.
    const QDir in(folder);
    QStringList names;
    for (const QString &path : paths)
        names << QDir::toNativeSeparators(in.relativeFilePath(path));
    return QStringLiteral("Exported to %1: %2")
        .arg(QDir::toNativeSeparators(in.absolutePath()), names.join(QStringLiteral(", ")));
}

} // namespace ui
