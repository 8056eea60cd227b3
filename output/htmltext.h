#pragma once

#include <string>
#include <string_view>

namespace output {

// UTF-8 text as HTML text: & < > " ' as character references and each line end (LF, CR LF or
// CR) as <br>, so a text shows as it reads and no text can open a tag or an attribute.
std::string HtmlEscaped(std::string_view text);

} // namespace output
