#include "fakeprinterdialog.h"

#include <QPrinter>

namespace platform {

bool FakePrinterDialog::choosePrinter(QWidget *parent, QPrinter &printer)
{
    m_calls.append(parent);
    if (!m_pdfFileName)
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*m_pdfFileName);
    return true;
}

} // namespace platform
