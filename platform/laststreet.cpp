/*
 * Keeps the shown street and its two companion files in the state folder, and reads back the files
 * of the previous run. keepPreviousRun renames the three last-street files to their
 * previous-street names once per object. write calls it before replacing anything, so the previous
 * run's files are moved aside before the first write would overwrite them. The companion paths are
 * the street path with its extension swapped. previousNumber and previousDataFile read only the
 * first line of their file.
 */
#include "laststreet.h"

#include "atomicfile.h"
#include "userfolders.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

namespace platform {

namespace {

std::filesystem::path NumberFile(const std::filesystem::path &street)
{
    // The path is copied first because replace_extension changes its path in place;
    // last-street.csv gives last-street.number.
    return std::filesystem::path(street).replace_extension(".number");
}

std::filesystem::path DataFileFile(const std::filesystem::path &street)
{
    return std::filesystem::path(street).replace_extension(".datafile");
}

// The first line of `file`; nothing when it cannot be read.
std::optional<std::string> FirstLine(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::string text;
    // A missing or unreadable file fails getline, and so does an empty file, since nothing is
    // extracted; all of these give nullopt.
    if (!std::getline(in, text))
        return std::nullopt;
    return text;
}

} // namespace

void LastStreetFiles::keepPreviousRun()
{
    // std::exchange sets the flag and returns its old value, so only the first call renames; later
    // calls do nothing, even when a rename failed.
    if (std::exchange(m_previousRunKept, true))
        return;
    std::error_code ignored;
    // Each failed rename, such as one for a missing last-street file, is ignored. The
    // previous-street file of that name then stays as it was.
    for (const auto &[from, to] :
         {std::pair(lastStreet(), previousStreet()),
          std::pair(NumberFile(lastStreet()), NumberFile(previousStreet())),
          std::pair(DataFileFile(lastStreet()), DataFileFile(previousStreet()))})
        std::filesystem::rename(from, to, ignored);
}

bool LastStreetFiles::write(std::string_view listBytes, std::optional<std::uint32_t> number,
                            std::string_view dataFile, std::string &problem)
{
    keepPreviousRun();
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    if (error) {
        problem = error.message();
        return false;
    }
    // The old number and data file go first and the new ones come last, so a crash in between
    // leaves a street without them, never a street with the number or data file of another. A
    // path with a line end cannot be kept on its line.
    const std::filesystem::path numberFile = NumberFile(lastStreet());
    const std::filesystem::path dataFileFile = DataFileFile(lastStreet());
    // An empty path, or one with CR or LF, writes no .datafile. The old one is still removed
    // below, so the street then has none.
    const bool keepsDataFile =
        !dataFile.empty() && dataFile.find_first_of("\r\n") == std::string_view::npos;
    // Cleared so that a nonzero errno after the chain was set by a step of it and not earlier.
    errno = 0;
    const bool kept =
        (std::filesystem::remove(numberFile, error), !error) &&
        (std::filesystem::remove(dataFileFile, error), !error) &&
        ReplaceFileAtomically(lastStreet(), listBytes) &&
        (!number || ReplaceFileAtomically(numberFile, std::to_string(*number) + "\n")) &&
        (!keepsDataFile || ReplaceFileAtomically(dataFileFile, std::string(dataFile) + "\n"));
    if (!kept)
        problem = error        ? error.message()
                  : errno != 0 ? std::strerror(errno)
                               : "the file cannot be written";
    return kept;
}

std::optional<std::uint32_t> LastStreetFiles::previousNumber() const
{
    const std::optional<std::string> line = FirstLine(NumberFile(previousStreet()));
    if (!line)
        return std::nullopt;
    const std::string &text = *line;
    std::uint32_t number = 0;
    // Only plain digits pass: a sign, a blank, a trailing character or a value above 4294967295
    // gives nullopt. For example "42" gives 42, but "42 " gives nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::optional<std::string> LastStreetFiles::previousDataFile() const
{
    std::optional<std::string> path = FirstLine(DataFileFile(previousStreet()));
    // An empty first line counts as no data file.
    if (path && path->empty())
        return std::nullopt;
    return path;
}

std::filesystem::path UserStateFolder()
{
    if (const char *state = std::getenv("XDG_STATE_HOME");
        state && *state && std::filesystem::path(state).is_absolute())
        return std::filesystem::path(state) / "orvane";
    return HomeFolder() / ".local" / "state" / "orvane";
}

} // namespace platform
