#include "streetoutput.h"

#include "orvane/version.h"
#include "output/streetreportlines.h"
#include "street/failure.h"
#include "street/reports.h"
#include "street/streetlist.h"
#include "streetjson.h"

namespace {

std::string ReportText(StreetRun &run)
{
    const std::vector<std::string> lines =
        output::StreetReportLines(kOrvaneVersion, run.wardCaption(), run.streetRecords());
    // Sized at once: grown line by line, the text left copies of itself behind.
    std::size_t size = 0;
    for (const std::string &line : lines)
        size += line.size() + 1;
    std::string text;
    text.reserve(size);
    for (const std::string &line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::span<const street::BuildingRecord> JsonRecords(StreetRun &run)
{
    try {
        return run.streetRecords();
    } catch (const street::Failure &) {
        // A count that does not fit has already failed the generation, with its report.
        return {};
    }
}

std::string JsonOf(StreetRun &run, const std::vector<std::string> &reportsSoFar, JsonLayout layout)
{
    return StreetJson({run.wardCaption(), run.street().currentWard(), run.seed(), JsonRecords(run),
                       run.street().mapCells(), reportsSoFar},
                      layout);
}

} // namespace

std::optional<std::string> StreetOutput(StreetRun &run, StreetFormat format,
                                        const std::vector<std::string> &reportsSoFar,
                                        street::ErrorReporter &reports)
{
    switch (format) {
    case StreetFormat::Json:
        return JsonOf(run, reportsSoFar, JsonLayout::Indented);
    case StreetFormat::Text:
        try {
            return ReportText(run);
        } catch (const street::Failure &failure) {
            reports.showErrorReport(street::ErrorReport(failure.description()));
        }
        break;
    case StreetFormat::Markdown:
        break; // a note with its picture beside it is written by WriteStreetMarkdown
    case StreetFormat::Csv:
        try {
            return street::FormatStreetList(run.wardCaption(), run.streetRecords(),
                                            run.street().dataEncoding());
        } catch (const street::Failure &failure) {
            reports.showErrorReport(street::SaveErrorReport(failure.description()));
        }
        break;
    }
    return std::nullopt;
}

std::string StreetJsonLine(StreetRun &run, const std::vector<std::string> &reportsSoFar)
{
    return JsonOf(run, reportsSoFar, JsonLayout::OneLine);
}
