// The tool as a user runs it: many streets in one run, timed a street and measured for resident
// memory, beside the street core generating the same streets in this process; and its start-up
// for a roll and for one street, beside a bare Qt program that reads one option.
#include "bench/programrun.h"
#include "street/random.h"
#include "street/street.h"
#include "tests/support/street/fake_host.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Streets(int count, const std::string &output)
{
    return {ORVANE_STREET,
            "--data",
            ORVANE_BUNDLED_DATA,
            "--seed",
            "2024",
            "--count",
            "30",
            "--format",
            "json",
            "--streets",
            std::to_string(count),
            "--output",
            output};
}

// The street core alone: the bundled data read once, then 30-building streets one after another.
void GenerateInProcess(benchmark::State &state)
{
    street::testing::FakeHost host;
    host.recording = false;
    host.countText = "30";
    street::Street street{host};
    street.setDataFilePath(ORVANE_BUNDLED_DATA);
    street.ReadStreetData();
    street::Random().seed(2024);
    for (auto _ : state) {
        street.Generate();
        benchmark::DoNotOptimize(street.buildings());
    }
}

// The tool making `range(0)` streets as JSON Lines into a file; the time is a street's.
void ToolStreets(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    char folder[] = "/tmp/orvane-tool-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string output = std::string(folder) + "/streets.jsonl";
    long peak = 0;
    for (auto _ : state) {
        peak = bench::RunProgram(Streets(count, output)).peakKiB;
        if (peak < 0) {
            state.SkipWithError("the tool failed");
            break;
        }
    }
    std::remove(output.c_str());
    rmdir(folder);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["peak_rss_KiB"] = static_cast<double>(peak);
}

// The time from starting the program to its end; the counter cpu_ms is the program's own CPU time.
void Start(benchmark::State &state, std::vector<std::string> arguments)
{
    double cpuMs = 0;
    for (auto _ : state) {
        const bench::ProgramRun run = bench::RunProgram(arguments);
        if (run.peakKiB < 0) {
            state.SkipWithError("the program failed");
            break;
        }
        cpuMs += run.cpuMs;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

std::vector<std::string> OneStreet(const char *format)
{
    return {ORVANE_STREET, "--data", ORVANE_BUNDLED_DATA, "--seed", "7",
            "--count",     "30",     "--format",          format};
}

} // namespace

BENCHMARK(GenerateInProcess)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(ToolStreets)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(Start, bare_program, {BARE_TOOL_PROGRAM, "--roll", "1d6"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Start, roll, {ORVANE_STREET, "--roll", "1d6"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Start, street_text, OneStreet("text"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Start, street_csv, OneStreet("csv"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Start, street_json, OneStreet("json"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
