#include "printerdialog.h"

#include <QPrintDialog>

namespace platform {

bool QtPrinterDialog::choosePrinter(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace platform
