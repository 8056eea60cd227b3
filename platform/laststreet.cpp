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
    return std::filesystem::path(street).replace_extension(".number");
}

} // namespace

void LastStreetFiles::keepPreviousRun()
{
    if (std::exchange(m_previousRunKept, true))
        return;
    std::error_code ignored;
    for (const auto &[from, to] :
         {std::pair(lastStreet(), previousStreet()),
          std::pair(NumberFile(lastStreet()), NumberFile(previousStreet()))})
        std::filesystem::rename(from, to, ignored);
}

bool LastStreetFiles::write(std::string_view listBytes, std::optional<std::uint32_t> number,
                            std::string &problem)
{
    keepPreviousRun();
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    if (error) {
        problem = error.message();
        return false;
    }
    // The old number goes first and the new one comes last, so a crash in between leaves a
    // street without a number, never a street with the number of another.
    const std::filesystem::path numberFile = NumberFile(lastStreet());
    errno = 0;
    const bool kept =
        (std::filesystem::remove(numberFile, error), !error) &&
        ReplaceFileAtomically(lastStreet(), listBytes) &&
        (!number || ReplaceFileAtomically(numberFile, std::to_string(*number) + "\n"));
    if (!kept)
        problem = error        ? error.message()
                  : errno != 0 ? std::strerror(errno)
                               : "the file cannot be written";
    return kept;
}

std::optional<std::uint32_t> LastStreetFiles::previousNumber() const
{
    std::ifstream file(NumberFile(previousStreet()));
    std::string text;
    if (!std::getline(file, text))
        return std::nullopt;
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::filesystem::path UserStateFolder()
{
    if (const char *state = std::getenv("XDG_STATE_HOME");
        state && *state && std::filesystem::path(state).is_absolute())
        return std::filesystem::path(state) / "orvane";
    return HomeFolder() / ".local" / "state" / "orvane";
}

} // namespace platform
