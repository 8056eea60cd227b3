#include "htmltext.h"

#include "usertextlines.h"

namespace output {

std::string HtmlEscaped(std::string_view text)
{
    std::string html;
    html.reserve(text.size());
    const std::vector<std::string_view> lines = UserTextLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            html += "<br>";
        for (const char c : lines[i]) {
            switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '"':
                html += "&quot;";
                break;
            case '\'':
                html += "&#39;";
                break;
            default:
                html += c;
            }
        }
    }
    return html;
}

} // namespace output
