#include "sections.h"

#include "datafilereader.h"
#include "describe.h"
#include "failure.h"
#include "similarheader.h"

#include <array>

namespace street {

std::string WardHeader(int ward)
{
    return "[Ward" + std::to_string(ward) + "]";
}

std::string ClassHeader(std::string_view code)
{
    const auto first = code.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return "[CLASS ]";
    return "[CLASS " + std::string(code.substr(first, code.find_last_not_of(' ') - first + 1)) +
           "]";
}

bool IsClassHeader(std::string_view line)
{
    return line.starts_with("[CLASS ") && line.ends_with("]");
}

bool IsTableHeader(std::string_view line)
{
    static const std::array<std::string_view, 5> fixed = {
        kFunctionHeader, kConditionHeader, kGoodsHeader, kContentsHeader, kTempleHeader};
    for (const std::string_view header : fixed) {
        if (line == header)
            return true;
    }
    if (line.size() == 7 && line.starts_with("[Ward") && line[5] >= '0' &&
        line[5] < '0' + kWardCount && line[6] == ']')
        return true;
    return IsClassHeader(line);
}

bool IsReadHeader(std::string_view line)
{
    return line == kWardNamesHeader || line == kCityMapHeader || IsTableHeader(line);
}

int ItemsOf(std::string_view header)
{
    return header == kFunctionHeader ? 5 : 3;
}

namespace {

// " (line 193 reads [Conditon]; [Condition] is never found)" when a line of the file is the
// header mistyped, else "".
std::string SimilarHeaderNote(const DataFileReader &file, const std::string &header)
{
    const std::optional<std::string> bytes = file.readWholeAgain(kLargestDataFileHeld);
    const std::optional<SimilarHeader> similar =
        bytes ? FindSimilarHeader(*bytes, header) : std::nullopt;
    return similar ? " (" + NeverFoundText(*similar, header) + ")" : "";
}

} // namespace

void FindSection(DataFileReader &file, const std::string &header)
{
    if (!file.skipPastLine(header))
        throw Failure(FailureKind::EndOfFile,
                      "end of file reached in " + file.fileName() + " after line " +
                          std::to_string(file.lineNumber()) + " without finding " +
                          QuoteForReport(header) + SimilarHeaderNote(file, header));
}

} // namespace street
