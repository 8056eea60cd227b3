#include "datafilereader.h"
#include "describe.h"
#include "encoding.h"
#include "failure.h"
#include "numbers.h"
#include "reports.h"
#include "street.h"

#include <optional>

namespace street {

namespace {

constexpr std::size_t kMapRowBytes = kMapColumns;

const std::string kWardNamesHeader = "[WardNames]";
const std::string kCityMapHeader = "[City Map]";

std::string LineOf(DataFileReader &file, const std::string &place, const std::string &progress)
{
    std::string line;
    if (!file.readLine(line))
        throw Failure(FailureKind::EndOfFile, "end of file reached in " + place + " after line " +
                                                  std::to_string(file.lineNumber()) + ", " +
                                                  progress);
    return line;
}

void FindHeader(DataFileReader &file, const std::string &header)
{
    if (!file.skipPastLine(header))
        throw Failure(FailureKind::EndOfFile, "end of file reached in " + file.fileName() +
                                                  " after line " +
                                                  std::to_string(file.lineNumber()) +
                                                  " without finding " + QuoteForReport(header));
}

} // namespace

void Street::ReadStreetData()
{
    readStreetData(false);
}

void Street::LoadStreetData()
{
    readStreetData(true);
}

void Street::readStreetData(bool generate)
{
    std::optional<DataFileReader> file;
    try {
        m_host.controls.setFileCaption(m_state.DataFilePath);
        file.emplace(m_state.DataFilePath, DataFileReader::Utf8Check::On);

        FindHeader(*file, kWardNamesHeader);
        const std::string names = QuoteForReport(kWardNamesHeader) + " of " + file->fileName();
        LineOf(*file, names, "before its first line");
        std::string lastLine = LineOf(*file, names, "before its count line");
        const double count = ParseNumber(lastLine);
        std::int16_t lastWard = 0;
        try {
            lastWard = RoundToInt16(count - 1);
        } catch (const Failure &) {
            throw Failure(FailureKind::Overflow,
                          "overflow of the name count " + FormatNumber(count) + " on line " +
                              std::to_string(file->lineNumber()) + " of " + names);
        }
        for (int ward = 0; ward <= lastWard; ++ward) {
            lastLine = LineOf(*file, names,
                              std::to_string(ward) + " of " + std::to_string(lastWard + 1) +
                                  " names read");
            if (ward >= kWardCount)
                throw Failure(FailureKind::NoSuchControl,
                              "no such control: a seventh ward name on line " +
                                  std::to_string(file->lineNumber()) + " of " + names +
                                  " (there are six ward options)");
            m_host.controls.setWardCaption(ward, DecodeDataText(lastLine) + " Ward");
        }

        // "[City Map]" is searched for from where the names end, starting with the line just read.
        if (lastLine != kCityMapHeader)
            FindHeader(*file, kCityMapHeader);
        const std::string map = QuoteForReport(kCityMapHeader) + " of " + file->fileName();
        for (int row = 0; row < kMapRows; ++row) {
            std::string line = LineOf(*file, map, std::to_string(row) + " of 9 map rows read");
            line.resize(kMapRowBytes, ' ');
            m_state.MapRows[static_cast<std::size_t>(row)] = std::move(line);
        }

        file->skipToEnd();
        m_state.DataEncoding = file->isValidUtf8() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
        m_state.CurrentWard = 0;
        m_host.controls.showSelectedWard(0);
        // The generation runs while the file is still open, as the load ends after it.
        if (generate)
            chooseWard(0);
        file.reset();
    } catch (const Failure &failure) {
        file.reset();
        m_host.reports.showErrorReport(ErrorReport(failure.description()));
    }
}

} // namespace street
