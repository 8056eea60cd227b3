/*
 * Paints a document on a chosen printer and reaches the printer dialog through the printing
 * module, which is loaded on the first choosePrinter call.
 */
#include "printerdialog.h"

#include "printermodule.h"
#include "programmodule.h"
#include "street/failure.h"

#include <string>
#include <variant>

namespace platform {

void ChosenPrinter::print(const std::function<void(QPagedPaintDevice &)> &document)
{
    try {
        document(device());
    } catch (const street::Failure &) {
        abort();
        throw;
    }
}

std::unique_ptr<ChosenPrinter> QtPrinterDialog::choosePrinter(QWidget *parent,
                                                              std::optional<int> dotsPerInch)
{
    // The static is initialised once per run. A failed load is kept too, so later calls throw the
    // same reason without loading again.
    static const std::variant<void *, std::string> entry =
        LoadProgramModule(kPrinterModuleFile, kPrinterModuleEntry);
    if (const std::string *reason = std::get_if<std::string>(&entry))
        throw street::Failure(street::FailureKind::Platform,
                              "the printing module cannot be loaded: " + *reason);
    // The entry point is cast to the type of OrvanePrinterDialog, the function the module exports.
    const auto dialog = reinterpret_cast<decltype(&OrvanePrinterDialog)>(std::get<void *>(entry));
    return dialog()->choosePrinter(parent, dotsPerInch);
}

} // namespace platform
