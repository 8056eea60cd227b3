// The table row reader over any file: items, texts and numbers in a mix that the file's first
// byte chooses, read until the file runs out.

#include "scratchfolder.h"
#include "street/datafilereader.h"
#include "street/encoding.h"
#include "street/failure.h"
#include "street/tablerowreader.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// An item is read from one line; one that holds a comma can only have stood in quotes.
void CheckItem(std::string_view item)
{
    Require(item.find('\n') == std::string_view::npos);
    if (item.find(',') != std::string_view::npos)
        Require(item.find('"') == std::string_view::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const fuzz::ScratchFolder folder;
    const std::string path = folder.write("city.dat", data, size);
    const unsigned pattern = size > 0 ? data[0] : 0;
    const auto lines = static_cast<std::size_t>(std::count(data, data + size, '\n')) + 1;
    // Every item takes a comma or a line, so more reads than this mean the reader stands still.
    const std::size_t mostItems = size + lines + 1;

    street::DataFileReader file(path);
    street::TableRowReader reader(file, "[Goods]");
    std::size_t items = 0;
    for (;;) {
        try {
            switch ((pattern >> (items % 4 * 2)) & 3u) {
            case 0:
                CheckItem(reader.readItem());
                break;
            case 1: {
                const std::string text = reader.readText();
                CheckItem(text);
                Require(street::IsValidUtf8(text));
                break;
            }
            default:
                reader.readNumber("the High of row 1");
                break;
            }
        } catch (const street::Failure &failure) {
            if (failure.kind() == street::FailureKind::EndOfFile)
                break;
            Require(failure.kind() == street::FailureKind::InvalidArgument ||
                    failure.kind() == street::FailureKind::Overflow);
        }
        ++items;
        Require(items <= mostItems);
        Require(static_cast<std::size_t>(file.lineNumber()) <= lines);
    }

    // Once the file has run out it stays run out.
    try {
        reader.readItem();
        std::abort();
    } catch (const street::Failure &failure) {
        Require(failure.kind() == street::FailureKind::EndOfFile);
    }
    return 0;
}
