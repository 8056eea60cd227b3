/*
 * Keeps the data file behind a workbench's editor: it reads and decodes a file, encodes the
 * editor's text back into the file's form, and writes it. setFile records the path and form that
 * later saves use, so it comes first. save and saveAs pick a folder and name, ask through the file
 * dialog, then hand the chosen path to writeTo. writeTo loads the old file's ward names and rows,
 * writes, updates the path and modified flag, then emits written and calls the saved hook. A path
 * whose folder is the program folder is never written over; its save goes to the user's data
 * folder.
 */
#include "workbenchfile.h"

#include "output/pendingfile.h"
#include "platform/filedialogs.h"
#include "platform/messageboxes.h"
#include "street/datafilereader.h"
#include "street/failure.h"
#include "street/reports.h"
#include "street/streetdatareader.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextDocument>
#include <optional>
#include <utility>

namespace ui {

namespace {

const QString kNewFileName = QStringLiteral("new-city.dat");

// The ward names and map rows the file's bytes give a load, or why they give none: what a save
// must load again when it changes them.
std::vector<std::string> StreetDataOf(std::string_view bytes, const std::string &path)
{
    // Each ward name becomes "name …" and each map row "row …", in reading order, so two loads
    // compare equal only when they give the same names and rows in the same order.
    std::vector<std::string> read;
    try {
        street::DataFileReader file(bytes, path);
        street::ReadStreetData(
            file, {[&](int, const std::string &name, int) { read.push_back("name " + name); },
                   [&](int, const std::string &row, int) { read.push_back("row " + row); }});
    } catch (const street::Failure &failure) {
        // A failing load still gives a list: entries read before the failure, then its
        // description. So a file that now loads differs from one that failed.
        read.push_back(failure.description());
    }
    return read;
}

} // namespace

WorkbenchFile::WorkbenchFile(QWidget &window, QPlainTextEdit &editor, platform::FileDialogs &files,
                             platform::MessageBoxes &messages, QString programFolder,
                             SavedHook saved)
    : QObject(&window), m_window(window), m_editor(editor), m_files(files), m_messages(messages),
      m_programFolder(std::move(programFolder)), m_saved(std::move(saved))
{
}

QString WorkbenchFile::userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/orvane");
}

void WorkbenchFile::setFile(const QString &path, street::check::DataFileForm form)
{
    m_path = path;
    m_form = std::move(form);
}

std::optional<street::check::DataFileText> WorkbenchFile::read(const QString &path) const
{
    try {
        return street::check::DecodeDataFile(
            street::DataFileReader::ReadAll(QFile::encodeName(path).toStdString()));
    } catch (const street::Failure &failure) {
        m_messages.show(&m_window,
                        QString::fromStdString(street::ErrorReport(failure.description())),
                        platform::MessageIcon::None);
        return std::nullopt;
    }
}

QString WorkbenchFile::name() const
{
    // A text never saved is named new-city.dat.
    return m_path.isEmpty() ? kNewFileName : QFileInfo(m_path).fileName();
}

QString WorkbenchFile::pathOrNew() const
{
    // For example, a new text is first proposed at the user data folder followed by /new-city.dat.
    return m_path.isEmpty() ? userDataFolder() + u'/' + kNewFileName : m_path;
}

std::string WorkbenchFile::checkedPath() const
{
    return QFile::encodeName(pathOrNew()).toStdString();
}

std::string WorkbenchFile::editorText() const
{
    // The raw text keeps a no-break space a no-break space; paragraphs are its lines.
    QString text = m_editor.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    // toStdString gives UTF-8.
    return text.toStdString();
}

std::string WorkbenchFile::bytes() const
{
    return street::check::EncodeDataFile(editorText(), m_form).bytes;
}

bool WorkbenchFile::isBundled(const QString &path) const
{
    // The empty path of a new text is never bundled.
    return !path.isEmpty() && QFileInfo(path).absoluteDir() == QDir(m_programFolder);
}

