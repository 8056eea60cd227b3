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
#include "output/whoswhopage.h"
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

// Adds what `make` gives to `files`; the failure's description when it throws.
template <typename Make>
std::optional<std::string> Made(std::vector<output::FileBytes> &files, Make &&make)
{
    try {
        for (output::FileBytes &file : make())
            files.push_back(std::move(file));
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

    std::optional<std::string> mapPicture(const QString &file, const DrawnMap::Codes &map,
                                          int scale, std::vector<output::FileBytes> &files) override
    {
        return Made(files, [&] {
            return std::vector<output::FileBytes>{
                {file, output::PngBytes(output::ScaledMapImage(MapPicture(map), scale))}};
        });
    }

    std::optional<std::string> whosWho(const QString &file, const StreetPaper &street,
                                       const QString &version,
                                       std::vector<output::FileBytes> &files) override
    {
        return Made(files, [&] {
            return std::vector<output::FileBytes>{
                {file, output::WhosWhoPdfBytes(
                           file, {street.wardCaption, street.records, street.whoLabels}, version,
                           output::LocalPdfLayout())}};
        });
    }

    std::optional<std::string> pdf(const QString &file, const StreetPaper &street,
                                   const QString &version,
                                   std::vector<output::FileBytes> &files) override
    {
        return Made(files, [&] {
            return std::vector<output::FileBytes>{
                {file, output::StreetPdfBytes(file,
                                              {street.wardCaption, street.records,
                                               MapPicture(street.map), street.whoLabels},
                                              version, output::LocalPdfLayout())}};
        });
    }

    std::optional<std::string> markdown(const QString &file, const StreetPaper &street,
                                        std::vector<output::FileBytes> &files) override
    {
        return Made(files, [&] {
            return output::StreetMarkdownFiles(file, {street.wardCaption, street.records,
                                                      MapPicture(street.map), street.whoLabels});
        });
    }

    std::optional<std::string> uvtt(const QString &file, const StreetPaper &street, int gridSize,
                                    bool numbers, std::vector<output::FileBytes> &files) override
    {
        return Made(files, [&] {
            return std::vector<output::FileBytes>{
                {file, output::UvttBytes(MapPicture(street.map), street.map, street.records,
                                         {gridSize, numbers})}};
        });
    }

    std::optional<std::string> foundry(const QString &folder, const QString &name,
                                       const StreetPaper &street, int gridSize, bool numbers,
                                       std::vector<output::FileBytes> &files) override
    {
        return Made(files, [&] {
            return output::FoundryExportFiles(
                {folder, name, gridSize, numbers, {}, street.number},
                {street.wardCaption, street.records, MapPicture(street.map), street.whoLabels},
                street.map);
        });
    }

    std::optional<std::string> foundryModule(const QString &folder, const QString &name,
                                             const StreetPaper &street, int gridSize, bool numbers,
                                             const std::vector<street::check::SectionOdds> &tables,
                                             std::vector<output::FileBytes> &files) override
    {
        return Made(files, [&] {
            return output::FoundryModuleFiles(
                {folder, name, gridSize, numbers, {}, street.number},
                {street.wardCaption, street.records, MapPicture(street.map), street.whoLabels},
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
