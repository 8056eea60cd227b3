#pragma once

class QPrinter;
class QWidget;

namespace platform {

class PrinterDialog {
public:
    virtual ~PrinterDialog() = default;
    // Lets the user choose the printer and its settings into `printer`; false when cancelled.
    virtual bool choosePrinter(QWidget *parent, QPrinter &printer) = 0;
};

class QtPrinterDialog : public PrinterDialog {
public:
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;
};

} // namespace platform
