// Hours at the table: ten thousand generations of 30 buildings in one process, from the bundled
// data file, cycling through its six wards. Memory must settle once the first thousand are done.

#include "processprobe.h"
#include "street/random.h"
#include "street/street.h"
#include "tests/support/street/fake_host.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using street::testing::FakeHost;

constexpr int kGenerations = 10'000;
constexpr int kSettled = 1'000;
constexpr std::int64_t kMebibyte = 1024 * 1024;

TEST(Soak, TenThousandStreetsOfThirtyBuildingsKeepMemoryFlat)
{
    FakeHost host;
    host.countText = "30";
    street::Street street(host);
    street.setDataFilePath(ORVANE_BUNDLED_DATA);
    street.ReadStreetData();
    ASSERT_TRUE(host.reports().empty()) << host.reports().front();
    street::Random().seed(20240611);

    const auto started = std::chrono::steady_clock::now();
    std::int64_t settledBytes = 0;
    for (int generation = 1; generation <= kGenerations; ++generation) {
        host.clearCalls();
        street.setCurrentWard(static_cast<std::int16_t>(generation % 6));
        street.Generate();
        // Every street comes out whole: no report, every building on the map.
        ASSERT_TRUE(host.reports().empty())
            << "generation " << generation << ": " << host.reports().front();
        for (int index = 0; index < 30; ++index)
            ASSERT_NE(street.buildings()[index].Location, "  ") << "generation " << generation;
        if (generation == kSettled)
            settledBytes = reliability::ResidentBytes();
    }
    const std::int64_t finalBytes = reliability::ResidentBytes();
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);

    std::printf("resident after %d: %lld bytes, after %d: %lld bytes; %.1f s in all\n", kSettled,
                static_cast<long long>(settledBytes), kGenerations,
                static_cast<long long>(finalBytes), seconds.count());
    EXPECT_LT(finalBytes - settledBytes, kMebibyte);
}

} // namespace
