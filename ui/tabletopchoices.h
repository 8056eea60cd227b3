#pragma once

#include "output/foundryexport.h"

#include <QStringList>
#include <filesystem>
#include <optional>

namespace ui {

// What the tabletop export dialog asks: where, under what name, how, and the keys of the outputs
// (output::TabletopOutputs) to write.
struct TabletopChoices {
    output::FoundryExport exported;
    QStringList outputs;
};

// The choices of the last export, kept in the user's state folder so the dialog offers them again
// in the next run: nothing when none were kept or the file cannot be read. A grid size or an
// output the program no longer knows is left out, so the dialog's own default stands.
std::optional<TabletopChoices> ReadTabletopChoices(const std::filesystem::path &stateFolder);

// Keeps `choices` in the state folder, made when missing, the file replaced in one step. False when
// it cannot be written.
bool KeepTabletopChoices(const std::filesystem::path &stateFolder, const TabletopChoices &choices);

} // namespace ui
