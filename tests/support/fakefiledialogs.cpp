#include "fakefiledialogs.h"

namespace platform {

std::optional<QString> FakeFileDialogs::openFile(QWidget *parent, const FileDialogRequest &request)
{
    return answer(Kind::Open, parent, request);
}

std::optional<QString> FakeFileDialogs::saveFile(QWidget *parent, const FileDialogRequest &request)
{
    return answer(Kind::Save, parent, request);
}

std::optional<QString> FakeFileDialogs::answer(Kind kind, QWidget *parent,
                                               const FileDialogRequest &request)
{
    m_requests.append({kind, parent, request});
    return m_answers.isEmpty() ? std::nullopt : m_answers.dequeue();
}

} // namespace platform
