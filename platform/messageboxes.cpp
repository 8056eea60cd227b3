/*
 * Implements the message boxes with QMessageBox. Each is modal through exec() and titled Orvane.
 */
#include "messageboxes.h"

#include <QMessageBox>

namespace platform {

void QtMessageBoxes::show(QWidget *parent, const QString &text, MessageIcon icon)
{
    // Only Exclamation shows an icon, the warning one; every other value shows none.
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QStringLiteral("Orvane"), text, QMessageBox::Ok, parent);
    box.exec();
}

UnsavedChanges QtMessageBoxes::askAboutChanges(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Orvane"), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Save is the default button, so pressing Enter saves.
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedChanges::Save;
    case QMessageBox::Discard:
        return UnsavedChanges::Discard;
    default:
        // Any result other than Save or Discard is taken as Cancel.
        return UnsavedChanges::Cancel;
    }
}

bool QtMessageBoxes::askYesNo(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Orvane"), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // With No as both the default and the escape button, both pressing Enter and escaping answer
    // No.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace platform
