#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace ui {

class DataEditor;
class WorkbenchFile;

// The workbench's Try pane: ten draws at once from the table or detail line under the editor's
// cursor, details and nested tables expanded, from the text as it stands, saved or not.
class TryPane : public QWidget {
    Q_OBJECT
public:
    TryPane(const DataEditor &editor, const WorkbenchFile &file, QWidget *parent = nullptr);

    // Draws from the section or detail line at or above `line` (1-based).
    void tryAt(int line);
    // Forgets the draws shown and the line they came from.
    void clear();

signals:
    // Draws, or why there are none, are shown.
    void tried();

private:
    const DataEditor &m_editor;
    const WorkbenchFile &m_file;
    QPlainTextEdit *m_tried = nullptr;
    int m_triedLine = 0; // Try Again draws from it; 0 before the first try
};

} // namespace ui
