#pragma once

#include "platform/messageboxes.h"

#include <QList>
#include <QQueue>

namespace platform {

// Records every message box instead of showing it; a question is answered from a queue, first in
// first out, as if cancelled when the queue is empty; a yes-or-no question from a queue of its
// own, No when that is empty.
class FakeMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        QWidget *parent;
        QString text;
        MessageIcon icon;
    };

    void show(QWidget *parent, const QString &text, MessageIcon icon) override;
    UnsavedChanges askAboutChanges(QWidget *parent, const QString &text) override;
    bool askYesNo(QWidget *parent, const QString &text) override;

    void queueAnswer(UnsavedChanges answer) { m_answers.enqueue(answer); }
    void queueYesNo(bool yes) { m_yesNo.enqueue(yes); }

    const QList<Shown> &shown() const { return m_shown; }
    const QList<QString> &questions() const { return m_questions; }
    void clear() { m_shown.clear(); }

private:
    QList<Shown> m_shown;
    QList<QString> m_questions;
    QQueue<UnsavedChanges> m_answers;
    QQueue<bool> m_yesNo;
};

} // namespace platform
