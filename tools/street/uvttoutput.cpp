#include "uvttoutput.h"

#include "exportwrites.h"

bool AddUvttFile(const QString &file, const ToolOptions &options, StreetRun &run,
                 StreetPictures &pictures, street::ErrorReporter &reports,
                 std::vector<output::FileBytes> &files)
{
    const std::optional<StreetPaper> paper = PaperOf(run, reports);
    return paper &&
           Made(pictures.uvtt(file, *paper, options.gridSize, options.numbers, files), reports);
}
