// A street list file as the Open command would read it: refused with a whole description, or
// read into records that Save writes back as a fixed point and that open onto a street's map.

#include "scratchfolder.h"
#include "street/failure.h"
#include "street/locationcell.h"
#include "street/model.h"
#include "street/street.h"
#include "street/streetlist.h"
#include "street/streetlistreader.h"
#include "tests/support/street/edit_state.h"
#include "tests/support/street/fake_host.h"
#include "tests/support/street/street_data_fixture.h"

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

std::optional<street::StreetList> Read(const std::string &path)
{
    try {
        return street::ReadStreetList(path);
    } catch (const street::Failure &failure) {
        Require(failure.description().find("street.csv") != std::string::npos);
        return std::nullopt;
    }
}

// Every record stands on its own map cell, is unplaced or was never generated; at most 30.
void CheckRecords(const street::StreetList &list)
{
    Require(list.records.size() <= static_cast<std::size_t>(street::kMostBuildings));
    std::set<std::string> cells;
    for (const street::BuildingRecord &record : list.records) {
        if (record.Location.empty() || record.Location == "  ")
            continue;
        Require(street::CellOfLocation(record.Location).has_value());
        Require(cells.insert(record.Location).second);
    }
}

std::string Saved(const street::StreetList &list)
{
    return street::FormatStreetList(list.wardCaption, list.records, list.encoding);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const fuzz::ScratchFolder folder;
    const std::optional<street::StreetList> list = Read(folder.write("street.csv", data, size));
    if (!list)
        return 0;
    CheckRecords(*list);

    // What Save writes of a list reads back, and writes the same bytes again.
    const std::string saved = Saved(*list);
    const std::optional<street::StreetList> again = Read(folder.write(
        "street.csv", reinterpret_cast<const std::uint8_t *>(saved.data()), saved.size()));
    Require(again.has_value());
    Require(again->wardCaption == list->wardCaption);
    Require(again->records.size() == list->records.size());
    Require(Saved(*again) == saved);

    street::testing::FakeHost host;
    street::Street street(host);
    street::testing::EditState(
        street, [](street::StreetState &state) { state.MapRows = street::testing::kTypicalMap; });
    const int offFreeLots = street.OpenStreetList(*list);
    Require(offFreeLots >= 0 && offFreeLots <= static_cast<int>(list->records.size()));
    Require(host.count(street::testing::HostCall::Kind::PublishMap) == 1);
    return 0;
}
