// The profile store on any profile file: one write of any section, key and value, with every key
// the file held read before and after. A storable value reads back as written, every other key
// keeps its value, a refused or needless write leaves the file's bytes alone, and no temporary
// file is left behind.

#include "platform/inidocument.h"
#include "platform/profilestore.h"
#include "scratchfolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace {

using Name = std::pair<std::string, std::string>; // section, key

// Stands for a key that is not there; no profile can hold a NUL byte.
const std::string kAbsent{"\0absent", 7};

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\v\f");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\v\f") - first + 1);
}

// The profile's own rule for names: blanks around them and ASCII letter case do not count.
bool SameName(std::string_view a, std::string_view b)
{
    a = Trimmed(a);
    b = Trimmed(b);
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// Every section and key name that some line of the text could stand for, plus the ones written.
std::set<Name> NamesIn(std::string_view text, const Name &written)
{
    std::set<std::string> sections{written.first, ""};
    std::set<std::string> keys{written.second};
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::string_view trimmed = Trimmed(line);
        if (trimmed.starts_with('['))
            sections.emplace(trimmed.substr(1, trimmed.rfind(']') - 1));
        else if (const std::size_t equals = line.find('='); equals != std::string_view::npos)
            keys.emplace(line.substr(0, equals));
    }
    std::set<Name> names;
    for (const std::string &section : sections) {
        for (const std::string &key : keys)
            names.emplace(section, key);
    }
    return names;
}

std::optional<std::string> FileBytes(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const fuzz::ScratchFolder folder;
    FuzzedDataProvider input(data, size);
    const Name written{input.ConsumeRandomLengthString(64), input.ConsumeRandomLengthString(64)};
    const std::string value = input.ConsumeRandomLengthString(128);
    const bool fileExists = input.ConsumeBool();
    const std::string before = input.ConsumeRemainingBytesAsString();

    folder.clear();
    const std::filesystem::path file = folder.path() / "win.ini";
    if (fileExists)
        std::ofstream(file, std::ios::binary) << before;
    const std::optional<std::string> bytesBefore = FileBytes(file);

    platform::ProfileStore store(file);
    std::map<Name, std::string> valuesBefore;
    for (const Name &name : NamesIn(before, written))
        valuesBefore[name] = store.readString(name.first, name.second, kAbsent);

    const bool stored = store.writeString(written.first, written.second, value);

    const bool storable = platform::IniDocument::canStore(written.first, written.second, value);
    const bool readable = !fileExists || before.find('\0') == std::string::npos;
    Require(stored == (storable && readable));
    const std::optional<std::string> bytesAfter = FileBytes(file);
    if (!stored || valuesBefore[written] == value)
        Require(bytesAfter == bytesBefore);
    if (stored)
        Require(store.readString(written.first, written.second, kAbsent) == value);

    for (const auto &[name, valueBefore] : valuesBefore) {
        const bool isWritten =
            stored && SameName(name.first, written.first) && SameName(name.second, written.second);
        if (!isWritten)
            Require(store.readString(name.first, name.second, kAbsent) == valueBefore);
    }

    for (const auto &entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string leftOver = entry.path().filename().string();
        Require(leftOver == "win.ini" || leftOver == "win.ini.lock");
    }
    return 0;
}
