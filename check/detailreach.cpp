#include "detailreach.h"

#include "street/detailforms.h"
#include "street/sections.h"

#include <algorithm>
#include <deque>
#include <set>

namespace street::check {

const CheckedSection *DetailSections::find(const std::string &header) const
{
    const auto found = sections.find(header);
    return found == sections.end() ? nullptr : &found->second;
}

std::vector<std::string> DetailSections::drawnFrom(const std::string &header) const
{
    std::vector<std::string> headers;
    const CheckedSection *section = find(header);
    if (section == nullptr)
        return headers;
    for (std::size_t index = 0; index < DrawnRowCount(*section); ++index) {
        for (const DetailForm &form : DetailForms(section->table[index].Text[0])) {
            if (form.kind == DetailFormKind::Table)
                headers.emplace_back(form.name);
        }
    }
    return headers;
}

DetailSections ReadDetailSections(const DataText &text, const std::vector<DetailLine> &lines)
{
    DetailSections read;
    std::deque<std::string> waiting;
    std::set<std::string, std::less<>> tried;
    const auto reach = [&](const std::string &header) {
        if (tried.insert(header).second)
            waiting.push_back(header);
    };
    for (const DetailLine &line : lines)
        reach(line.header);
    while (!waiting.empty()) {
        const std::string header = std::move(waiting.front());
        waiting.pop_front();
        std::optional<CheckedSection> section = ReadCheckedSection(text, header, ItemsOf(header));
        if (!section)
            continue;
        read.order.push_back(header);
        read.sections.emplace(header, std::move(*section));
        for (const std::string &next : read.drawnFrom(header))
            reach(next);
    }
    return read;
}

std::size_t DrawnRowCount(const CheckedSection &section)
{
    return std::min(section.rows.size(), section.table.size());
}

} // namespace street::check
