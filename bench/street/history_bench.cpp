// Undo and redo of a 30-building street, and keeping the street for the next run, each beside
// the generation they follow.
#include "platform/laststreet.h"
#include "street/random.h"
#include "street/street.h"
#include "street/streethistory.h"
#include "street/streetlist.h"
#include "tests/support/street/fake_host.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

// A host that draws nothing, with a 30-building street of the bundled data file made on it.
struct ThirtyBuildings {
    ThirtyBuildings()
    {
        host.recording = false;
        host.countText = "30";
        street.setDataFilePath(ORVANE_BUNDLED_DATA);
        street.ReadStreetData();
        street::Random().seed(2024);
        street.Generate();
    }
    street::StreetSnapshot snapshot() const { return {street.state(), host.countText, {}, {}, {}}; }

    street::testing::FakeHost host;
    street::Street street{host};
};

// One undo and one redo as the window does them: step, bring the street back, redraw its map.
void UndoAndRedo(benchmark::State &state)
{
    ThirtyBuildings city;
    street::StreetHistory history;
    history.start(city.snapshot());
    for (int step = 0; step < 100; ++step) {
        city.street.Generate();
        history.record("Generate", city.snapshot());
    }
    for (auto _ : state) {
        city.street.restoreState(history.undo().street);
        city.street.DrawMap();
        city.street.restoreState(history.redo().street);
        city.street.DrawMap();
        benchmark::DoNotOptimize(city.street.buildings());
    }
    state.SetLabel("one undo and one redo");
}

// Writing the street for the next run, in the bytes Save writes, synced to the disk.
void KeepLastStreet(benchmark::State &state)
{
    ThirtyBuildings city;
    const auto folder = std::filesystem::temp_directory_path() / "orvane-history-bench";
    platform::LastStreetFiles files(folder);
    std::string problem;
    for (auto _ : state) {
        const std::string bytes = street::FormatStreetList(
            "Dock Ward", city.street.StreetBuildings(), city.street.dataEncoding());
        if (!files.write(bytes, 2024, "/usr/share/orvane/city.dat", problem))
            state.SkipWithError(problem.c_str());
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(UndoAndRedo)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(KeepLastStreet)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
