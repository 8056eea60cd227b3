#pragma once

#include "check/tableodds.h"
#include "pendingfile.h"

#include <QString>
#include <string>
#include <vector>

namespace output {

// `name` with anything but letters, digits, blanks, "-" and "_" made "_", fit to name a file.
QString SafeFileName(const QString &name);

// A table section as a roll table to import onto a virtual tabletop (JSON, UTF-8): named the
// header without its brackets, rolled "1dW" with one text result per outcome that has a weight,
// as street::check::WeightsOf gives them, each with its range of the roll, in order from 1 to W.
// The section must have been worked out (no error).
std::string FoundryRollTableJson(const street::check::SectionOdds &section);

// The sections that were worked out as roll table files in `folder`, in order, each named by its
// place from 1 and its name with anything but letters, digits, blanks, "-" and "_" made "_":
// "01 Ward0.json", "12 CLASS B.json"; the numbers keep names apart and in the odds' order.
std::vector<FileBytes>
FoundryRollTableFiles(const QString &folder,
                      const std::vector<street::check::SectionOdds> &sections);

} // namespace output
