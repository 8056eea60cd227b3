/*
 * Runs the one mode the parsed ToolOptions select and gives the program's exit status. RunTool
 * sends each mode to its own run, and the street mode to RunStreetSeries when --streets is given
 * or to RunStreet otherwise; an UnknownWard thrown from either becomes a usage error with exit
 * status 2. The other runs make their text whole and hand it to WriteResult, which puts it on
 * standard output or replaces the named file. A run returns 1 when it reports an error, its data
 * has errors or the result cannot be written, and 0 otherwise.
 */
#include "toolrun.h"

#include "check/datafilecheck.h"
#include "check/tableimport.h"
#include "check/tableodds.h"
#include "foundryoutput.h"
#include "output/pendingfile.h"
#include "reportlog.h"
#include "standardoutput.h"
#include "street/datafilereader.h"
#include "street/dice.h"
#include "street/failure.h"
#include "street/model.h"
#include "street/numbers.h"
#include "street/random.h"
#include "street/reports.h"
#include "street/streetlistreader.h"
#include "streetrun.h"
#include "streetseries.h"
#include "streetwrites.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

std::string PathBytes(const QString &path)
{
    // The path in the file system's local 8-bit encoding, the form the street core's readers are
    // given.
    return QFile::encodeName(path).toStdString();
}

// Standard output, or the file replaced in one step as Save replaces it; a failed file write is
// reported in Save's words.
bool WriteResult(const QString &file, const std::string &bytes, street::ErrorReporter &reports)
{
    // No file named means standard output; a failed write is told through StandardOutputWritten.
    if (file.isEmpty()) {
        bool written = true;
        WriteToStandardOutput(bytes, written);
        return StandardOutputWritten(written);
    }
    try {
        output::SaveBytes(file, bytes);
        return true;
    } catch (const street::Failure &failure) {
        reports.showErrorReport(street::SaveErrorReport(failure.description()));
        return false;
    }
}

// Gives the seed it used, so a clock seed can be passed on to the run. A given seed reseeds
// street::Random() on every call, so each call starts the same draws again.
std::uint32_t SeedRandom(const std::optional<std::uint32_t> &seed)
{
    if (!seed)
        return street::SeedRandomFromClock();
    street::Random().seed(*seed);
    return *seed;
}

// What is wrong with a ward name, with the wards to choose from by number: the window lays its
// ward options out in columns, so their order on screen does not tell their numbers.
std::string UnknownWardText(const ToolOptions &options, const UnknownWard &unknown)
{
    // With wards "Docks" and "Market" and --ward 7 this reads: --ward: <data file> has no ward 7;
    // its wards are 0 "Docks", 1 "Market". A ward given by name is quoted instead.
    std::string text =
        "--ward: " + options.dataFile.toStdString() + " has no ward " +
        (unknown.number ? std::to_string(*unknown.number) : "\"" + unknown.name + "\"");
    if (unknown.wardCaptions.empty())
        return text + "; it names no wards";
    text += "; its wards are";
    for (std::size_t ward = 0; ward < unknown.wardCaptions.size(); ++ward)
        text += (ward == 0 ? " " : ", ") + std::to_string(ward) + " \"" +
                unknown.wardCaptions[ward] + "\"";
    return text;
}

int RunStreet(const ToolOptions &options, StreetPictures *pictures)
{
    ReportLog reports;
    std::optional<street::StreetList> list;
    if (options.listFile) {
        try {
            list = street::ReadStreetList(PathBytes(*options.listFile));
        } catch (const street::Failure &failure) {
            reports.showErrorReport(street::ErrorReport(failure.description()));
            return 1;
        }
    }
    // A street read from a list counts its records; the count box shows that many.
    StreetRun run(RunSettingsOf(options,
                                list ? std::to_string(list->records.size())
                                     : CountBoxText(options.countText.toStdString()),
                                list ? std::nullopt : std::optional(SeedRandom(options.seed))),
                  reports);
    if (list) {
        // Told on standard error: the output stays the street alone.
        for (const std::string &note : run.openList(*list, options.listFile->toStdString()).notes)
            Complain(note);
        const int records = static_cast<int>(list->records.size());
        // All indexes are checked before anything changes; the message counts from 1, so with 5
        // records --keep 6 gives index 5 and "no building 6 to keep".
        for (const int index : options.keep) {
            if (index >= records) {
                Complain("the street has no building " + std::to_string(index + 1) + " to keep");
                return 1;
            }
        }
        if (options.reroll && *options.reroll >= records) {
            Complain("the street has no building " + std::to_string(*options.reroll + 1) +
                     " to reroll");
            return 1;
        }
        // When both are given, reroll wins and keep is not used.
        if (options.reroll)
            run.reroll(*options.reroll, SeedRandom(options.seed));
        else if (!options.keep.empty())
            run.keepAndGenerate(options.keep, SeedRandom(options.seed));
    } else {
        run.run();
        // The building is added only to a street made in this run, not to one read with --from; a
        // refusal ends the run with its reason.
        if (options.addKind) {
            if (const street::BuildingAddition addition = run.addBuilding(*options.addKind);
                addition.refusal) {
                Complain(*addition.refusal);
                return 1;
            }
        }
    }

    const bool written = WriteStreetOutputs(options, run, pictures, reports);
    // Any report logged during the run gives 1, even when every output was written.
    return reports.isEmpty() && written ? 0 : 1;
}

