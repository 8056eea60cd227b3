#include "streetoutput.h"

#include "orvane/version.h"
#include "output/streetreport.h"
#include "street/failure.h"
#include "street/reports.h"
#include "street/streetlist.h"
#include "streetjson.h"

#include <QBuffer>

namespace {

std::string ReportText(StreetRun &run)
{
    std::string text;
    for (const std::string &line :
         StreetReportLines(kOrvaneVersion, run.wardCaption(), run.streetRecords()))
        text += line + "\n";
    return text;
}

std::string JsonText(StreetRun &run, const std::vector<std::string> &reportsSoFar)
{
    std::span<const street::BuildingRecord> records;
    try {
        records = run.streetRecords();
    } catch (const street::Failure &) {
        // A count that does not fit has already failed the generation, with its report.
    }
    return StreetJson({run.wardCaption(), run.street().currentWard(), run.seed(), records,
                       run.street().mapCells(), reportsSoFar});
}

} // namespace

std::optional<std::string> StreetOutput(StreetRun &run, StreetFormat format,
                                        const std::vector<std::string> &reportsSoFar,
                                        street::ErrorReporter &reports)
{
    switch (format) {
    case StreetFormat::Json:
        return JsonText(run, reportsSoFar);
    case StreetFormat::Text:
        try {
            return ReportText(run);
        } catch (const street::Failure &failure) {
            reports.showErrorReport(street::ErrorReport(failure.description()));
        }
        break;
    case StreetFormat::Csv:
        try {
            return FormatStreetList(run.wardCaption(), run.streetRecords(),
                                    run.street().dataEncoding());
        } catch (const street::Failure &failure) {
            reports.showErrorReport(street::SaveErrorReport(failure.description()));
        }
        break;
    }
    return std::nullopt;
}

std::string PngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}
