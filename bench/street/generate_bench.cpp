// The time of one 30-building generation in process, drawing into a host that draws nothing.
#include "bench/benchstreet.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

// A data file shaped like a real one (six wards, three classes, full tables), for a build that
// bundles none.
constexpr const char *kFallbackData =
    "[WardNames]\r\nunused\r\n6\r\nDock\r\nMarket\r\nTemple\r\nNoble\r\nOld Town\r\nGate\r\n"
    "[City Map]\r\n"
    "KKKKKJKKKKKKJKKKLL\r\nKCKKKJKKKKKKJJJJJJ\r\nKKKKKJKKKKKKJKKKKK\r\n"
    "KKKKKJKKMKKKJKKKKK\r\nJJJJJJJJJJJJJJJJJJ\r\nKKKKKJKKKKKKJKKKKK\r\n"
    "NKKKKJKKKKKKJKKFKK\r\nKKKKKJJJJJJJJKKKKK\r\nLLKKKJKKKKOKJKKKPP\r\n"
    "[Ward0]\r\n1d20\r\n3\r\n0,13,B\r\n14,18,C\r\n19,20,D\r\n"
    "[Ward1]\r\n1d20\r\n3\r\n0,8,B\r\n9,17,C\r\n18,20,D\r\n"
    "[Ward2]\r\n1d20\r\n3\r\n0,6,B\r\n7,15,C\r\n16,20,D\r\n"
    "[Ward3]\r\n1d20\r\n3\r\n0,3,B\r\n4,12,C\r\n13,20,D\r\n"
    "[Ward4]\r\n1d20\r\n3\r\n0,10,B\r\n11,17,C\r\n18,20,D\r\n"
    "[Ward5]\r\n1d20\r\n3\r\n0,9,B\r\n10,18,C\r\n19,20,D\r\n"
    "[CLASS B]\r\n1d6\r\n3\r\n0,2,Small\r\n3,4,Cramped\r\n5,6,Leaning\r\n"
    "[CLASS C]\r\n1d6\r\n3\r\n0,2,Tidy\r\n3,4,Sturdy\r\n5,6,Tall\r\n"
    "[CLASS D]\r\n1d6\r\n3\r\n0,2,Grand\r\n3,4,Gilded\r\n5,6,Stately\r\n"
    "[Function]\r\n2d10\r\n8\r\n"
    "0,3,\"Shop\",\"Shop\",\"Shop\"\r\n4,6,\"Warehouse\",\"Warehouse\",\"Office\"\r\n"
    "7,9,\"Dwelling\",\"Apartment\",\"Residence\"\r\n10,11,\"Inn\",\"Inn\",\"Inn\"\r\n"
    "12,13,\"Temple\",\"Temple\",\"Temple\"\r\n14,15,\"Dwelling\",\"Office\",\"Magery\"\r\n"
    "16,18,\"Apartment\",\"Shop\",\"Residence\"\r\n19,20,\"Stable\",\"Smithy\",\"Mage Tower\"\r\n"
    "[Condition]\r\n1d6\r\n3\r\n0,2,and run down\r\n3,4,and well kept\r\n5,6,and freshly "
    "painted\r\n"
    "[Goods]\r\n1d10\r\n5\r\n0,2,Rope\r\n3,4,Lamp oil\r\n5,6,Cloth\r\n7,8,Spices\r\n9,10,Tools\r\n"
    "[Contents]\r\n1d6\r\n3\r\n0,2,in crates\r\n3,4,in barrels\r\n5,6,in sacks\r\n"
    "[Temple]\r\n1d6\r\n3\r\n0,2,Harvest Mother\r\n3,4,Sea King\r\n5,6,Silent Judge\r\n";

// The bundled data file when the build names one and it exists. Otherwise the built-in fallback
// text is written to the temporary folder, dated a minute back, and that path is used.
std::string BenchDataFile()
{
#ifdef ORVANE_BUNDLED_DATA
    if (std::filesystem::exists(ORVANE_BUNDLED_DATA))
        return ORVANE_BUNDLED_DATA;
#endif
    return bench::AgedDataFile("orvane-generate-bench.dat", kFallbackData);
}

// Times repeated generations on one street. The data is read once before the loop, so each
// iteration times Generate alone.
void GenerateThirtyBuildings(benchmark::State &state)
{
    street::testing::FakeHost host;
    // With recording off, the host keeps no calls while timing. The count text asks for 30
    // buildings.
    host.recording = false;
    host.countText = "30";
    street::Street street{host};
    street.setDataFilePath(BenchDataFile());
    street.ReadStreetData();
    // One fixed seed before the loop: each iteration draws a different street, but every run
    // repeats the same sequence.
    street::Random().seed(2024);

    for (auto _ : state) {
        street.Generate();
        // Keeps the compiler from dropping the generated buildings as unused.
        benchmark::DoNotOptimize(street.buildings());
    }
    // Labels the results with the file actually read, so a run on the fallback data can be told
    // apart.
    state.SetLabel(street.dataFilePath());
}

// Nine repetitions, with only their aggregates reported.
BENCHMARK(GenerateThirtyBuildings)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