int RunRolls(const ToolOptions &options)
{
    ReportLog reports;
    SeedRandom(options.seed);
    const std::string expression = options.rollExpression.toStdString();
    std::string lines;
    for (int roll = 0; roll < options.times; ++roll) {
        try {
            // Each roll is one line; the first failure stops the remaining rolls, but the lines
            // already rolled are still written and the run gives 1.
            lines += std::to_string(street::RollDice(expression)) + "\n";
        } catch (const street::Failure &failure) {
            reports.showErrorReport(street::ErrorReport(failure.description()));
            break;
        }
    }
    const bool written = WriteResult(options.outputFile, lines, reports);
    return reports.isEmpty() && written ? 0 : 1;
}

int RunCheck(const ToolOptions &options)
{
    const std::vector<street::check::Finding> findings =
        street::check::CheckDataFile(PathBytes(options.dataFile));
    std::string lines;
    for (const street::check::Finding &finding : findings)
        lines += street::check::FormatFinding(options.dataFile.toStdString(), finding) + "\n";
    ReportLog reports;
    const bool written = WriteResult(options.outputFile, lines, reports);
    // The findings are written even when some are errors, and an error among them gives 1.
    return street::check::HasError(findings) || !written ? 1 : 0;
}

int RunOdds(const ToolOptions &options)
{
    street::check::OddsReport odds;
    try {
        // A data file that cannot be read is told on standard error; incomplete odds are still
        // written but give 1.
        odds = street::check::TableOdds(PathBytes(options.dataFile));
    } catch (const street::Failure &failure) {
        Complain(failure.description());
        return 1;
    }
    ReportLog reports;
    const bool written = WriteResult(options.outputFile, odds.text, reports);
    return odds.complete && written ? 0 : 1;
}

// The section on its own, or the lines of the table that cannot be read and nothing else.
int RunTableImport(const ToolOptions &options)
{
    std::string source;
    try {
        source = street::DataFileReader::ReadAll(PathBytes(options.tableSource));
    } catch (const street::Failure &failure) {
        Complain(failure.description());
        return 1;
    }
    const street::check::TableImport imported =
        street::check::ImportTable(source, options.tableHeader.toStdString(),
                                   QFileInfo(options.tableSource).fileName().toStdString());
    // The problems, or what the section leaves out of the source: each on its line.
    for (const auto *findings : {&imported.problems, &imported.notes})
        for (const street::check::Finding &finding : *findings)
            std::fprintf(
                stderr, "%s\n",
                street::check::FormatFinding(options.tableSource.toStdString(), finding).c_str());
    // Any problem means nothing is written at all.
    if (!imported.problems.empty())
        return 1;
    ReportLog reports;
    return WriteResult(options.outputFile, imported.comment + imported.section, reports) ? 0 : 1;
}

} // namespace

// Only the street mode draws pictures. A Markdown note counts only when written to a file, since
// its numbered map is written beside it; to standard output it only links the picture's name.
bool WritesPictures(const ToolOptions &options)
{
    return options.mode == ToolMode::Street &&
           (!options.mapFile.isEmpty() || !options.pdfFile.isEmpty() ||
            !options.whoFile.isEmpty() || !options.uvttFile.isEmpty() ||
            !options.foundryFolder.isEmpty() || !options.moduleFolder.isEmpty() ||
            (options.format == StreetFormat::Markdown && !options.outputFile.isEmpty()));
}

int RunTool(const ToolOptions &options, StreetPictures *pictures)
{
    switch (options.mode) {
    case ToolMode::Roll:
        return RunRolls(options);
    case ToolMode::Check:
        return RunCheck(options);
    case ToolMode::Odds:
        return RunOdds(options);
    case ToolMode::FoundryTables:
        return RunFoundryTables(options);
    case ToolMode::TableImport:
        return RunTableImport(options);
    case ToolMode::Street:
        break;
    }
    try {
        // An UnknownWard can come from a series or a single street, and both give the same usage
        // error.
        return options.streets > 0 ? RunStreetSeries(options, pictures)
                                   : RunStreet(options, pictures);
    } catch (const UnknownWard &unknown) {
        return ReportUsageError(QString::fromStdString(UnknownWardText(options, unknown)));
    }
}
