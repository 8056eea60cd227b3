#pragma once

#include "desktopservices.h"
#include "tabletopchoices.h"

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class MapImage;
class QMainWindow;
class QPagedPaintDevice;
namespace street {
class Street;
}
namespace output {
struct StreetDocument;
struct WhosWhoSheet;
} // namespace output

namespace ui {

// The Street menu's commands that put the street on paper and in files with its map: print and
// PDF with the numbered map and key, the map picture at 1x to 4x, the Markdown note, the files for
// a virtual tabletop. A cancelled
// dialog does nothing; a failure is reported in the window's words and leaves earlier files whole.
// The tabletop export's choices are kept in `stateFolder` (only for the run when it is empty).
class StreetExports {
public:
    // `streetNumber` gives the number of the street shown (0 when it has none), which with the
    // export's name makes the ids of the tabletop's documents.
    StreetExports(QMainWindow &window, DesktopServices services, street::Street &street,
                  const MapImage &map, std::function<std::string()> wardCaption,
                  std::filesystem::path stateFolder, std::function<std::uint32_t()> streetNumber);

    void printWithMap();
    void exportPdf();
    void exportMapPicture(int scale);
    void exportMarkdown();
    // The chosen tabletop outputs, written together; the status bar then tells where.
    void exportForTabletop();
    // The who's who: one page, a row a building.
    void printWhosWho();
    void exportWhosWho();

private:
    // The street as the document shows it; reported and empty when the count box is refused.
    std::optional<output::StreetDocument> document();
    // The same for the who's who.
    std::optional<output::WhosWhoSheet> whosWho();
    // What a print paints on the printer's pages; nothing when there is nothing to print.
    using PagePainting = std::function<void(QPagedPaintDevice &)>;
    // Asks for a printer at the PDF's resolution, then prints what `painting` gives, asked for only
    // once a printer is chosen.
    void printPages(const std::function<std::optional<PagePainting>()> &painting);
    // Reports a failure of a command in its own trap's words.
    void reportFailure(const std::string &description);
    // The folder last written to, else the home folder.
    QString startFolder() const;
    // The chosen file, or nothing when the dialog was cancelled.
    std::optional<QString> chooseFile(const QString &title, const QString &proposedName,
                                      const QString &filter, const QString &suffix);
    void reportFileFailure(const std::string &description);
    // What the tabletop export dialog offers: the last export's choices, else the defaults.
    TabletopChoices offeredTabletopChoices(const output::StreetDocument &street);
    // Asks for a file, then writes the street document there with `write`.
    void exportDocument(
        const QString &title, const QString &proposedName, const QString &filter,
        const QString &suffix,
        const std::function<void(const QString &, const output::StreetDocument &)> &write);

    QMainWindow &m_window;
    DesktopServices m_services;
    street::Street &m_street;
    const MapImage &m_map;
    std::function<std::string()> m_wardCaption;
    std::function<std::uint32_t()> m_streetNumber;
    QString m_lastFolder;
    std::filesystem::path m_stateFolder;
    std::optional<TabletopChoices> m_tabletopChoices; // the last export's, once known
};

} // namespace ui
