#include "streetlist.h"

#include "street/encoding.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A quote inside a text is doubled so that a comma-separated reader can split the record again;
// line breaks stay inside the quotes as they are.
void AppendQuotedField(std::string &line, std::string_view text)
{
    line += '"';
    for (const char c : text) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

} // namespace

std::string FormatStreetList(std::string_view wardCaption,
                             std::span<const street::BuildingRecord> records,
                             street::TextEncoding encoding)
{
    std::string text(wardCaption);
    text += kLineEnd;
    for (const street::BuildingRecord &record : records) {
        AppendQuotedField(text, record.Type);
        text += ',';
        AppendQuotedField(text, record.Location);
        text += ',';
        AppendQuotedField(text, record.Description);
        text += ',';
        AppendQuotedField(text, record.Notes);
        text += kLineEnd;
    }
    return street::EncodeText(text, encoding);
}
