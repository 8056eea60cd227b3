/*
 * Collects a street data file's ward names by handling only its ward-name callbacks and ignoring
 * map rows. It also builds the sentence that lists those names with their 0-based ward numbers.
 */
#include "wardnames.h"

#include "datafilereader.h"
#include "describe.h"
#include "encoding.h"
#include "failure.h"
#include "streetdatareader.h"

namespace street {

std::vector<std::string> ReadWardNames(const std::string &path)
{
    std::vector<std::string> names;
    try {
        DataFileReader file(path);
        // Each name is decoded as it arrives, so any names read before a failure are already in
        // the list.
        ReadStreetData(file, {.wardName = [&](int, const std::string &name,
                                              int) { names.push_back(DecodeDataText(name)); },
                              .mapRow = [](int, const std::string &, int) {}});
    } catch (const Failure &) {
        // The names read before the failure are the wards the window offers.
    }
    return names;
}

std::string NamedWardsText(std::span<const std::string> names)
{
    if (names.empty())
        return "the file names no wards";
    std::string text = "the file names " + std::to_string(names.size()) +
                       (names.size() == 1 ? " ward:" : " wards:");
    // With {"Harbour", "Hill"}, this gives "the file names 2 wards: 0 "Harbour", 1 "Hill"".
    for (std::size_t ward = 0; ward < names.size(); ++ward)
        text += (ward == 0 ? " " : ", ") + std::to_string(ward) + " " + QuoteForReport(names[ward]);
    return text;
}

} // namespace street
