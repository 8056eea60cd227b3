#pragma once

#include <string>
#include <string_view>

#include "model.h"

namespace street {

bool IsValidUtf8(std::string_view bytes);

// A text line of the data file as UTF-8: kept as it is when it is valid UTF-8, otherwise read as
// Windows-1252.
std::string DecodeDataText(std::string_view bytes);

// UTF-8 text in the given encoding; a character Windows-1252 cannot hold becomes "?".
std::string EncodeText(std::string_view utf8, TextEncoding encoding);

} // namespace street
