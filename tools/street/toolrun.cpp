#include "toolrun.h"

#include "check/datafilecheck.h"
#include "check/tableimport.h"
#include "check/tableodds.h"
#include "exportwrites.h"
#include "foundryoutput.h"
#include "orvane/applicationversion.h"
#include "output/pendingfile.h"
#include "output/streetmarkdown.h"
#include "reportlog.h"
#include "street/datafilereader.h"
#include "street/dice.h"
#include "street/failure.h"
#include "street/model.h"
#include "street/numbers.h"
#include "street/random.h"
#include "street/reports.h"
#include "street/streetlistreader.h"
#include "streetoutput.h"
#include "streetrun.h"
#include "streetseries.h"
#include "uvttoutput.h"

#include <QFile>
#include <cstdio>

namespace {

std::string PathBytes(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

void Complain(const std::string &text)
{
    std::fprintf(stderr, "orvane-street: %s\n", text.c_str());
}

// Whether the pieces written with WriteToStandardOutput have all gone out; says so when not.
bool StandardOutputWritten(bool written)
{
    if (written && std::fflush(stdout) == 0)
        return true;
    Complain("cannot write to standard output");
    return false;
}

// Writes `piece` to standard output, and notes in `written` when it could not.
void WriteToStandardOutput(std::string_view piece, bool &written)
{
    written = std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size() && written;
}

// Standard output, or the file replaced in one step as Save replaces it; a failed file write is
// reported in Save's words.
bool WriteResult(const QString &file, const std::string &bytes, street::ErrorReporter &reports)
{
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
    std::string text =
        "--ward: " + options.dataFile.toStdString() + " has no ward \"" + unknown.name + "\"";
    if (unknown.wardCaptions.empty())
        return text + "; it names no wards";
    text += "; its wards are";
    for (std::size_t ward = 0; ward < unknown.wardCaptions.size(); ++ward)
        text += (ward == 0 ? " " : ", ") + std::to_string(ward) + " \"" +
                unknown.wardCaptions[ward] + "\"";
    return text;
}

bool WriteStreet(const ToolOptions &options, StreetRun &run, ReportLog &reports)
{
    if (options.outputFile.isEmpty()) {
        // Straight out as it is made: held whole, a street's text is fresh memory the run pays
        // for page by page.
        bool written = true;
        if (!WriteStreetOutput(
                run, options.format, reports.texts(), reports,
                [&](std::string_view piece) { WriteToStandardOutput(piece, written); }))
            return true;
        return StandardOutputWritten(written);
    }
    // Held whole, so that the file is replaced only by a street that could be written.
    std::string bytes;
    return !WriteStreetOutput(run, options.format, reports.texts(), reports,
                              [&](std::string_view piece) { bytes += piece; }) ||
           WriteResult(options.outputFile, bytes, reports);
}

// The map picture of the last successful map build, as the window's clipboard has it.
bool WriteMapFile(const ToolOptions &options, const StreetRun &run, StreetPictures *pictures,
                  ReportLog &reports)
{
    if (options.mapFile.isEmpty())
        return true;
    const std::optional<DrawnMap::Codes> &map = run.host().publishedMap();
    if (!map) {
        Complain("the map was not built, so " + options.mapFile.toStdString() + " is not written");
        return false;
    }
    return Written(pictures->writeMapPicture(options.mapFile, *map, options.mapScale), reports);
}

bool WritePdf(const QString &file, StreetRun &run, StreetPictures *pictures, ReportLog &reports)
{
    if (file.isEmpty())
        return true;
    const std::optional<StreetPaper> paper = PaperOf(run, reports);
    return paper && Written(pictures->writePdf(file, *paper, ApplicationVersion()), reports);
}

// The note and its numbered map beside it; on standard output the note alone, linking the name
// the window proposes for a note's picture.
bool WriteMarkdown(const QString &file, StreetRun &run, StreetPictures *pictures,
                   ReportLog &reports)
{
    const std::optional<StreetPaper> paper = PaperOf(run, reports);
    if (!paper)
        return false;
    if (file.isEmpty())
        return WriteResult(file,
                           output::StreetMarkdown(paper->wardCaption, paper->records, "street.png"),
                           reports);
    return Written(pictures->writeMarkdown(file, *paper), reports);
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
        if (options.reroll)
            run.reroll(*options.reroll, SeedRandom(options.seed));
        else if (!options.keep.empty())
            run.keepAndGenerate(options.keep, SeedRandom(options.seed));
    } else
        run.run();

    bool written = options.format == StreetFormat::Markdown
                       ? WriteMarkdown(options.outputFile, run, pictures, reports)
                       : WriteStreet(options, run, reports);
    written = WriteMapFile(options, run, pictures, reports) && written;
    written = WritePdf(options.pdfFile, run, pictures, reports) && written;
    if (!options.uvttFile.isEmpty())
        written = WriteUvttFile(options.uvttFile, options, run, *pictures, reports) && written;
    if (!options.foundryFolder.isEmpty())
        written =
            WriteFoundryFiles(options.foundryFolder, options, run, *pictures, reports) && written;
    if (!options.moduleFolder.isEmpty())
        written = WriteFoundryModuleFiles(options.moduleFolder, options, run, *pictures, reports) &&
                  written;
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
    return street::check::HasError(findings) || !written ? 1 : 0;
}

int RunOdds(const ToolOptions &options)
{
    street::check::OddsReport odds;
    try {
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
        street::check::ImportTable(source, options.tableHeader.toStdString());
    for (const street::check::Finding &problem : imported.problems)
        std::fprintf(
            stderr, "%s\n",
            street::check::FormatFinding(options.tableSource.toStdString(), problem).c_str());
    if (!imported.problems.empty())
        return 1;
    ReportLog reports;
    return WriteResult(options.outputFile, imported.section, reports) ? 0 : 1;
}

} // namespace

bool WritesPictures(const ToolOptions &options)
{
    return options.mode == ToolMode::Street &&
           (!options.mapFile.isEmpty() || !options.pdfFile.isEmpty() ||
            !options.uvttFile.isEmpty() || !options.foundryFolder.isEmpty() ||
            !options.moduleFolder.isEmpty() ||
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
        return options.streets > 0 ? RunStreetSeries(options, pictures)
                                   : RunStreet(options, pictures);
    } catch (const UnknownWard &unknown) {
        return ReportUsageError(QString::fromStdString(UnknownWardText(options, unknown)));
    }
}
