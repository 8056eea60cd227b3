/*
 * Finds text in a QPlainTextEdit from a bar that starts hidden. open() fills the field from a
 * one-line selection and shows the bar. Enter, Next, Previous, Shift+Enter, findNext() and
 * findPrevious() all end in find(), which searches from the editor's cursor and wraps once to the
 * other end of the document. A match becomes the editor's selection, so the next find steps on
 * from it. A miss leaves the cursor where it was and tints the field. Escape or the × button hides
 * the bar and hands the keyboard back to the editor.
 */
#include "findbar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QToolButton>

namespace ui {

namespace {

QToolButton *Button(const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setAutoRaise(true);
    return button;
}

} // namespace

FindBar::FindBar(QPlainTextEdit &editor, QWidget *parent) : QWidget(parent), m_editor(editor)
{
    setObjectName(QStringLiteral("barFind"));
    m_sought = new QLineEdit(this);
    m_sought->setObjectName(QStringLiteral("txtFind"));
    m_sought->setAccessibleName(QStringLiteral("Find"));
    m_sought->setClearButtonEnabled(true);
    // The filter sees the field's keys before the field does, so Shift+Enter can be taken for a
    // backward find.
    m_sought->installEventFilter(this);
    auto *label = new QLabel(QStringLiteral("&Find:"), this);
    label->setBuddy(m_sought);
    QToolButton *previous = Button(QStringLiteral("Previous"), this);
    QToolButton *next = Button(QStringLiteral("Next"), this);
    QToolButton *close = Button(QStringLiteral("\u00d7"), this);
    close->setAccessibleName(QStringLiteral("Close Find"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label);
    layout->addWidget(m_sought, 1);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(close);

    connect(m_sought, &QLineEdit::returnPressed, this, [this] { find(false); });
    connect(next, &QToolButton::clicked, this, [this] { find(false); });
    connect(previous, &QToolButton::clicked, this, [this] { find(true); });
    connect(close, &QToolButton::clicked, this, [this] {
        hide();
        m_editor.setFocus(Qt::OtherFocusReason);
    });
    // The bar stays hidden until open() is called.
    hide();
}

void FindBar::open()
{
    const QString selected = m_editor.textCursor().selectedText();
    // selectedText() marks a line break with QChar::ParagraphSeparator. A selection over several
    // lines is not put into the one-line field, and the text sought before stays.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        m_sought->setText(selected);
    show();
    m_sought->setFocus(Qt::ShortcutFocusReason);
    m_sought->selectAll();
}

void FindBar::findNext()
{
    // With nothing to find, the bar is opened instead, so the find shortcuts on a fresh bar ask
    // for the text.
    if (m_sought->text().isEmpty())
        return open();
    find(false);
}

void FindBar::findPrevious()
{
    if (m_sought->text().isEmpty())
        return open();
    find(true);
}

void FindBar::find(bool backward)
{
    const QString sought = m_sought->text();
    if (sought.isEmpty())
        return;
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextCursor found = m_editor.document()->find(sought, m_editor.textCursor(), flags);
    if (found.isNull()) { // round the end, from the other end
        // A cursor made on the document sits at its start, and a backward search moves it to the
        // end, so a search that failed from the cursor tries the whole text once more. Still null
        // means the text is nowhere in it.
        QTextCursor from(m_editor.document());
        if (backward)
            from.movePosition(QTextCursor::End);
        found = m_editor.document()->find(sought, from, flags);
    }
    QPalette look = m_sought->palette();
    // A miss tints the field's base. A hit takes back the bar's own base colour, which clears a
    // tint left by an earlier miss.
    look.setColor(QPalette::Base,
                  found.isNull() ? QColor(0xFF, 0xD6, 0xD6) : palette().color(QPalette::Base));
    m_sought->setPalette(look);
    if (!found.isNull())
        m_editor.setTextCursor(found);
}

void FindBar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        m_editor.setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    // Shift+Enter finds backward; the line edit would take it as Enter.
    if (watched == m_sought && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers().testFlag(Qt::ShiftModifier)) {
            find(true);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
