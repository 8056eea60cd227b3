// A 30-building street of the bundled data file with its details, beside the same street from a
// copy of the file without its "[Details]" section, generated in turns in the same run:
// with_details_ratio is the processor time of the first over that of the second, and must stay at
// most 1.5 (1.14 when last measured, with both drawing from the file's kept text).
#include "bench/benchstreet.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using bench::BenchStreet;

// The bundled data file without its "[Details]" section; the tables the details draw from stay,
// unread, so that both files are read through the same bytes.
std::string DataFileWithoutDetails()
{
    std::ostringstream read;
    read << std::ifstream(ORVANE_BUNDLED_DATA, std::ios::binary).rdbuf();
    std::string bytes = read.str();
    const std::size_t start = bytes.find("[Details]\r\n");
    const std::size_t end = bytes.find("\r\n[", start);
    if (start != std::string::npos)
        bytes.erase(start, end == std::string::npos ? std::string::npos : end + 2 - start);
    return bench::AgedDataFile("orvane-no-details-bench.dat", bytes);
}

void StreetWithDetails(benchmark::State &state)
{
    BenchStreet detailed(ORVANE_BUNDLED_DATA);
    BenchStreet plain(DataFileWithoutDetails());

    std::uint32_t streetNumber = 2024;
    std::chrono::nanoseconds withDetails{};
    std::chrono::nanoseconds without{};
    std::size_t drawn = 0;
    for (auto _ : state) {
        withDetails += detailed.generate(streetNumber);
        without += plain.generate(streetNumber);
        for (const street::BuildingRecord &building : detailed.street.StreetBuildings())
            drawn += building.Details.size();
        ++streetNumber;
    }
    bench::SkipOnReport(state, {&detailed, &plain}, streetNumber);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["with_details_ratio"] =
        static_cast<double>(withDetails.count()) / static_cast<double>(without.count());
    state.counters["with_details_ms"] =
        std::chrono::duration<double, std::milli>(withDetails).count() / iterations;
    state.counters["without_ms"] =
        std::chrono::duration<double, std::milli>(without).count() / iterations;
    state.counters["details_a_street"] = static_cast<double>(drawn) / iterations;
}

BENCHMARK(StreetWithDetails)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
