#pragma once

#include "reportlog.h"
#include "street/listopening.h"
#include "street/model.h"
#include "street/street.h"
#include "street/streetlistreader.h"
#include "toolhost.h"
#include "tooloptions.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct StreetRunSettings {
    std::string dataFilePath;            // in the file system's encoding
    int ward = 0;                        // 0..5
    std::optional<std::string> wardName; // instead of `ward`: a name the data file's wards answer
    std::string countText;               // the count box's text, already kept to 30
    std::optional<std::uint32_t> seed;   // none for a street read from a list
};

// The settings of a street run of these options, with the count box holding `countText`.
StreetRunSettings RunSettingsOf(const ToolOptions &options, std::string countText,
                                std::optional<std::uint32_t> seed);

// The count box's text for what was typed: the window keeps its count box to 30 as it is typed in.
std::string CountBoxText(const std::string &typed);

// A ward asked for by a name that none of the data file's wards answers to, or by a number beyond
// them that has no table either: the name (or the number), and the captions of the wards the file
// names, ward 0 first.
struct UnknownWard {
    std::string name;
    std::vector<std::string> wardCaptions;
    std::optional<int> number; // when asked for by number
};

// One street as the window has it: made (the data file loaded, the ward set, one generation) or
// read from a street list.
class StreetRun {
public:
    StreetRun(const StreetRunSettings &settings, ReportLog &reports);

    // Throws UnknownWard, once the data file is read, for a ward name it does not have, or a ward
    // number beyond its names that it has no table for; so does openList.
    void run();
    // Makes the next street of the run, as the window's Generate does, from its own number.
    void runAgain(std::uint32_t seed);
    // Loads the data file for its base map and ward captions, takes the ward the list's caption
    // names (else the settings' ward) without generating, and makes the street the list's. A
    // failure is reported in the words of a command's own error trap, and then there is nothing
    // else to tell. `file` names the list to the user. The count box text of the settings must be
    // the list's number of records.
    street::ListOpening openList(const street::StreetList &list, std::string_view file);

    // Draws building `index` of the opened street anew, or makes a new street keeping the
    // buildings `keep`, as the window's Reroll Building and Keep Building then Generate do.
    // Seeds the generator first when a seed is given.
    void reroll(int index, const std::optional<std::uint32_t> &seed);
    void keepAndGenerate(const std::vector<int> &keep, const std::optional<std::uint32_t> &seed);

    // Adds a building of the kind whose picture is icon code `kind` to the made street, as the
    // window's Add Building does for the street's number.
    street::BuildingAddition addBuilding(int kind);

    const street::Street &street() const { return m_street; }
    const ToolHost &host() const { return m_host; }
    const std::optional<std::uint32_t> &seed() const { return m_seed; }
    // The caption of the ward option the street was made for.
    const std::string &wardCaption() const;
    // Buildings 0 to LastBuildingIndex, as Save and Print cover them. Throws Failure (Overflow,
    // or SubscriptOutOfRange beyond the 33 entries).
    std::span<const street::BuildingRecord> streetRecords();

private:
    // Takes the ward the settings name, among the wards the data file just read names.
    void takeNamedWard();

    ReportLog &m_reports;
    ToolHost m_host;
    street::Street m_street;
    int m_ward;
    std::optional<std::string> m_wardName;
    std::optional<std::uint32_t> m_seed;
};
