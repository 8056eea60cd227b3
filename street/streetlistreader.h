#pragma once

#include "model.h"

#include <string>
#include <vector>

namespace street {

// A street list read back: what FormatStreetList wrote.
struct StreetList {
    std::string wardCaption;             // line 1, UTF-8, without its line end
    std::vector<BuildingRecord> records; // in file order; texts UTF-8, a line break in them as LF
    TextEncoding encoding = TextEncoding::Utf8; // Windows1252 when the file is not valid UTF-8
};

// Reads a street list file: the ward caption on line 1, then one record a line of four quoted
// fields (Type, Location, Description, Notes) with inner quotes doubled, as Save writes it, or of
// five with the building's details as "Label: text" lines in the fifth. Quotes
// that were not doubled are read where that is unambiguous; lines may end with CR LF or LF. At
// most 30 records, each at a map cell ("AA" to "RI"), unplaced ("  ") or never generated (""),
// no two at one cell. Throws Failure with a description naming the file and, for its content,
// the line: FileCannotBeOpened (missing, a folder, pipe or device, over 1 MiB), EndOfFile (empty),
// InvalidArgument (anything but a street list), SubscriptOutOfRange (a 31st record), Platform.
StreetList ReadStreetList(const std::string &path);

} // namespace street
