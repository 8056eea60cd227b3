#pragma once

#include <string>

namespace street {

// A file opened for reading, or why it was not.
struct OpenedFile {
    int fd = -1;         // owned by the caller, -1 when refused
    int error = 0;       // errno of a failed open or fstat; 0 when refused for its kind
    std::string problem; // e.g. "No such file or directory", "it is a folder, not a file"
};

// Opens a regular file for reading without ever blocking: a named pipe without a writer cannot
// hold up the open, and a folder, device or pipe is refused.
OpenedFile OpenRegularFile(const std::string &path);

} // namespace street
