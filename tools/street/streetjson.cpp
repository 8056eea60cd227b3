#include "streetjson.h"

#include "street/encoding.h"

namespace {

void AppendString(std::string &json, std::string_view text)
{
    // Core texts are UTF-8 already; anything else is read as the data file's 8-bit text.
    const std::string utf8 =
        street::IsValidUtf8(text) ? std::string(text) : street::DecodeDataText(text);
    static constexpr char kHex[] = "0123456789abcdef";
    json += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\r') {
            json += "\\r";
        } else if (c == '\t') {
            json += "\\t";
        } else if (byte < 0x20) {
            json += "\\u00";
            json += kHex[byte >> 4];
            json += kHex[byte & 0xF];
        } else {
            json += c;
        }
    }
    json += '"';
}

void AppendField(std::string &json, std::string_view name, std::string_view text)
{
    AppendString(json, name);
    json += ": ";
    AppendString(json, text);
}

std::string MapRow(const street::CellGrid &cells, int row)
{
    std::string letters;
    for (int column = 0; column < street::kMapColumns; ++column) {
        const int code = cells[column][row];
        letters += code >= 0 && code < street::kIconCount ? static_cast<char>('A' + code) : '?';
    }
    return letters;
}

// `items` written one to a line inside brackets, each by `append`.
template <typename Items, typename Append>
void AppendArray(std::string &json, const Items &items, Append append)
{
    json += "[";
    bool first = true;
    for (const auto &item : items) {
        json += first ? "\n    " : ",\n    ";
        append(item);
        first = false;
    }
    json += first ? "]" : "\n  ]";
}

} // namespace

std::string StreetJson(const StreetJsonInput &street)
{
    std::string json = "{\n  ";
    AppendField(json, "ward", street.wardCaption);
    json += ",\n  \"wardIndex\": " + std::to_string(street.wardIndex);
    json += ",\n  \"seed\": " + std::to_string(street.seed);

    json += ",\n  \"buildings\": ";
    int index = 0;
    AppendArray(json, street.buildings, [&](const street::BuildingRecord &building) {
        json += "{\"index\": " + std::to_string(index++) + ", ";
        AppendField(json, "location", building.Location);
        json += ", ";
        AppendField(json, "type", building.Type);
        json += ", ";
        AppendField(json, "description", building.Description);
        json += ", ";
        AppendField(json, "notes", building.Notes);
        json += "}";
    });

    std::vector<std::string> rows;
    for (int row = 0; row < street::kMapRows; ++row)
        rows.push_back(MapRow(street.cells, row));
    json += ",\n  \"map\": ";
    AppendArray(json, rows, [&](const std::string &row) { AppendString(json, row); });

    json += ",\n  \"reports\": ";
    AppendArray(json, street.reports,
                [&](const std::string &report) { AppendString(json, report); });
    json += "\n}\n";
    return json;
}
