#include "toolhost.h"

ToolHost::ToolHost(std::string countText, ReportLog &reports)
    : m_countText(std::move(countText)), m_reports(reports)
{
    // The captions the window's ward options are designed with.
    m_captions.fill("Option1");
}

void ToolHost::drawCell(int column, int row, std::int16_t iconCode)
{
    m_map.drawCell(column, row, iconCode);
}

void ToolHost::setWardCaption(int index, const std::string &caption)
{
    m_captions.at(static_cast<std::size_t>(index)) = caption;
}

const std::string &ToolHost::wardCaption(int index) const
{
    return m_captions.at(static_cast<std::size_t>(index));
}
