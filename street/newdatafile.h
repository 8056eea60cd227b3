#pragma once

#include <string>

namespace street {

// A small, commented street data file of one ward that checks clean, for a user to start from:
// every section the reader takes, one detail, lines ended by LF.
std::string NewDataFileText();

} // namespace street
