#pragma once

#include "drawnmap.h"
#include "reportlog.h"
#include "street/host.h"
#include "street/model.h"

#include <array>
#include <optional>
#include <span>
#include <string>

// The window's part in a load and a generation, without a window: the map's cells are kept, and
// so are those of the map put on the "clipboard", to be painted only when a picture is wanted; and
// reports go to a ReportLog. There is no screen to show anything on and no events to yield to.
class ToolHost : public street::MapCanvas, public street::StreetControls {
public:
    // `countText` is the building-count box as the window would hold it.
    ToolHost(std::string countText, ReportLog &reports);

    void drawCell(int column, int row, std::int16_t iconCode) override;
    void publishMap() override { m_published = m_map.codes(); }
    void setWardCaption(int index, const std::string &caption) override;
    std::string buildingCountText() override { return m_countText; }
    void setBuildingCountText(const std::string &text) override { m_countText = text; }

    street::StreetHost streetHost() { return {m_reports, *this, *this, m_noScreen, m_noEvents}; }

    // The caption of ward option `index` (0..5), "Option1" until a load names it.
    const std::string &wardCaption(int index) const;
    const std::array<std::string, street::kWardCount> &wardCaptions() const { return m_captions; }
    // The captions the data file named, wards 0 on: the others keep their design caption.
    std::span<const std::string> namedWardCaptions() const
    {
        return std::span(m_captions).first(m_namedWards);
    }
    // The map as drawn so far, as the window shows it.
    const DrawnMap::Codes &mapCodes() const { return m_map.codes(); }
    // The map of the last successful map build, as the window puts it on the clipboard.
    const std::optional<DrawnMap::Codes> &publishedMap() const { return m_published; }

private:
    std::string m_countText;
    ReportLog &m_reports;
    street::NoScreen m_noScreen;
    street::NoEvents m_noEvents;
    DrawnMap m_map;
    std::optional<DrawnMap::Codes> m_published;
    std::array<std::string, street::kWardCount> m_captions;
    std::size_t m_namedWards = 0;
};
