#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz {

// A folder of the fuzzer's own, in memory where the machine has /dev/shm, for the files the code
// under test must open by path. It is removed when the fuzzer exits normally.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        m_path = base / ("orvane-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    const std::filesystem::path &path() const { return m_path; }

    // Writes `size` bytes as the file `name` in the folder, replacing it, and gives its path.
    std::string write(const std::string &name, const std::uint8_t *data, std::size_t size) const
    {
        const std::string file = (m_path / name).string();
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
        out.close();
        if (!out)
            std::abort(); // the fuzzer itself cannot work: not a finding about the code
        return file;
    }

    // Empties the folder.
    void clear() const
    {
        for (const auto &entry : std::filesystem::directory_iterator(m_path))
            std::filesystem::remove_all(entry.path());
    }

private:
    std::filesystem::path m_path;
};

} // namespace fuzz
