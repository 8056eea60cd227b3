#include "streetoutput.h"

#include "orvane/version.h"
#include "output/streetreportlines.h"
#include "street/failure.h"
#include "street/reports.h"
#include "street/streetlist.h"
#include "streetjson.h"

namespace {

std::span<const street::BuildingRecord> JsonRecords(StreetRun &run)
{
    try {
        return run.streetRecords();
    } catch (const street::Failure &) {
        // A count that does not fit has already failed the generation, with its report.
        return {};
    }
}

StreetJsonInput JsonInputOf(StreetRun &run, const std::vector<std::string> &reportsSoFar)
{
    return {run.wardCaption(), run.street().currentWard(), run.seed(),
            JsonRecords(run),  run.street().mapCells(),    reportsSoFar};
}

} // namespace

bool WriteStreetOutput(StreetRun &run, StreetFormat format,
                       const std::vector<std::string> &reportsSoFar, street::ErrorReporter &reports,
                       const std::function<void(std::string_view)> &write)
{
    switch (format) {
    case StreetFormat::Json:
        WriteStreetJson(JsonInputOf(run, reportsSoFar), JsonLayout::Indented, write);
        return true;
    case StreetFormat::Text:
        try {
            // Every line is made before the first is written: a failure writes nothing.
            for (const std::string &line : output::StreetReportLines(
                     kOrvaneVersion, run.wardCaption(), run.streetRecords())) {
                write(line);
                write("\n");
            }
            return true;
        } catch (const street::Failure &failure) {
            reports.showErrorReport(street::ErrorReport(failure.description()));
        }
        break;
    case StreetFormat::Markdown:
        break; // a note with its picture beside it is written by WriteStreetMarkdown
    case StreetFormat::Csv:
        try {
            write(street::FormatStreetList(run.wardCaption(), run.streetRecords(),
                                           run.street().dataEncoding()));
            return true;
        } catch (const street::Failure &failure) {
            reports.showErrorReport(street::SaveErrorReport(failure.description()));
        }
        break;
    }
    return false;
}

void WriteStreetJsonLine(StreetRun &run, const std::vector<std::string> &reportsSoFar,
                         const std::function<void(std::string_view)> &write)
{
    WriteStreetJson(JsonInputOf(run, reportsSoFar), JsonLayout::OneLine, write);
}
