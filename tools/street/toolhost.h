#pragma once

#include "reportlog.h"
#include "street/host.h"
#include "ui/mapimage.h"

#include <QImage>
#include <array>
#include <optional>
#include <string>

// The window's part in a load and a generation, without a window: the map is drawn into a
// picture, the picture put on the "clipboard" is kept, and reports go to a ReportLog.
// Selecting a ward raises no generation: the run sets the ward and generates once, itself.
class ToolHost : public street::StreetHost {
public:
    // `countText` is the building-count box as the window would hold it.
    ToolHost(std::string countText, ReportLog &reports);

    void yieldToEvents() override {}
    void showErrorReport(const std::string &text) override { m_reports.showErrorReport(text); }
    void drawCell(int column, int row, std::int16_t iconCode) override;
    void refreshMap() override {}
    void publishMap() override { m_published = m_map.image(); }
    void setFileCaption(const std::string &) override {}
    void setWardCaption(int index, const std::string &caption) override;
    void selectWard(int) override {}
    std::string buildingCountText() override { return m_countText; }
    void showBusyPointer() override {}
    void restorePointer() override {}

    // The caption of ward option `index` (0..5), "Option1" until a load names it.
    const std::string &wardCaption(int index) const;
    // The map picture of the last successful map build, as the window puts it on the clipboard.
    const std::optional<QImage> &publishedMap() const { return m_published; }

private:
    std::string m_countText;
    ReportLog &m_reports;
    MapImage m_map;
    std::optional<QImage> m_published;
    std::array<std::string, 6> m_captions;
};
