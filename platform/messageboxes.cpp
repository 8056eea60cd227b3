#include "messageboxes.h"

#include <QMessageBox>

namespace platform {

void QtMessageBoxes::show(QWidget *parent, const QString &text, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QStringLiteral("Orvane"), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace platform
