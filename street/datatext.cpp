#include "datatext.h"

#include "sections.h"

#include <algorithm>
#include <chrono>
#include <list>

namespace street {

DataText::DataText(std::string bytes, std::string path)
    : m_bytes(std::move(bytes)), m_path(std::move(path)), m_headers(IndexBracketLines(m_bytes))
{
}

const std::vector<std::string_view> &DataText::lines() const
{
    const std::lock_guard lock(m_mutex);
    if (!m_lines) {
        m_lines.emplace();
        ForEachLine(m_bytes, [&](std::string_view line, LinePlace) { m_lines->push_back(line); });
    }
    return *m_lines;
}

std::optional<LinePlace> DataText::after(std::string_view header) const
{
    if (header.starts_with('[')) {
        const auto found = m_headers.find(header);
        return found == m_headers.end() ? std::nullopt : std::optional(found->second);
    }
    // Only lines that open with "[" are indexed: any other is looked for from the top.
    std::optional<LinePlace> place;
    ForEachLine(m_bytes, [&](std::string_view line, LinePlace at) {
        if (!place && line == header)
            place = at;
    });
    return place;
}

DataFileReader DataText::reader(LinePlace place) const
{
    return DataFileReader(std::string_view(m_bytes).substr(place.next), m_path, place.number);
}

std::shared_ptr<const DataText> DataText::OfLargeFile(std::string path)
{
    std::shared_ptr<DataText> text(new DataText());
    text->m_path = std::move(path);
    text->m_largeFile = true;
    return text;
}

SectionRead DataText::read(const std::string &header, int items) const
{
    SectionRead section;
    section.header = header;
    const std::optional<LinePlace> place = m_largeFile ? std::nullopt : after(header);
    DataFileReader file = place ? reader(*place) : m_largeFile ? DataFileReader(m_path) : reader();
    if (!place) {
        // Searched for from the top: in a file too large to hold, or for the search's own failure,
        // which names the line most like the header.
        try {
            FindSection(file, header);
        } catch (const Failure &failure) {
            section.failure = failure;
            section.stopLine = file.lineNumber();
            return section;
        }
    }
    section.headerLine = file.lineNumber();
    TableSectionLines lines;
    try {
        TableSection read = ReadTableSection(file, header, items, &lines);
        section.dice = std::move(read.dice);
        section.table = std::move(read.table);
    } catch (const Failure &failure) {
        section.failure = failure;
    }
    section.diceLine = lines.diceLine;
    section.countLine = lines.countLine;
    section.count = lines.count;
    section.rows = std::move(lines.rows);
    section.stopLine = file.lineNumber();
    std::string next;
    if (!section.failure && file.readLine(next))
        section.nextLine = std::move(next);
    return section;
}

const SectionRead &DataText::readOnce(const std::string &header, int items) const
{
    const std::lock_guard lock(m_mutex);
    auto found = m_sections.find(std::pair(header, items));
    if (found == m_sections.end())
        found = m_sections.emplace(std::pair(header, items), read(header, items)).first;
    return found->second;
}

const SectionRead *DataText::find(const std::string &header, int items) const
{
    const SectionRead &section = readOnce(header, items);
    return section.headerLine == 0 ? nullptr : &section;
}

const SectionRead *DataText::find(const std::string &header) const
{
    return find(header, ItemsOf(header));
}

const SectionRead &DataText::section(const std::string &header, int items) const
{
    const SectionRead &section = readOnce(header, items);
    if (section.failure)
        throw *section.failure;
    return section;
}

const DetailLinesRead &DataText::detailLines() const
{
    const std::lock_guard lock(m_mutex);
    if (m_detailLines)
        return *m_detailLines;
    DetailLinesRead &read = m_detailLines.emplace();
    const std::optional<LinePlace> place = m_largeFile ? std::nullopt : after(kDetailsHeader);
    if (!place && !m_largeFile)
        return read;
    try {
        DataFileReader file = place ? reader(*place) : DataFileReader(m_path);
        if (!place && !file.skipPastLine(kDetailsHeader))
            return read;
        read.headerLine = file.lineNumber();
        try {
            read.lines = ReadDetailLines(file, &read.body);
        } catch (const Failure &) {
            read.stopLine = file.lineNumber();
            throw;
        }
        read.stopLine = file.lineNumber();
    } catch (const Failure &failure) {
        read.failure = failure;
    }
    return read;
}

namespace {

// A file changed twice within one tick of the file system's clock keeps its modification time,
// so the identity of a file changed this recently does not tell whether it changed since: its
// bytes are read and compared. Two seconds covers the coarsest clocks of the file systems met.
constexpr auto kUntrustedAge = std::chrono::seconds(2);

// The few files read last. A window draws from one data file, its workbench and checks maybe
// from another.
constexpr std::size_t kFilesKept = 4;

struct KeptText {
    std::string path;
    FileIdentity identity;
    bool trusted = false; // changed long enough before it was read
    std::shared_ptr<const DataText> text;
};

std::mutex g_keptMutex;
std::list<KeptText> g_kept; // the most recently used first

bool ChangedLongBefore(const FileIdentity &identity, std::chrono::system_clock::time_point now)
{
    const auto changed = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(identity.changedSeconds) +
            std::chrono::nanoseconds(identity.changedNanoseconds)));
    return changed + kUntrustedAge < now;
}

std::list<KeptText>::iterator KeptOf(const std::string &path)
{
    return std::find_if(g_kept.begin(), g_kept.end(),
                        [&path](const KeptText &kept) { return kept.path == path; });
}

} // namespace

std::shared_ptr<const DataText> ReadDataText(const std::string &path)
{
    DataFileReader file(path);
    const FileIdentity identity = file.identity();
    {
        const std::lock_guard lock(g_keptMutex);
        if (const auto kept = KeptOf(path);
            kept != g_kept.end() && kept->trusted && kept->identity == identity) {
            g_kept.splice(g_kept.begin(), g_kept, kept);
            return kept->text;
        }
    }
    // Taken before the reading: a change while it reads leaves a later time behind.
    const bool trusted = ChangedLongBefore(identity, std::chrono::system_clock::now());
    const bool large = identity.size > static_cast<long long>(kLargestDataFileHeld);
    std::string bytes = large ? std::string() : file.readRest();
    const std::lock_guard lock(g_keptMutex);
    const auto kept = KeptOf(path);
    std::shared_ptr<const DataText> text;
    if (large)
        text = DataText::OfLargeFile(path);
    else if (kept != g_kept.end() && kept->text->holdsBytes() && kept->text->bytes() == bytes)
        text = kept->text; // the same bytes: the sections read of them still hold
    else
        text = std::make_shared<const DataText>(std::move(bytes), path);
    if (kept != g_kept.end())
        g_kept.erase(kept);
    g_kept.push_front({path, identity, trusted, text});
    if (g_kept.size() > kFilesKept)
        g_kept.pop_back();
    return text;
}

std::shared_ptr<const DataText> ReadWholeDataText(const std::string &path)
{
    std::shared_ptr<const DataText> text = ReadDataText(path);
    if (!text->holdsBytes())
        text = std::make_shared<const DataText>(DataFileReader::ReadAll(path), path);
    return text;
}

} // namespace street
