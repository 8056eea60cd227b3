#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace street_data_test {

// A data file written into the test's temporary folder and removed again at the end of the test.
// Names carry the process id, as CTest runs the cases of one executable side by side.
class TempDataFile {
public:
    explicit TempDataFile(const std::string &content, const std::string &name = "city.dat")
    {
        static std::atomic<int> counter{0};
        m_folder = std::filesystem::path(::testing::TempDir()) /
                   ("orvane-data-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(m_folder);
        m_path = (m_folder / name).string();
        std::ofstream(m_path, std::ios::binary) << content;
    }
    ~TempDataFile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    TempDataFile(const TempDataFile &) = delete;
    TempDataFile &operator=(const TempDataFile &) = delete;

    const std::string &path() const { return m_path; }
    const std::filesystem::path &folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    std::string m_path;
};

} // namespace street_data_test
