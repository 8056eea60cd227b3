#pragma once

#include "textcheck.h"

#include <string>
#include <string_view>

namespace street::check {

// CheckDataText and OddsOfText of the same bytes, each section read once for both; what each line
// is read as is left to CheckText.
TextCheck CheckAndOdds(std::string_view bytes, const std::string &path);

} // namespace street::check
