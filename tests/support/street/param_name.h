#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace street_test {

// A case's text made a name for INSTANTIATE_TEST_SUITE_P, which takes letters, digits and "_"
// only: "1d6+2" gives "1d6_plus_2", "[CLASS B]" gives "CLASS_B", "" gives "empty". Other bytes
// are spelled out, so that the names of different texts differ.
inline std::string ParamName(std::string_view text)
{
    std::string name;
    const auto spell = [&](std::string_view word) {
        name += '_';
        name += word;
        name += '_';
    };
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            name += c;
            continue;
        }
        switch (c) {
        case ' ':
        case '[':
        case ']':
            name += '_';
            break;
        case '+':
            spell("plus");
            break;
        case '-':
            spell("minus");
            break;
        case '.':
            spell("point");
            break;
        case ',':
            spell("comma");
            break;
        case '\t':
            spell("tab");
            break;
        case '\r':
            spell("cr");
            break;
        case '\n':
            spell("lf");
            break;
        default: {
            constexpr char kHex[] = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(c);
            spell(std::string{'x', kHex[byte >> 4], kHex[byte & 15]});
        }
        }
    }
    // One "_" between words, none at the ends.
    std::string tidy;
    for (const char c : name) {
        if (c != '_' || (!tidy.empty() && tidy.back() != '_'))
            tidy += c;
    }
    while (!tidy.empty() && tidy.back() == '_')
        tidy.pop_back();
    if (tidy.empty())
        return "empty";
    // CTest would take a name of digits alone for a case's index and show the case's bytes instead.
    if (tidy.find_first_not_of("0123456789") == std::string::npos)
        return "number_" + tidy;
    return tidy;
}

// A number made a name as above, in its shortest exact form: 2.5 gives "2_point_5".
inline std::string ParamName(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ParamName(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

} // namespace street_test
