#include "sampledraws.h"

#include "datatext.h"
#include "detaillines.h"
#include "details.h"
#include "detailtables.h"
#include "failure.h"
#include "random.h"
#include "reports.h"
#include "sections.h"
#include "table.h"

#include <algorithm>

namespace street {

namespace {

// Keeps each report once, in the order first given.
class CollectedReports : public ErrorReporter {
public:
    explicit CollectedReports(std::vector<std::string> &reports) : m_reports(reports) {}
    void showErrorReport(const std::string &text) override
    {
        if (std::find(m_reports.begin(), m_reports.end(), text) == m_reports.end())
            m_reports.push_back(text);
    }

private:
    std::vector<std::string> &m_reports;
};

// The header read nearest at or above `line`: the last "[" line starting there that is the first
// of its text, as a later copy of a header is never read.
const std::pair<const std::string, LinePlace> *
HeaderAbove(const std::map<std::string, LinePlace, std::less<>> &headers, int line)
{
    const std::pair<const std::string, LinePlace> *nearest = nullptr;
    for (const auto &header : headers)
        if (header.second.number <= line &&
            (!nearest || header.second.number > nearest->second.number))
            nearest = &header;
    return nearest;
}

// A draw as generation draws from its own tables: the rolls of a "[Function]" row give the three
// types of one roll.
std::string DrawAsGenerationDoes(const SectionRead &section, const std::string &path,
                                 RandomGenerator &random, ErrorReporter &reports)
{
    if (section.header != kFunctionHeader)
        return DrawFromSection(section, path, 0, random, reports);
    std::string types;
    for (std::int16_t column = 0; column < 3; ++column) {
        RandomGenerator same = random; // each column reads the same roll
        types += (column ? " | " : "") + DrawFromSection(section, path, column, same, reports);
        if (column == 2)
            random = same;
    }
    return types;
}

} // namespace

SampleDraws DrawSamples(std::string_view bytes, const std::string &path, int line, int count,
                        std::uint64_t seed)
{
    SampleDraws samples;
    CollectedReports reports(samples.reports);
    const auto text = std::make_shared<const DataText>(std::string(bytes), path);
    const auto *header = HeaderAbove(text->headers(), line);
    if (!header)
        return samples;
    samples.title = header->first;
    if (header->first == kWardNamesHeader || header->first == kCityMapHeader)
        return samples; // read, but never drawn from
    RandomGenerator random = RandomGenerator::DetailStream(seed);
    try {
        if (IsTableHeader(header->first)) {
            const SectionRead &section = text->section(header->first, ItemsOf(header->first));
            for (int draw = 0; draw < count; ++draw) {
                try {
                    samples.draws.push_back(DrawAsGenerationDoes(section, path, random, reports));
                } catch (const Failure &failure) {
                    reports.showErrorReport(ErrorReport(failure.description()));
                    samples.draws.emplace_back();
                }
            }
            return samples;
        }
        DetailTables tables(text);
        const DetailLine *detail = nullptr;
        if (header->first == kDetailsHeader) {
            tables.showReadFailure(reports);
            const auto at = std::find_if(tables.lines().begin(), tables.lines().end(),
                                         [&](const DetailLine &each) { return each.line == line; });
            if (at == tables.lines().end())
                return samples;
            samples.title = at->label;
            detail = &*at;
        } else {
            // A table a detail line draws from is drawn as that detail, so its "{Label}" forms
            // read the details before it as on a street.
            const auto at =
                std::find_if(tables.lines().begin(), tables.lines().end(),
                             [&](const DetailLine &each) { return each.header == header->first; });
            if (at != tables.lines().end())
                detail = &*at;
        }
        // Each draw is a building of a street of its own, numbered from the seed.
        auto streetNumber = static_cast<std::uint32_t>(seed);
        for (int draw = 0; draw < count; ++draw)
            samples.draws.push_back(
                detail ? DrawDetailOfLine(tables, *detail, streetNumber++, reports)
                       : DrawDetailFromTable(tables, header->first, random, reports));
    } catch (const Failure &failure) {
        reports.showErrorReport(ErrorReport(failure.description()));
    }
    return samples;
}

} // namespace street