bool WorkbenchFile::save()
{
    // The dialog's title says why a save asks where.
    if (isBundled(m_path))
        return saveAs(userDataFolder(), name(),
                      QStringLiteral("Save Data File As \u2013 the bundled %1 is not changed: your "
                                     "copy goes to %2")
                          .arg(name(), QDir::toNativeSeparators(userDataFolder())));
    // A new text asks where, starting in the user data folder under new-city.dat.
    if (m_path.isEmpty())
        return saveAs(userDataFolder(), name());
    return writeTo(m_path);
}

bool WorkbenchFile::saveAs()
{
    const QFileInfo at(pathOrNew());
    // A bundled file's Save As starts in the user data folder. Any other file's starts beside it,
    // or in the user data folder for a new text.
    return saveAs(isBundled(m_path) ? userDataFolder() : at.absolutePath(), at.fileName());
}

bool WorkbenchFile::saveAs(const QString &folder, const QString &name, const QString &title)
{
    // mkpath creates the folder and its parents when they are missing, so the dialog can open in
    // it.
    QDir().mkpath(folder);
    const std::optional<QString> chosen =
        m_files.saveFile(&m_window, {title, name, QStringLiteral("Text Files (*.dat)"),
                                     QStringLiteral("*.dat"), folder, QStringLiteral("dat")});
    // A cancelled dialog gives no path, so nothing is written and the result is false.
    return chosen && writeTo(*chosen);
}

bool WorkbenchFile::writeTo(const QString &path)
{
    const street::check::DataFileBytes encoded =
        street::check::EncodeDataFile(editorText(), m_form);
    const std::string file = QFile::encodeName(path).toStdString();
    // What a load of the file the text came from gave before this save.
    std::optional<std::vector<std::string>> before;
    // A new text leaves `before` empty, so the hook is told the street data changed.
    if (!m_path.isEmpty()) {
        const std::string from = QFile::encodeName(m_path).toStdString();
        try {
            // An old file that no longer reads also leaves `before` empty.
            before = StreetDataOf(street::DataFileReader::ReadAll(from), from);
        } catch (const street::Failure &) {
            // a file gone since it was opened: written anew
        }
    }
    try {
        output::SaveBytes(path, encoded.bytes);
    } catch (const street::Failure &failure) {
        m_messages.show(&m_window,
                        QString::fromStdString(street::SaveErrorReport(failure.description())),
                        platform::MessageIcon::Exclamation);
        return false;
    }
    // Once a save has needed UTF-8, the form keeps UTF-8, so later saves write that encoding.
    if (encoded.madeUtf8)
        m_form.encoding = street::TextEncoding::Utf8;
    // `path` may be m_path itself: the file the text came from is taken before it changes.
    const QString from = m_path;
    m_path = path;
    m_editor.document()->setModified(false);
    emit written(
        encoded.madeUtf8
            ? QStringLiteral("Saved %1 as UTF-8: the text holds characters Windows-1252 has not")
                  .arg(path)
            : QStringLiteral("Saved %1").arg(path));
    // The new bytes are read back through the same reader, so the compared lists come from the
    // bytes just written.
    m_saved(path, from, !before || StreetDataOf(encoded.bytes, file) != *before);
    return true;
}

bool WorkbenchFile::mayDiscard()
{
    // An unchanged text may go without asking.
    if (!m_editor.document()->isModified())
        return true;
    switch (m_messages.askAboutChanges(
        &m_window, QStringLiteral("The data file %1 has changes that are not saved. Save them?")
                       .arg(name()))) {
    case platform::UnsavedChanges::Save:
        // A cancelled dialog or a failed write makes save() false, so the text stays.
        return save();
    case platform::UnsavedChanges::Discard:
        return true;
    case platform::UnsavedChanges::Cancel:
        return false;
    }
    // A value outside the three cases keeps the text.
    return false;
}

} // namespace ui
