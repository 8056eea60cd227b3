#include "streetdatareader.h"

#include "datafilereader.h"
#include "describe.h"
#include "failure.h"
#include "model.h"
#include "numbers.h"
#include "sections.h"
#include "table.h"

namespace street {

namespace {

std::string LineOf(DataFileReader &file, const std::string &place, const std::string &progress)
{
    std::string line;
    if (!file.readLine(line))
        throw Failure(FailureKind::EndOfFile, "end of file reached in " + place + " after line " +
                                                  std::to_string(file.lineNumber()) + ", " +
                                                  progress);
    return line;
}

} // namespace

void ReadStreetData(DataFileReader &file, const StreetDataSink &sink, StreetDataLines *lines)
{
    StreetDataLines unwanted;
    StreetDataLines &at = lines != nullptr ? *lines : unwanted;

    FindSection(file, kWardNamesHeader);
    at.wardNamesLine = file.lineNumber();
    const std::string names = SectionPlace(kWardNamesHeader, file.fileName());
    LineOf(file, names, "before its first line");
    at.unreadLine = file.lineNumber();
    const CountLine count = ReadCountLine(file, kWardNamesHeader);
    at.countLine = count.line;
    at.count = count.count;
    const std::int16_t lastWard = LastIndexOf(count, "name", kWardNamesHeader, file);
    std::string lastLine = count.text;
    at.names = lastWard + 1;
    for (int ward = 0; ward <= lastWard; ++ward) {
        lastLine =
            LineOf(file, names,
                   std::to_string(ward) + " of " + std::to_string(lastWard + 1) + " names read");
        if (ward >= kWardCount)
            throw Failure(FailureKind::NoSuchControl,
                          "no such control: a seventh ward name on line " +
                              std::to_string(file.lineNumber()) + " of " + names +
                              " (there are six ward options)");
        at.nameLines.push_back(file.lineNumber());
        if (sink.wardName)
            sink.wardName(ward, lastLine, file.lineNumber());
    }

    // "[City Map]" is searched for from where the names end, starting with the line just read.
    if (lastLine != kCityMapHeader)
        FindSection(file, kCityMapHeader);
    at.cityMapLine = file.lineNumber();
    const std::string map = SectionPlace(kCityMapHeader, file.fileName());
    for (int row = 0; row < kMapRows; ++row) {
        const std::string line = LineOf(file, map, std::to_string(row) + " of 9 map rows read");
        at.mapLines.push_back(file.lineNumber());
        if (sink.mapRow)
            sink.mapRow(row, line, file.lineNumber());
    }
}

} // namespace street
