#include "fakeprinterdialog.h"

#include "platform/qtprinter.h"

namespace platform {

std::unique_ptr<ChosenPrinter> FakePrinterDialog::choosePrinter(QWidget *parent,
                                                                std::optional<int> dotsPerInch)
{
    m_calls.append(parent);
    if (!m_pdfFileName)
        return nullptr;
    auto chosen = std::make_unique<QtChosenPrinter>(dotsPerInch);
    chosen->printer().setOutputFormat(QPrinter::PdfFormat);
    chosen->printer().setOutputFileName(*m_pdfFileName);
    return chosen;
}

} // namespace platform
