#pragma once

#include "tests/support/windowfixture.h"
#include "ui/workbench/workbench.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

// Steps the workbench's window tests share.

// Street > Edit Data File: the workbench of the window's data file, its editor focused.
inline ui::Workbench *OpenWorkbench(WindowFixture &fixture)
{
    fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetEditDataFile"))->trigger();
    auto *workbench = fixture.window->findChild<ui::Workbench *>(QStringLiteral("frmWorkbench"));
    if (workbench) {
        // Shortcuts reach the active window only.
        QApplication::setActiveWindow(workbench);
        workbench->editor().setFocus();
    }
    return workbench;
}

// Puts the cursor at the end of the first line that is exactly `text`.
inline void GoToLineOf(ui::Workbench &workbench, const QString &text)
{
    QPlainTextEdit &editor = workbench.editor();
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next())
        if (block.text() == text) {
            QTextCursor cursor(block);
            cursor.movePosition(QTextCursor::EndOfBlock);
            editor.setTextCursor(cursor);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no line %1").arg(text)));
}
