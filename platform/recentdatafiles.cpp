#include "recentdatafiles.h"

#include "atomicfile.h"

#include <algorithm>
#include <fstream>

namespace platform {

RecentDataFiles::RecentDataFiles(std::filesystem::path folder)
    : m_file(folder.empty() ? std::filesystem::path() : folder / "recent-data-files")
{
    read();
}

void RecentDataFiles::read()
{
    if (m_file.empty())
        return;
    std::ifstream file(m_file, std::ios::binary);
    if (!file)
        return; // none kept yet: the list of this run stays
    m_paths.clear();
    for (std::string line; m_paths.size() < kMostFiles && std::getline(file, line);) {
        if (!line.empty() && std::ranges::find(m_paths, line) == m_paths.end())
            m_paths.push_back(line);
    }
}

void RecentDataFiles::write() const
{
    if (m_file.empty())
        return;
    std::string text;
    for (const std::string &path : m_paths)
        text += path + '\n';
    std::error_code error;
    std::filesystem::create_directories(m_file.parent_path(), error);
    // A folder that cannot be written is reported once by the street kept beside this list; the
    // list of this run stays all the same.
    ReplaceFileAtomically(m_file, text);
}

void RecentDataFiles::add(const std::string &path)
{
    if (path.empty() || path.find_first_of("\r\n") != std::string::npos)
        return;
    read();
    std::erase(m_paths, path);
    m_paths.insert(m_paths.begin(), path);
    if (m_paths.size() > kMostFiles)
        m_paths.resize(kMostFiles);
    write();
}

void RecentDataFiles::remove(const std::string &path)
{
    read();
    if (std::erase(m_paths, path) > 0)
        write();
}

} // namespace platform
