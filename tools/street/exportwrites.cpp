/*
 * Shared steps of the exports. Made reports a failure text as a save error and gives whether there
 * was none. PaperOf gathers the street from the run, turning a thrown street::Failure into a
 * report and no paper.
 */
#include "exportwrites.h"

#include "street/failure.h"
#include "street/reports.h"
#include "street/whoswho.h"

bool Made(const std::optional<std::string> &failure, street::ErrorReporter &reports)
{
    if (failure)
        reports.showErrorReport(street::SaveErrorReport(*failure));
    return !failure;
}

std::optional<StreetPaper> PaperOf(StreetRun &run, street::ErrorReporter &reports)
{
    try {
        // A run without a seed is stamped with 0.
        return StreetPaper{run.wardCaption(), run.streetRecords(), run.host().mapCodes(),
                           street::EveryTypeDetailLabels(run.street().dataFilePath()),
                           run.seed().value_or(0)};
    } catch (const street::Failure &failure) {
        reports.showErrorReport(street::ErrorReport(failure.description()));
        return std::nullopt;
    }
}
