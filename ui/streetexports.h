#pragma once

#include "desktopservices.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class MapImage;
class QWidget;
namespace street {
class Street;
}
namespace output {
struct StreetDocument;
} // namespace output

namespace ui {

// The Street menu's commands that put the street on paper and in files with its map: print and
// PDF with the numbered map and key, the map picture at 1x to 4x, the Markdown note, the files for
// a virtual tabletop. A cancelled
// dialog does nothing; a failure is reported in the window's words and leaves earlier files whole.
class StreetExports {
public:
    // `streetNumber` gives the number of the street shown (0 when it has none), which with the
    // export's name makes the ids of the tabletop's documents.
    StreetExports(QWidget &window, DesktopServices services, street::Street &street,
                  const MapImage &map, std::function<std::string()> wardCaption,
                  std::function<std::uint32_t()> streetNumber);

    void printWithMap();
    void exportPdf();
    void exportMapPicture(int scale);
    void exportMarkdown();
    // The Universal VTT map, the journal, the scene and its picture, written together.
    void exportForTabletop();

private:
    // The street as the document shows it; reported and empty when the count box is refused.
    std::optional<output::StreetDocument> document();
    // The folder last written to, else the home folder.
    QString startFolder() const;
    // The chosen file, or nothing when the dialog was cancelled.
    std::optional<QString> chooseFile(const QString &title, const QString &proposedName,
                                      const QString &filter, const QString &suffix);
    void reportFileFailure(const std::string &description);
    // Asks for a file, then writes the street document there with `write`.
    void exportDocument(
        const QString &title, const QString &proposedName, const QString &filter,
        const QString &suffix,
        const std::function<void(const QString &, const output::StreetDocument &)> &write);

    QWidget &m_window;
    DesktopServices m_services;
    street::Street &m_street;
    const MapImage &m_map;
    std::function<std::string()> m_wardCaption;
    std::function<std::uint32_t()> m_streetNumber;
    QString m_lastFolder;
};

} // namespace ui
