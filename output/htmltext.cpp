#include "htmltext.h"

namespace output {

std::string HtmlEscaped(std::string_view text)
{
    std::string html;
    html.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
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
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            html += "<br>";
            break;
        case '\n':
            html += "<br>";
            break;
        default:
            html += text[i];
        }
    }
    return html;
}

} // namespace output
