#pragma once

#include "reportlog.h"
#include "street/model.h"
#include "street/street.h"
#include "toolhost.h"

#include <cstdint>
#include <span>
#include <string>

struct StreetRunSettings {
    std::string dataFilePath; // in the file system's encoding
    int ward = 0;             // 0..5
    std::string countText;    // the count box's text, already kept to 30
    std::uint32_t seed = 0;
};

// One street made as the window makes it: the data file loaded, the ward set, one generation.
class StreetRun {
public:
    StreetRun(const StreetRunSettings &settings, ReportLog &reports);

    void run();

    const street::Street &street() const { return m_street; }
    const ToolHost &host() const { return m_host; }
    std::uint32_t seed() const { return m_seed; }
    // The caption of the ward option the street was made for.
    const std::string &wardCaption() const;
    // Buildings 0 to LastBuildingIndex, as Save and Print cover them. Throws Failure (Overflow,
    // or SubscriptOutOfRange beyond the 33 entries).
    std::span<const street::BuildingRecord> streetRecords();

private:
    ToolHost m_host;
    street::Street m_street;
    int m_ward;
    std::uint32_t m_seed;
};
