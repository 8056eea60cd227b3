#include "headerindex.h"

namespace street::check {

namespace {

// Longer lines are never taken for headers, so a huge line is not kept.
constexpr std::size_t kLongestHeader = 4096;

bool LooksLikeHeader(const std::string &line)
{
    return line.size() >= 2 && line.size() <= kLongestHeader && line.front() == '[' &&
           line.back() == ']';
}

} // namespace

int HeaderIndex::find(const std::string &text, int after) const
{
    for (const HeaderLine &header : headers) {
        if (header.line > after && header.text == text)
            return header.line;
    }
    return 0;
}

const HeaderLine *HeaderIndex::firstBetween(int after, int upTo) const
{
    for (const HeaderLine &header : headers) {
        if (header.line > after && header.line <= upTo)
            return &header;
    }
    return nullptr;
}

HeaderIndex IndexHeaders(const DataText &text)
{
    DataFileReader file = text.reader();
    HeaderIndex index;
    std::string line;
    while (file.readLine(line)) {
        if (LooksLikeHeader(line))
            index.headers.push_back({line, file.lineNumber()});
    }
    index.lineCount = file.lineNumber();
    return index;
}

} // namespace street::check
