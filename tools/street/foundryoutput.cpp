#include "foundryoutput.h"

#include "check/tableodds.h"
#include "exportwrites.h"
#include "output/foundryrolltables.h"
#include "reportlog.h"
#include "street/failure.h"
#include "street/reports.h"

#include <QDir>
#include <QFile>
#include <cstdio>

bool WriteFoundryFiles(const QString &folder, const ToolOptions &options, StreetRun &run,
                       StreetPictures &pictures, street::ErrorReporter &reports)
{
    const std::optional<StreetPaper> paper = PaperOf(run, reports);
    // A folder named that does not exist yet is made; one that cannot be made fails the write,
    // which names it.
    QDir().mkpath(folder);
    return paper && Written(pictures.writeFoundry(folder, QStringLiteral("street"), *paper,
                                                  options.gridSize, options.numbers),
                            reports);
}

bool WriteFoundryModuleFiles(const QString &folder, const ToolOptions &options, StreetRun &run,
                             StreetPictures &pictures, street::ErrorReporter &reports)
{
    const std::optional<StreetPaper> paper = PaperOf(run, reports);
    if (!paper)
        return false;
    std::vector<street::check::SectionOdds> tables;
    try {
        tables = street::check::OddsOfTables(QFile::encodeName(options.dataFile).toStdString());
    } catch (const street::Failure &failure) {
        reports.showErrorReport(street::ErrorReport(failure.description()));
        return false;
    }
    QDir().mkpath(folder);
    return Written(pictures.writeFoundryModule(folder, QStringLiteral("street"), *paper,
                                               options.gridSize, options.numbers, tables),
                   reports);
}

int RunFoundryTables(const ToolOptions &options)
{
    std::vector<street::check::SectionOdds> sections;
    try {
        sections = street::check::OddsOfTables(QFile::encodeName(options.dataFile).toStdString());
    } catch (const street::Failure &failure) {
        std::fprintf(stderr, "orvane-street: %s\n", failure.description().c_str());
        return 1;
    }
    bool complete = true;
    for (const street::check::SectionOdds &section : sections) {
        if (section.error) {
            std::fprintf(stderr, "orvane-street: %s: %s\n", section.header.c_str(),
                         section.error->c_str());
            complete = false;
        }
    }
    ReportLog reports;
    QDir().mkpath(options.tablesFolder);
    try {
        output::SaveFilesTogether(output::FoundryRollTableFiles(options.tablesFolder, sections));
    } catch (const street::Failure &failure) {
        reports.showErrorReport(street::SaveErrorReport(failure.description()));
        return 1;
    }
    return complete ? 0 : 1;
}
