#include "fakefiledialogs.h"

#include <QFileInfo>

namespace platform {

std::optional<QString> FakeFileDialogs::openFile(QWidget *parent, const FileDialogRequest &request)
{
    return answer(Kind::Open, parent, request);
}

std::optional<QString> FakeFileDialogs::saveFile(QWidget *parent, const FileDialogRequest &request)
{
    return answer(Kind::Save, parent, request);
}

std::optional<QString> FakeFileDialogs::chooseFolder(QWidget *parent, const QString &title,
                                                     const QString &startFolder)
{
    FileDialogRequest request;
    request.title = title;
    request.startFolder = startFolder;
    return answer(Kind::Folder, parent, request);
}

std::optional<QString> FakeFileDialogs::answer(Kind kind, QWidget *parent,
                                               const FileDialogRequest &request)
{
    m_requests.append({kind, parent, request});
    if (m_answers.isEmpty())
        return std::nullopt;
    std::optional<QString> path = m_answers.dequeue();
    // As the real dialog does, a name typed without an extension gets the default one.
    if (path && !request.defaultSuffix.isEmpty() && QFileInfo(*path).suffix().isEmpty())
        *path += QLatin1Char('.') + request.defaultSuffix;
    return path;
}

} // namespace platform
