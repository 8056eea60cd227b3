#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Replaces the contents of `file` with `bytes` so that at every moment, a crash or a full disk
// included, the file is either whole as before or whole as new: the bytes go to a new file in the
// same folder, are flushed to the disk, and the new file is renamed over the old one. The new file
// keeps the old one's permissions (and owner, where allowed); a new file gets the usual 0666 less
// the umask. A file the caller may not write is refused like a write in place would be.
// False when any step fails; the old file is then untouched and no temporary is left.
bool ReplaceFileAtomically(const std::filesystem::path &file, std::string_view bytes);

} // namespace platform
