/*
 * Sets up Qt's printer: PrinterResolution at the given dots per inch, or HighResolution when none
 * is given.
 */
#include "qtprinter.h"

namespace platform {

QtChosenPrinter::QtChosenPrinter(std::optional<int> dotsPerInch)
    : m_printer(dotsPerInch ? QPrinter::PrinterResolution : QPrinter::HighResolution)
{
    if (dotsPerInch)
        m_printer.setResolution(*dotsPerInch);
}

} // namespace platform
