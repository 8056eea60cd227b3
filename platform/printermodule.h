#pragma once

#include "printerdialog.h"

#include <QtGlobal>

// The printing module, modules/orvane-printing.so beside the program: the desktop's printer
// dialog and Qt's printer behind PrinterDialog, with Qt's printing library.
inline constexpr const char *kPrinterModuleFile = "orvane-printing.so";
inline constexpr const char *kPrinterModuleEntry = "OrvanePrinterDialog";

// The module's entry point, looked up by its name; the dialog lives as long as the program.
extern "C" Q_DECL_EXPORT platform::PrinterDialog *OrvanePrinterDialog();
