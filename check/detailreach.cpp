#include "detailreach.h"

#include <algorithm>
#include <deque>
#include <set>

namespace street::check {

const SectionRead *DetailSections::find(const std::string &header) const
{
    const auto found = sections.find(header);
    return found == sections.end() ? nullptr : found->second;
}

std::vector<std::string> DetailSections::drawnFrom(const std::string &header) const
{
    std::vector<std::string> headers;
    if (find(header) == nullptr)
        return headers;
    for (const std::vector<DetailForm> &row : formsOf(header)) {
        for (const DetailForm &form : row) {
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
        const SectionRead *section = text.find(header);
        if (section == nullptr)
            continue;
        read.order.push_back(header);
        read.sections.emplace(header, section);
        RowForms &forms = read.forms[header];
        for (std::size_t index = 0; index < DrawnRowCount(*section); ++index)
            forms.push_back(DetailForms(section->table[index].Text[0]));
        for (const std::string &next : read.drawnFrom(header))
            reach(next);
    }
    return read;
}

std::size_t DrawnRowCount(const SectionRead &section)
{
    return std::min(section.rows.size(), section.table.size());
}

} // namespace street::check
