// The whole road of a street data file: the load (which raises a generation for ward 0), a draw
// from every section header the file holds (whose search must stop where reading line by line
// would), then one more generation of 30 buildings and its map, all against a window without a
// display.

#include "scratchfolder.h"
#include "street/datafilereader.h"
#include "street/failure.h"
#include "street/model.h"
#include "street/random.h"
#include "street/street.h"
#include "street/table.h"
#include "tests/support/street/fake_host.h"

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

using street::testing::FakeHost;
using street::testing::HostCall;

// Enough headers to reach every kind of section, few enough that one input stays quick.
constexpr std::size_t kMostHeaders = 64;

// Every line that looks like a section header, as a draw would be asked for it.
std::set<std::string> SectionHeaders(std::string_view text)
{
    std::set<std::string> headers;
    while (!text.empty() && headers.size() < kMostHeaders) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
            headers.emplace(line);
    }
    return headers;
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// The search for a section stops where reading line by line would: the same line, or neither.
void CheckSearchAgreesWithLineByLine(const std::string &path, const std::string &header)
{
    street::DataFileReader searched(path);
    const bool found = searched.skipPastLine(header);
    street::DataFileReader walked(path);
    std::string line;
    bool walkedFound = false;
    while (!walkedFound && walked.readLine(line))
        walkedFound = line == header;
    Require(found == walkedFound && searched.lineNumber() == walked.lineNumber());
}

bool IsReport(const std::string &text)
{
    return text.starts_with("Error: ") &&
           (text.ends_with(" has occured.") || text.ends_with(" has occured in BuildMap."));
}

// What must hold after any file: the undrawn margin of the map is still 0, every placed building
// stands on the drawn map, the hourglass was always put back, and every report is a whole report.
void CheckAfterwards(const street::Street &street, const FakeHost &host)
{
    for (int row = 0; row <= street::kMapRows; ++row)
        Require(street.mapCells()[street::kMapColumns][row] == 0);
    for (int column = 0; column <= street::kMapColumns; ++column)
        Require(street.mapCells()[column][street::kMapRows] == 0);
    for (const street::BuildingRecord &building : street.buildings()) {
        const std::string &location = building.Location;
        Require(location.empty() || location == "  " ||
                (location.size() == 2 && location[0] >= 'A' &&
                 location[0] < 'A' + street::kMapColumns && location[1] >= 'A' &&
                 location[1] < 'A' + street::kMapRows));
    }
    Require(host.count(HostCall::Kind::RestorePointer) >= host.count(HostCall::Kind::BusyPointer));
    for (const std::string &report : host.reports())
        Require(IsReport(report));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const fuzz::ScratchFolder folder;
    const std::string path = folder.write("city.dat", data, size);
    street::Random().seed(1);

    FakeHost host;
    host.countText = "30";
    street::Street street(host);
    street.setDataFilePath(path);
    street.LoadStreetData();

    const std::string_view text(reinterpret_cast<const char *>(data), size);
    for (const std::string &header : SectionHeaders(text)) {
        CheckSearchAgreesWithLineByLine(path, header);
        try {
            const std::string entry =
                street::DrawTableEntry(path, header, header == "[Function]" ? 5 : 3, 0, host);
            Require(entry.find('\n') == std::string::npos);
        } catch (const street::Failure &) {
            // A broken section fails its draw; the report of that is the trap's business.
        }
    }

    street.Generate();
    CheckAfterwards(street, host);
    return 0;
}
