#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The data files last loaded or saved, newest first, kept in the user's state folder as
// recent-data-files (one path a line) so that the next run offers them again. The file is
// replaced atomically on every change and read again first, so two windows open at once lose
// none of each other's files.
class RecentDataFiles {
public:
    static constexpr std::size_t kMostFiles = 8;

    // Kept in `folder`; an empty folder keeps the list for this run only.
    explicit RecentDataFiles(std::filesystem::path folder);

    const std::vector<std::string> &paths() const { return m_paths; }
    // Puts `path` first, once, dropping the oldest beyond kMostFiles. A path that holds a line
    // end cannot be kept and is left out.
    void add(const std::string &path);
    void remove(const std::string &path);

private:
    void read();
    void write() const;

    std::filesystem::path m_file;
    std::vector<std::string> m_paths;
};

} // namespace platform
