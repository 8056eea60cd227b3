// Times writing a 30-building street document as a PDF file, beside the floor of writing a
// one-page empty PDF the same way.
#include "map/mapimage.h"
#include "output/streetpdffile.h"
#include "street/model.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

QString PdfPath()
{
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("street.pdf"));
}

QImage FullMap()
{
    MapImage map;
    for (int column = 0; column < street::kMapColumns; ++column)
        for (int row = 0; row < street::kMapRows; ++row)
            map.drawCell(column, row, static_cast<std::int16_t>((column * 7 + row) % 16));
    return map.image();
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
        output::WriteStreetPdf(PdfPath(), {"Dock Ward", records, map}, QStringLiteral("2.0.1"));
}

void BM_WriteEmptyPdfPage(benchmark::State &state)
{
    for (auto _ : state) {
        QSaveFile file(PdfPath());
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

} // namespace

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
