#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The street the program shows, kept in the user's state folder after every change so that the
// next run can open it again: last-street.csv in the bytes Save writes, and beside it
// last-street.number with the street's number when it can be made again and
// last-street.datafile with the path of the data file it was made with.
class LastStreetFiles {
public:
    explicit LastStreetFiles(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    // Once a run, on its first call: the last run's street becomes previous-street.csv (and its
    // number and data file previous-street.number and .datafile). Nothing to rename is no failure.
    // write() calls it first, so a run only needs it itself to look at the previous street before
    // its first write.
    void keepPreviousRun();
    // Replaces the kept street at once: a crash at any moment leaves the earlier file or the new
    // one, whole. False, with the reason in `problem`, when the folder or file cannot be written.
    bool write(std::string_view listBytes, std::optional<std::uint32_t> number,
               std::string_view dataFile, std::string &problem);

    std::filesystem::path previousStreet() const { return m_folder / "previous-street.csv"; }
    // The number kept with the previous street; nothing when it had none or the file is unreadable.
    std::optional<std::uint32_t> previousNumber() const;
    // The path of the data file kept with the previous street; nothing when none was kept.
    std::optional<std::string> previousDataFile() const;
    std::filesystem::path lastStreet() const { return m_folder / "last-street.csv"; }
    const std::filesystem::path &folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    bool m_previousRunKept = false;
};

// Where the program keeps its state: $XDG_STATE_HOME/orvane, or ~/.local/state/orvane when the
// variable is unset, empty or not an absolute path.
std::filesystem::path UserStateFolder();

} // namespace platform
