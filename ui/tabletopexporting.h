#pragma once

#include "output/tabletopoutputs.h"
#include "tabletopchoices.h"

#include <QString>
#include <optional>

class QWidget;
namespace platform {
class MessageBoxes;
}

namespace ui {

// Writes the chosen tabletop outputs of `street` together, all of them or none. A folder that does
// not exist is offered to be made, and files that exist already are named and replaced only when
// the user says so; every question and failure is shown over `dialog`. Gives the paths written, or
// nothing when the user declined or the export failed (and was reported).
std::optional<QStringList> WriteTabletopExport(QWidget &dialog, platform::MessageBoxes &messages,
                                               const TabletopChoices &chosen,
                                               const output::TabletopStreet &street);

// Where the export's files went, as the status bar tells it.
QString TabletopExportDone(const QString &folder, const QStringList &paths);

} // namespace ui
