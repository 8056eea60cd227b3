#include "toolhost.h"

#include <algorithm>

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
    const auto ward = static_cast<std::size_t>(index);
    m_captions.at(ward) = caption;
    // A load names wards 0, 1, 2 ... in order.
    m_namedWards = std::max(m_namedWards, ward + 1);
}

const std::string &ToolHost::wardCaption(int index) const
{
    return m_captions.at(static_cast<std::size_t>(index));
}
