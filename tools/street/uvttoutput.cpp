#include "uvttoutput.h"

#include "exportwrites.h"

bool WriteUvttFile(const QString &file, const ToolOptions &options, StreetRun &run,
                   StreetPictures &pictures, street::ErrorReporter &reports)
{
    const std::optional<StreetPaper> paper = PaperOf(run, reports);
    return paper &&
           Written(pictures.writeUvtt(file, *paper, options.gridSize, options.numbers), reports);
}
