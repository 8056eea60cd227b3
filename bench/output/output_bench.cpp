// Times writing a 30-building street document as a PDF file, beside the floor of writing a
// one-page empty PDF the same way; and exporting the street as a Universal VTT map at 128 pixels
// a cell beside writing its map picture at the same scale, in turns in the same run:
// uvtt_ratio is the processor time of the first over that of the second, and must stay at most 2;
// and writing the street's tabletop module beside writing its Universal VTT map, in turns in the
// same run: module_ratio, the first over the second, must stay at most 2.
#include "map/mapimage.h"
#include "output/foundrymodule.h"
#include "output/scaledmap.h"
#include "output/streetpdffile.h"
#include "output/uvttmap.h"
#include "street/failure.h"
#include "street/model.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <string>
#include <time.h>
#include <vector>

namespace {

QString FilePath(const QString &name)
{
    static QTemporaryDir folder;
    return folder.filePath(name);
}

std::int16_t IconAt(int column, int row)
{
    return static_cast<std::int16_t>((column * 7 + row) % 16);
}

QImage FullMap()
{
    MapImage map;
    for (int column = 0; column < street::kMapColumns; ++column)
        for (int row = 0; row < street::kMapRows; ++row)
            map.drawCell(column, row, IconAt(column, row));
    return map.image();
}

street::MapCodes FullMapCodes()
{
    street::MapCodes codes{};
    for (int column = 0; column < street::kMapColumns; ++column)
        for (int row = 0; row < street::kMapRows; ++row)
            codes[column][row] = IconAt(column, row);
    return codes;
}

// The processor time of this thread, system calls included: the machine may be shared, and time
// spent waiting for it belongs to neither side of the ratio.
std::chrono::nanoseconds ThreadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

template <typename Write> std::chrono::nanoseconds TimeOf(Write &&write)
{
    const auto start = ThreadTime();
    write();
    return ThreadTime() - start;
}

// The processor time of every thread of the program: the database library compacts on a thread of
// its own, whose work belongs to the export.
template <typename Write> std::chrono::nanoseconds ProcessTimeOf(Write &&write)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    const auto start = now();
    write();
    return now() - start;
}

std::vector<street::BuildingRecord> ThirtyBuildings()
{
    std::vector<street::BuildingRecord> records;
    for (int i = 0; i < 30; ++i) {
        const int cell = 5 * i;
        records.push_back(
            {street::LocationCode(cell % street::kMapColumns, cell / street::kMapColumns),
             "Provisioner", "Large, clean and busy; the owner is a retired sailor",
             "Sells rope, nets, tar and salt fish. Buys whale oil at 2 gp a barrel.\n"
             "Knows every captain in the harbour by name."});
    }
    return records;
}

void BM_WriteStreetPdf(benchmark::State &state)
{
    const QImage map = FullMap();
    const std::vector<street::BuildingRecord> records = ThirtyBuildings();
    for (auto _ : state)
        output::WriteStreetPdf(FilePath(QStringLiteral("street.pdf")), {"Dock Ward", records, map},
                               QStringLiteral("2.0.1"));
}

void BM_WriteEmptyPdfPage(benchmark::State &state)
{
    for (auto _ : state) {
        QSaveFile file(FilePath(QStringLiteral("street.pdf")));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot create the file");
            return;
        }
        {
            QPdfWriter writer(&file);
            writer.setResolution(output::kStreetPdfResolution);
            writer.setPageLayout(output::StreetPdfLayout());
            QPainter painter(&writer);
        }
        file.commit();
    }
}

// The map numbered, the heavier of the two pictures the export draws.
void BM_WriteUvttAgainstMapPicture(benchmark::State &state)
{
    const QImage map = FullMap();
    const street::MapCodes codes = FullMapCodes();
    const std::vector<street::BuildingRecord> records = ThirtyBuildings();
    const output::VttMapOptions options{128, true};
    const int scale = options.gridSize / street::kCellSize;
    std::chrono::nanoseconds uvtt{};
    std::chrono::nanoseconds picture{};
    for (auto _ : state) {
        uvtt += TimeOf([&] {
            output::WriteUvtt(FilePath(QStringLiteral("street.uvtt")), map, codes, records,
                              options);
        });
        picture += TimeOf(
            [&] { output::WriteMapPicture(FilePath(QStringLiteral("map.png")), map, scale); });
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["uvtt_ratio"] =
        static_cast<double>(uvtt.count()) / static_cast<double>(picture.count());
    state.counters["uvtt_ms"] =
        std::chrono::duration<double, std::milli>(uvtt).count() / iterations;
    state.counters["picture_ms"] =
        std::chrono::duration<double, std::milli>(picture).count() / iterations;
}

// The tabletop module, its pack made by the database library, against the Universal VTT map of the
// same street at 128 pixels a cell.
void BM_WriteFoundryModuleAgainstUvtt(benchmark::State &state)
{
    const QImage map = FullMap();
    const street::MapCodes codes = FullMapCodes();
    const std::vector<street::BuildingRecord> records = ThirtyBuildings();
    const output::VttMapOptions options{128, true};
    const output::FoundryExport exported{FilePath(QStringLiteral("modules")), "Dock Ward", 128,
                                         true};
    std::chrono::nanoseconds module{};
    std::chrono::nanoseconds uvtt{};
    try {
        for (auto _ : state) {
            module += ProcessTimeOf([&] {
                output::WriteFoundryModule(exported, {"Dock Ward", records, map}, codes, {});
            });
            uvtt += ProcessTimeOf([&] {
                output::WriteUvtt(FilePath(QStringLiteral("street.uvtt")), map, codes, records,
                                  options);
            });
        }
    } catch (const street::Failure &failure) {
        state.SkipWithError(failure.description().c_str());
        return;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["module_ratio"] =
        static_cast<double>(module.count()) / static_cast<double>(uvtt.count());
    state.counters["module_ms"] =
        std::chrono::duration<double, std::milli>(module).count() / iterations;
    state.counters["uvtt_ms"] =
        std::chrono::duration<double, std::milli>(uvtt).count() / iterations;
}

} // namespace

BENCHMARK(BM_WriteFoundryModuleAgainstUvtt)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WriteUvttAgainstMapPicture)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WriteStreetPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteEmptyPdfPage)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("QT_QPA_PLATFORMTHEME");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
