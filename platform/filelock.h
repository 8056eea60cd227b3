#pragma once

#include <filesystem>

namespace platform {

// An exclusive advisory lock (flock) on a lock file, held from construction to destruction, so
// that programs sharing a file take turns at reading and rewriting it. The lock file is created
// when missing and left in place: removing it would let two programs lock different files.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path &lockFile);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // False when the lock file could not be opened or locked.
    bool isLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace platform
