// The picture module of orvane-street: built as a shared module, loaded at run time.
#include "streetpictures.h"

#include "map/mapimage.h"
#include "output/foundryexport.h"
#include "output/foundrymodule.h"
#include "output/scaledmap.h"
#include "output/streetdocument.h"
#include "output/streetmarkdownfile.h"
#include "output/streetpdffile.h"
#include "output/uvttmap.h"
#include "street/failure.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

// Standard error carries the tool's own reports only: the platform's notes on a desktop session
// it does not use (no runtime folder, say) are dropped. Fatal messages still end the program.
void KeepPlatformNotesQuiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg || type == QtCriticalMsg)
        std::fprintf(stderr, "orvane-street: %s\n", message.toLocal8Bit().constData());
}

// The picture MapImage paints for the same cells drawn. Cells never overlap, so painting each
// cell's last icon once gives the same picture as painting every icon in turn.
QImage MapPicture(const DrawnMap::Codes &codes)
{
    MapImage map;
    for (int column = 0; column < street::kMapColumns; ++column) {
        for (int row = 0; row < street::kMapRows; ++row) {
            const std::int16_t code =
                codes[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            if (code != DrawnMap::kUndrawn)
                map.drawCell(column, row, code);
        }
    }
    return map.image();
}

template <typename Write> std::optional<std::string> Failed(Write &&write)
{
    try {
        write();
        return std::nullopt;
    } catch (const street::Failure &failure) {
        return failure.description();
    }
}

class ModulePictures final : public StreetPictures {
public:
    std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv) override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(KeepPlatformNotesQuiet);
        return std::make_unique<QGuiApplication>(argc, argv);
    }

    std::optional<std::string> writeMapPicture(const QString &file, const DrawnMap::Codes &map,
                                               int scale) override
    {
        return Failed([&] { output::WriteMapPicture(file, MapPicture(map), scale); });
    }

    std::optional<std::string> writePdf(const QString &file, const StreetPaper &street,
                                        const QString &version) override
    {
        return Failed([&] {
            output::WriteStreetPdf(file,
                                   {street.wardCaption, street.records, MapPicture(street.map)},
                                   version, output::LocalPdfLayout());
        });
    }

    std::optional<std::string> writeMarkdown(const QString &file,
                                             const StreetPaper &street) override
    {
        return Failed([&] {
            output::WriteStreetMarkdown(
                file, {street.wardCaption, street.records, MapPicture(street.map)});
        });
    }

    std::optional<std::string> writeUvtt(const QString &file, const StreetPaper &street,
                                         int gridSize, bool numbers) override
    {
        return Failed([&] {
            output::WriteUvtt(file, MapPicture(street.map), street.map, street.records,
                              {gridSize, numbers});
        });
    }

    std::optional<std::string> writeFoundry(const QString &folder, const QString &name,
                                            const StreetPaper &street, int gridSize,
                                            bool numbers) override
    {
        return Failed([&] {
            output::WriteFoundryExport({folder, name, gridSize, numbers, {}, street.number},
                                       {street.wardCaption, street.records, MapPicture(street.map)},
                                       street.map);
        });
    }

    std::optional<std::string>
    writeFoundryModule(const QString &folder, const QString &name, const StreetPaper &street,
                       int gridSize, bool numbers,
                       const std::vector<street::check::SectionOdds> &tables) override
    {
        return Failed([&] {
            output::WriteFoundryModule({folder, name, gridSize, numbers, {}, street.number},
                                       {street.wardCaption, street.records, MapPicture(street.map)},
                                       street.map, tables);
        });
    }
};

} // namespace

extern "C" Q_DECL_EXPORT StreetPictures *OrvaneStreetPictures()
{
    static ModulePictures pictures;
    return &pictures;
}
