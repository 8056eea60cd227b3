#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Reads and writes single keys of an INI profile file that other programs share (see IniDocument
// for the reading rules). The file is read afresh at every call. A file that cannot be read, or
// that holds NUL bytes and so is no text, reads as holding no keys and is never rewritten.
class ProfileStore {
public:
    explicit ProfileStore(std::filesystem::path file);

    // The value, or `defaultValue` when the key (or the file) is missing.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue = {}) const;

    // false when the file could not be written; the earlier file then stays whole. Changes only
    // the key's own line (or adds it), under a lock on "<file>.lock" that every ProfileStore
    // writing the file takes (other programs writing it do not know of the lock), and swaps
    // the new file in at once; writes nothing when the value would not change. A missing folder
    // is created; a new file uses LF line ends, an existing one keeps its own.
    bool writeString(std::string_view section, std::string_view key, std::string_view value);

    const std::filesystem::path &file() const { return m_file; }

private:
    std::filesystem::path m_file;
};

// The user's profile file: $XDG_CONFIG_HOME/win.ini, or ~/.config/win.ini when the variable is
// unset, empty or not an absolute path.
std::filesystem::path UserProfilePath();

} // namespace platform
