#pragma once

#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace platform {

// A printer the user chose, for one document.
class ChosenPrinter {
public:
    virtual ~ChosenPrinter() = default;
    // Paints the document on the printer with `document`. A document stopped part-way by a
    // street::Failure is dropped rather than left pending with the printer, and the failure
    // passes on.
    void print(const std::function<void(QPagedPaintDevice &)> &document);

private:
    virtual QPagedPaintDevice &device() = 0;
    virtual void abort() = 0;
};

class PrinterDialog {
public:
    virtual ~PrinterDialog() = default;
    // Lets the user choose the printer and its settings; nothing when cancelled. The document is
    // painted at `dotsPerInch`, or at the printer's highest resolution when none is given. Throws
    // street::Failure(Platform) when the desktop cannot print.
    virtual std::unique_ptr<ChosenPrinter> choosePrinter(QWidget *parent,
                                                         std::optional<int> dotsPerInch) = 0;
};

// The desktop's printer dialog. Qt's printing library lives in a module of its own, loaded on the
// first print, so the window starts without it: linked in, it costs every start 1.5 M instructions
// of loading and relocation, 77.7 M to 79.3 M to the first street shown, and 16 page faults, 1,637
// to 1,653 (valgrind --tool=callgrind and perf stat -e page-faults of bench/ui's startup_orvane,
// offscreen, without and with LD_PRELOAD=libQt6PrintSupport.so.6).
class QtPrinterDialog : public PrinterDialog {
public:
    std::unique_ptr<ChosenPrinter> choosePrinter(QWidget *parent,
                                                 std::optional<int> dotsPerInch) override;
};

} // namespace platform
