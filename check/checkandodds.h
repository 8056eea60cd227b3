#pragma once

#include "textcheck.h"

#include <string>
#include <string_view>

namespace street::check {

// CheckSections and OddsOfSections of the same text, each section read once for both; what each
// line is read as is left to CheckText.
TextCheck CheckAndOdds(const DataText &text);

} // namespace street::check
