// One table draw from a late section of the bundled data file, beside its floor: opening the same
// file, reading down to the same section and closing it again. A draw reads that far too, so what
// it adds on top of the floor is the table itself, the roll and the lookup.
#include "street/datafilereader.h"
#include "street/failure.h"
#include "street/random.h"
#include "street/table.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

const std::string kDataFile = ORVANE_BUNDLED_DATA;
const std::string kLateSection = "[Temple]";

class CountingReporter : public street::ErrorReporter {
public:
    void showErrorReport(const std::string &) override { ++reports; }
    int reports = 0;
};

void BM_DrawTableEntry(benchmark::State &state)
{
    street::Random().seed(1);
    CountingReporter reporter;
    try {
        for (auto _ : state)
            benchmark::DoNotOptimize(
                street::DrawTableEntry(kDataFile, kLateSection, 3, 0, reporter));
    } catch (const street::Failure &failure) {
        state.SkipWithError(failure.description().c_str());
    }
    if (reporter.reports > 0)
        state.SkipWithError("a lookup found no row");
}
BENCHMARK(BM_DrawTableEntry);

void BM_OpenAndFindSection(benchmark::State &state)
{
    try {
        for (auto _ : state) {
            street::DataFileReader file(kDataFile);
            if (!file.skipPastLine(kLateSection)) {
                state.SkipWithError("the section is missing");
                break;
            }
        }
    } catch (const street::Failure &failure) {
        state.SkipWithError(failure.description().c_str());
    }
}
BENCHMARK(BM_OpenAndFindSection);

} // namespace
