#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace ui {

// A bar under an editor that finds text in it: Enter or Next finds forward, Shift+Enter or
// Previous backward, both wrapping around the end; Escape closes the bar.
class FindBar : public QWidget {
    Q_OBJECT
public:
    FindBar(QPlainTextEdit &editor, QWidget *parent = nullptr);

    // Shows the bar with the editor's selection, or the text sought before, ready to type.
    void open();
    // Finds the text sought again, forward or backward; opens the bar when none was sought.
    void findNext();
    void findPrevious();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void find(bool backward);

    QPlainTextEdit &m_editor;
    QLineEdit *m_sought = nullptr;
};

} // namespace ui
