// A 30-building street of the bundled data file beside the same street from a copy whose
// "[Condition]" table is grown to 30,000 rows (a 2.8 MB file, as a pasted table makes), generated
// in turns in the same run: grown_ratio is the processor time of the second over that of the first
// and must stay at most 2. A draw reads each section of an unchanged file once, so the size of a
// table a street draws from costs once a file, not once a draw (35 before the text was kept).
#include "bench/benchstreet.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using bench::BenchStreet;

constexpr int kGrownRows = 30000;

// A copy of the bundled data file named `name`, its "[Condition]" table grown to `rows` rows when
// given.
std::string CopyOfBundledData(const std::string &name, int rows = 0)
{
    std::ostringstream read;
    read << std::ifstream(ORVANE_BUNDLED_DATA, std::ios::binary).rdbuf();
    std::string bytes = read.str();
    if (rows > 0) {
        const std::size_t start = bytes.find("[Condition]\r\n");
        const std::size_t end = bytes.find("\r\n[", start + 1);
        std::string grown =
            "[Condition]\r\n1d" + std::to_string(rows) + "\r\n" + std::to_string(rows) + "\r\n";
        for (int row = 1; row <= rows; ++row)
            grown += std::to_string(row) + "," + std::to_string(row) +
                     ",\"and weathered by storm " + std::to_string(row) +
                     " long ago, its shutters hanging loose over the lane\"\r\n";
        bytes.replace(start, end + 2 - start, grown);
    }
    return bench::AgedDataFile(name, bytes);
}

void StreetOfAGrownFile(benchmark::State &state)
{
    const std::string plainPath = CopyOfBundledData("orvane-plain-bench.dat");
    const std::string grownPath = CopyOfBundledData("orvane-grown-bench.dat", kGrownRows);
    BenchStreet plain(plainPath);
    BenchStreet grown(grownPath);

    std::uint32_t streetNumber = 2024;
    std::chrono::nanoseconds plainTime{};
    std::chrono::nanoseconds grownTime{};
    for (auto _ : state) {
        plainTime += plain.generate(streetNumber);
        grownTime += grown.generate(streetNumber);
        ++streetNumber;
    }
    bench::SkipOnReport(state, {&plain, &grown}, streetNumber);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["grown_ratio"] =
        static_cast<double>(grownTime.count()) / static_cast<double>(plainTime.count());
    state.counters["plain_ms"] =
        std::chrono::duration<double, std::milli>(plainTime).count() / iterations;
    state.counters["grown_ms"] =
        std::chrono::duration<double, std::milli>(grownTime).count() / iterations;
    state.counters["grown_bytes"] = static_cast<double>(std::filesystem::file_size(grownPath));
}

BENCHMARK(StreetOfAGrownFile)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
