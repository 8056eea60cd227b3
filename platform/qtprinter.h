#pragma once

#include "printerdialog.h"

#include <QPrinter>

namespace platform {

// A chosen printer that is Qt's printer: the printing module's, and the tests' printing to PDF.
class QtChosenPrinter : public ChosenPrinter {
public:
    // At `dotsPerInch`, or at the printer's highest resolution when none is given.
    explicit QtChosenPrinter(std::optional<int> dotsPerInch);
    QPrinter &printer() { return m_printer; }

private:
    QPagedPaintDevice &device() override { return m_printer; }
    void abort() override { m_printer.abort(); }

    QPrinter m_printer;
};

} // namespace platform
