#include "fakemessageboxes.h"

namespace platform {

void FakeMessageBoxes::show(QWidget *parent, const QString &text, MessageIcon icon)
{
    m_shown.append({parent, text, icon});
}

UnsavedChanges FakeMessageBoxes::askAboutChanges(QWidget *, const QString &text)
{
    m_questions.append(text);
    return m_answers.isEmpty() ? UnsavedChanges::Cancel : m_answers.dequeue();
}

bool FakeMessageBoxes::askYesNo(QWidget *, const QString &text)
{
    m_questions.append(text);
    return !m_yesNo.isEmpty() && m_yesNo.dequeue();
}

} // namespace platform
