#pragma once

#include "platform/filedialogs.h"

#include <QList>
#include <QQueue>

namespace platform {

// Answers file dialogs from a queue, first in first out, and records every request.
// With the queue empty a dialog answers as if cancelled.
class FakeFileDialogs : public FileDialogs {
public:
    enum class Kind { Open, Save, Folder };
    struct Request {
        Kind kind;
        QWidget *parent;
        FileDialogRequest request;
    };

    void queuePath(const QString &path) { m_answers.enqueue(path); }
    void queueCancel() { m_answers.enqueue(std::nullopt); }

    std::optional<QString> openFile(QWidget *parent, const FileDialogRequest &request) override;
    std::optional<QString> saveFile(QWidget *parent, const FileDialogRequest &request) override;
    // Recorded with the title and start folder in the request.
    std::optional<QString> chooseFolder(QWidget *parent, const QString &title,
                                        const QString &startFolder) override;

    const QList<Request> &requests() const { return m_requests; }
    qsizetype pendingAnswers() const { return m_answers.size(); }

private:
    std::optional<QString> answer(Kind kind, QWidget *parent, const FileDialogRequest &request);

    QQueue<std::optional<QString>> m_answers;
    QList<Request> m_requests;
};

} // namespace platform
