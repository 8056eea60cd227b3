#pragma once

#include "check/tableodds.h"
#include "drawnmap.h"
#include "output/pendingfile.h"
#include "street/model.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QCoreApplication;

// The street as the window's exports show it, with the map as the icon codes drawn, the labels of
// the details every building has, which the who's who shows, and its number (0 for a street read
// from a list), which gives the tabletop's documents their ids.
struct StreetPaper {
    std::string wardCaption;
    std::span<const street::BuildingRecord> records;
    DrawnMap::Codes map;
    std::vector<std::string> whoLabels;
    std::uint32_t number = 0;
};

// What the tool makes with Qt GUI: the map picture, the PDF, the Markdown note with its numbered
// map and the tabletop exports, as the window writes them. It is a module of its own beside the
// program, loaded only by a run that asks for one of these, so that text, lists and JSON start
// without Qt GUI. Each call adds the files it makes to `files`, to be written with the run's other
// outputs, and gives the failure's description (naming the file) when it fails, else nothing.
class StreetPictures {
public:
    virtual ~StreetPictures() = default;
    // A GUI application, for the fonts of painted text, on the offscreen platform since the tool
    // shows nothing and may run without a display.
    virtual std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv) = 0;
    // The map picture at `scale` (1 to 4) as a PNG file.
    virtual std::optional<std::string> mapPicture(const QString &file, const DrawnMap::Codes &map,
                                                  int scale,
                                                  std::vector<output::FileBytes> &files) = 0;
    // The street document as a PDF on the page the user's locale uses, made by "Orvane <version>".
    virtual std::optional<std::string> pdf(const QString &file, const StreetPaper &street,
                                           const QString &version,
                                           std::vector<output::FileBytes> &files) = 0;
    // The who's who as a one-page PDF on the page the user's locale uses.
    virtual std::optional<std::string> whosWho(const QString &file, const StreetPaper &street,
                                               const QString &version,
                                               std::vector<output::FileBytes> &files) = 0;
    // The Markdown note with its numbered map picture beside it.
    virtual std::optional<std::string> markdown(const QString &file, const StreetPaper &street,
                                                std::vector<output::FileBytes> &files) = 0;
    // The Universal VTT map at `gridSize` pixels a cell, numbered when `numbers`.
    virtual std::optional<std::string> uvtt(const QString &file, const StreetPaper &street,
                                            int gridSize, bool numbers,
                                            std::vector<output::FileBytes> &files) = 0;
    // The journal, scene and picture for a virtual tabletop, in `folder`, their names starting
    // with `name`, the map at `gridSize` pixels a cell, numbered when `numbers`.
    virtual std::optional<std::string> foundry(const QString &folder, const QString &name,
                                               const StreetPaper &street, int gridSize,
                                               bool numbers,
                                               std::vector<output::FileBytes> &files) = 0;
    // The module for a virtual tabletop, in `folder`/<its id>, named `name`, the map at
    // `gridSize` pixels a cell, numbered when `numbers`, bundling the data file's `tables`.
    virtual std::optional<std::string>
    foundryModule(const QString &folder, const QString &name, const StreetPaper &street,
                  int gridSize, bool numbers, const std::vector<street::check::SectionOdds> &tables,
                  std::vector<output::FileBytes> &files) = 0;
};

// The module's entry point, looked up by this name; the object lives as long as the program.
extern "C" Q_DECL_EXPORT StreetPictures *OrvaneStreetPictures();
inline constexpr const char *kStreetPicturesEntry = "OrvaneStreetPictures";
