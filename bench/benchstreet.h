#pragma once

// A 30-building street generated in a benchmark, timed by the processor time of its thread.
#include "street/random.h"
#include "street/street.h"
#include "tests/support/street/fake_host.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <time.h>

namespace bench {

// `bytes` written to the temporary folder as `name`, dated a minute back as a data file in use
// is: the bytes of a file changed a moment ago are compared at every draw, as its identity cannot
// tell a second change within the file system's clock tick.
inline std::string AgedDataFile(const std::string &name, const std::string &bytes)
{
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() -
                                               std::chrono::minutes(1));
    return path.string();
}

// The processor time of this thread, system calls included: the machine may be shared, and time
// spent waiting for it belongs to neither side of a ratio.
inline std::chrono::nanoseconds ThreadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// A street of 30 buildings on `path`, its data read.
struct BenchStreet {
    explicit BenchStreet(const std::string &path)
    {
        host.recording = false;
        host.countText = "30";
        street.setDataFilePath(path);
        street.ReadStreetData();
    }
    // The processor time of one generation of street `number`.
    std::chrono::nanoseconds generate(std::uint32_t number)
    {
        street::Random().seed(number);
        const auto start = ThreadTime();
        street.Generate();
        return ThreadTime() - start;
    }

    street::testing::FakeHost host;
    street::Street street{host};
};

// Calls are not kept while timing: one more street of each, kept, fails the benchmark with the
// first report it shows.
inline void SkipOnReport(benchmark::State &state, std::initializer_list<BenchStreet *> streets,
                         std::uint32_t number)
{
    for (BenchStreet *bench : streets) {
        bench->host.recording = true;
        bench->generate(number);
        if (!bench->host.reports().empty())
            state.SkipWithError(bench->host.reports().front().c_str());
    }
}

} // namespace bench
