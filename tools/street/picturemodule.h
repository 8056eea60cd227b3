#pragma once

#include "streetpictures.h"

#include <string>
#include <variant>

// The picture module, loaded on the first call from the folder modules/ beside the running program
// (never from a search path) and kept to the end of the run; or why it could not be loaded.
std::variant<StreetPictures *, std::string> LoadStreetPictures();
