/*
 * Gives the printing module's exported entry, which hands out one dialog object; that object opens
 * QPrintDialog on a new QtChosenPrinter.
 */
#include "printermodule.h"

#include "qtprinter.h"

#include <QPrintDialog>

namespace {

class ModulePrinterDialog : public platform::PrinterDialog {
public:
    std::unique_ptr<platform::ChosenPrinter> choosePrinter(QWidget *parent,
                                                           std::optional<int> dotsPerInch) override
    {
        auto chosen = std::make_unique<platform::QtChosenPrinter>(dotsPerInch);
        // The dialog edits the printer's settings in place, so the returned printer carries the
        // user's choices.
        QPrintDialog dialog(&chosen->printer(), parent);
        // On any result but Accepted, the printer is destroyed and nullptr is returned.
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        return chosen;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::PrinterDialog *OrvanePrinterDialog()
{
    // The object is built on the first call and lives to the program's end.
    static ModulePrinterDialog dialog;
    return &dialog;
}
