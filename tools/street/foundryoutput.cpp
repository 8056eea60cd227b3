/*
 * Builds the tool's virtual-tabletop outputs, either from a street run or from the data file
 * alone. The two Add functions first get a paper, then add the export's bytes to `files`.
 * RunFoundryTables saves its roll tables itself and tells of each table's problem on standard
 * error.
 */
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

bool AddFoundryFiles(const QString &folder, const ToolOptions &options, StreetRun &run,
                     StreetPictures &pictures, street::ErrorReporter &reports,
                     std::vector<output::FileBytes> &files)
{
    const std::optional<StreetPaper> paper = PaperOf(run, reports);
    // The && skips the painting when no paper could be made, since PaperOf has already reported
    // why.
    return paper && Made(pictures.foundry(folder, QStringLiteral("street"), *paper,
                                          options.gridSize, options.numbers, files),
                         reports);
}

bool AddFoundryModuleFiles(const QString &folder, const ToolOptions &options, StreetRun &run,
                           StreetPictures &pictures, street::ErrorReporter &reports,
                           std::vector<output::FileBytes> &files)
{
    const std::optional<StreetPaper> paper = PaperOf(run, reports);
    if (!paper)
        return false;
    std::vector<street::check::SectionOdds> tables;
    try {
        // The data file name goes through QFile::encodeName so the table reader gets it as a local
        // file path.
        tables = street::check::OddsOfTables(QFile::encodeName(options.dataFile).toStdString());
    } catch (const street::Failure &failure) {
        reports.showErrorReport(street::ErrorReport(failure.description()));
        return false;
    }
    return Made(pictures.foundryModule(folder, QStringLiteral("street"), *paper, options.gridSize,
                                       options.numbers, tables, files),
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
    // A table that could not be worked out is told of but does not stop the others from being
    // written; it only turns the exit status to 1.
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
        // A save failure goes through ReportLog in Save's words, unlike the read errors above,
        // which are printed directly.
        reports.showErrorReport(street::SaveErrorReport(failure.description()));
        return 1;
    }
    return complete ? 0 : 1;
}
