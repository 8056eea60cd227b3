#pragma once

#include <filesystem>

namespace platform {

// The user's home folder: $HOME, or the password database's entry when it is unset or empty.
std::filesystem::path HomeFolder();

} // namespace platform
