// A 30-building street of the bundled data file with five details a building, beside the same
// street without them: with_details_ratio is (generation + details) / generation, measured in the
// same run in processor time, and must stay at most 2. The details read the file once a street and
// draw from memory.
#include "street/details.h"
#include "street/detailtables.h"
#include "street/random.h"
#include "street/street.h"
#include "tests/support/street/fake_host.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <time.h>

namespace {

class CountingReporter : public street::ErrorReporter {
public:
    void showErrorReport(const std::string &) override { ++reports; }
    int reports = 0;
};

// A table of `rows` rows rolled on 1d<rows - 1>, row i giving `text` with "#" replaced by i.
std::string Table(const std::string &header, int rows, const std::string &text)
{
    std::string section =
        header + "\r\n1d" + std::to_string(rows - 1) + "\r\n" + std::to_string(rows) + "\r\n";
    for (int row = 0; row < rows; ++row) {
        std::string filled = text;
        filled.replace(filled.find('#'), 1, std::to_string(row));
        section += std::to_string(row) + "," + std::to_string(row) + ",\"" + filled + "\"\r\n";
    }
    return section;
}

// The bundled data file with details added after its own sections, as a user would add them.
std::string DetailsDataFile()
{
    std::ostringstream data;
    data << std::ifstream(ORVANE_BUNDLED_DATA, std::ios::binary).rdbuf();
    data << "[Details]\r\n(not read)\r\n5\r\n"
            "Owner,*,[Owner]\r\nManner,*,[Manner]\r\nRumour,*,[Rumour]\r\n"
            "On the menu,Inn,[Menu]\r\nFor sale,Shop;Office;Warehouse,[Stock]\r\n"
         << Table("[Owner]", 20, "{[First Names]} {[Surnames]} the #")
         << Table("[First Names]", 40, "Name#") << Table("[Surnames]", 40, "Family#")
         << Table("[Manner]", 20, "manner #") << Table("[Rumour]", 20, "Ask {Owner} about debt #")
         << Table("[Menu]", 20, "{[Dish]} and ale #, {2d4+1} coppers")
         << Table("[Dish]", 30, "dish #") << Table("[Stock]", 30, "{1d20} crates of goods #");
    const auto path = std::filesystem::temp_directory_path() / "orvane-details-bench.dat";
    std::ofstream(path, std::ios::binary) << data.str();
    return path.string();
}

// The processor time of this thread, system calls included: the machine may be shared, and time
// spent waiting for it belongs to neither side of the ratio.
std::chrono::nanoseconds ThreadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void StreetWithDetails(benchmark::State &state)
{
    const std::string path = DetailsDataFile();
    street::testing::FakeHost host;
    host.recording = false;
    host.countText = "30";
    street::Street street{host};
    street.setDataFilePath(path);
    street.ReadStreetData();
    CountingReporter reporter;

    std::uint32_t streetNumber = 2024;
    std::chrono::nanoseconds generation{};
    std::chrono::nanoseconds details{};
    std::size_t drawn = 0;
    for (auto _ : state) {
        street::Random().seed(streetNumber);
        const auto start = ThreadTime();
        street.Generate();
        const auto generated = ThreadTime();
        street::DetailTables tables(path);
        int buildingNumber = 0;
        for (const street::BuildingRecord &building : street.StreetBuildings()) {
            const street::DetailDraw draw = street::DrawDetails(tables, building.Type, streetNumber,
                                                                ++buildingNumber, reporter);
            drawn += draw.details.size();
            benchmark::DoNotOptimize(draw);
        }
        details += ThreadTime() - generated;
        generation += generated - start;
        ++streetNumber;
    }
    if (reporter.reports > 0)
        state.SkipWithError("a detail's draw was reported");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["with_details_ratio"] = static_cast<double>((generation + details).count()) /
                                           static_cast<double>(generation.count());
    state.counters["details_ms"] =
        std::chrono::duration<double, std::milli>(details).count() / iterations;
    state.counters["generation_ms"] =
        std::chrono::duration<double, std::milli>(generation).count() / iterations;
    state.counters["details_a_street"] = static_cast<double>(drawn) / iterations;
}

BENCHMARK(StreetWithDetails)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
