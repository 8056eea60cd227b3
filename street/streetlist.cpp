#include "streetlist.h"

#include "detailtext.h"
#include "encoding.h"

namespace street {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A quote inside a text is doubled so that a comma-separated reader can split the record again;
// a line break inside the quotes is written as the file's own CR LF, whether the text holds
// LF (as typed notes do) or CR LF already.
void AppendQuotedField(std::string &line, std::string_view text)
{
    line += '"';
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"')
            line += '"';
        else if (c == '\n' && (at == 0 || text[at - 1] != '\r'))
            line += '\r';
        line += c;
    }
    line += '"';
}

} // namespace

std::string FormatStreetList(std::string_view wardCaption, std::span<const BuildingRecord> records,
                             TextEncoding encoding)
{
    std::string text(wardCaption);
    text += kLineEnd;
    const bool withDetails = AnyDetails(records);
    for (const BuildingRecord &record : records) {
        AppendQuotedField(text, record.Type);
        text += ',';
        AppendQuotedField(text, record.Location);
        text += ',';
        AppendQuotedField(text, record.Description);
        text += ',';
        AppendQuotedField(text, record.Notes);
        if (withDetails) {
            text += ',';
            AppendQuotedField(text, JoinedDetailLines(record.Details));
        }
        text += kLineEnd;
    }
    return EncodeText(text, encoding);
}

} // namespace street
