#include "streetwrites.h"

#include "exportwrites.h"
#include "foundryoutput.h"
#include "orvane/applicationversion.h"
#include "output/pendingfile.h"
#include "output/streetmarkdown.h"
#include "standardoutput.h"
#include "street/failure.h"
#include "street/reports.h"
#include "streetoutput.h"
#include "uvttoutput.h"

#include <QDir>
#include <functional>
#include <string_view>

namespace {

using Files = std::vector<output::FileBytes>;

bool HasFiles(const ToolOptions &options)
{
    return !options.outputFile.isEmpty() || !options.mapFile.isEmpty() ||
           !options.pdfFile.isEmpty() || !options.whoFile.isEmpty() ||
           !options.uvttFile.isEmpty() || !options.foundryFolder.isEmpty() ||
           !options.moduleFolder.isEmpty();
}

// The street in the options' format, handed to `write` in pieces; as Markdown the note alone,
// linking the name the window proposes for a note's picture. False, reported, when it cannot be
// made.
bool MakeStreet(const ToolOptions &options, StreetRun &run, ReportLog &reports,
                const std::function<void(std::string_view)> &write)
{
    if (options.format != StreetFormat::Markdown)
        return WriteStreetOutput(run, options.format, reports.texts(), reports, write);
    const std::optional<StreetPaper> paper = PaperOf(run, reports);
    if (paper)
        write(output::StreetMarkdown(paper->wardCaption, paper->records, "street.png",
                                     paper->whoLabels));
    return paper.has_value();
}

// The output file: a Markdown note with its numbered map beside it, else the street's bytes.
bool AddStreetFile(const ToolOptions &options, StreetRun &run, StreetPictures *pictures,
                   ReportLog &reports, Files &files)
{
    if (options.format == StreetFormat::Markdown) {
        const std::optional<StreetPaper> paper = PaperOf(run, reports);
        return paper && Made(pictures->markdown(options.outputFile, *paper, files), reports);
    }
    std::string bytes;
    if (!MakeStreet(options, run, reports, [&](std::string_view piece) { bytes += piece; }))
        return false;
    files.push_back({options.outputFile, std::move(bytes)});
    return true;
}

// The map picture of the last successful map build, as the window's clipboard has it.
bool AddMapFile(const ToolOptions &options, const StreetRun &run, StreetPictures *pictures,
                ReportLog &reports, Files &files)
{
    if (options.mapFile.isEmpty())
        return true;
    const std::optional<DrawnMap::Codes> &map = run.host().publishedMap();
    if (!map) {
        Complain("the map was not built, so " + options.mapFile.toStdString() + " is not written");
        return false;
    }
    return Made(pictures->mapPicture(options.mapFile, *map, options.mapScale, files), reports);
}

bool AddPdfFile(const ToolOptions &options, StreetRun &run, StreetPictures *pictures,
                ReportLog &reports, Files &files)
{
    if (options.pdfFile.isEmpty())
        return true;
    const std::optional<StreetPaper> paper = PaperOf(run, reports);
    return paper &&
           Made(pictures->pdf(options.pdfFile, *paper, ApplicationVersion(), files), reports);
}

bool AddWhosWhoFile(const ToolOptions &options, StreetRun &run, StreetPictures *pictures,
                    ReportLog &reports, Files &files)
{
    if (options.whoFile.isEmpty())
        return true;
    const std::optional<StreetPaper> paper = PaperOf(run, reports);
    return paper &&
           Made(pictures->whosWho(options.whoFile, *paper, ApplicationVersion(), files), reports);
}

bool SaveTogether(const ToolOptions &options, const Files &files, const Files &moduleFiles,
                  ReportLog &reports)
{
    // A folder --foundry names that does not exist yet is made, and so are the module's folders;
    // one that cannot be made fails the write, which names the file.
    if (!options.foundryFolder.isEmpty())
        QDir().mkpath(options.foundryFolder);
    output::MakeFoldersOf(moduleFiles);
    try {
        output::SaveFilesTogether(files);
        return true;
    } catch (const street::Failure &failure) {
        reports.showErrorReport(street::SaveErrorReport(failure.description()));
        return false;
    }
}

} // namespace

bool WriteStreetOutputs(const ToolOptions &options, StreetRun &run, StreetPictures *pictures,
                        ReportLog &reports)
{
    const bool toStandardOutput = options.outputFile.isEmpty();
    bool written = true;
    if (!HasFiles(options)) {
        // Straight out as it is made: held whole, a street's text is fresh memory the run pays
        // for page by page.
        return MakeStreet(options, run, reports,
                          [&](std::string_view piece) { WriteToStandardOutput(piece, written); }) &&
               StandardOutputWritten(written);
    }
    // With files beside it, the street waits in memory until every file is written.
    std::string standardOutput;
    Files files;
    bool made = toStandardOutput
                    ? MakeStreet(options, run, reports,
                                 [&](std::string_view piece) { standardOutput += piece; })
                    : AddStreetFile(options, run, pictures, reports, files);
    made = AddMapFile(options, run, pictures, reports, files) && made;
    made = AddPdfFile(options, run, pictures, reports, files) && made;
    made = AddWhosWhoFile(options, run, pictures, reports, files) && made;
    if (!options.uvttFile.isEmpty())
        made = AddUvttFile(options.uvttFile, options, run, *pictures, reports, files) && made;
    if (!options.foundryFolder.isEmpty())
        made =
            AddFoundryFiles(options.foundryFolder, options, run, *pictures, reports, files) && made;
    Files moduleFiles;
    if (!options.moduleFolder.isEmpty())
        made = AddFoundryModuleFiles(options.moduleFolder, options, run, *pictures, reports,
                                     moduleFiles) &&
               made;
    if (made)
        files.insert(files.end(), moduleFiles.begin(), moduleFiles.end());
    if (!made || !SaveTogether(options, files, moduleFiles, reports))
        return false;
    if (!toStandardOutput)
        return true;
    WriteToStandardOutput(standardOutput, written);
    return StandardOutputWritten(written);
}
