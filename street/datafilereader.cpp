#include "datafilereader.h"

#include "describe.h"
#include "failure.h"
#include "regularfile.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace street {

namespace {

// What one read asks for. A draw looks for one section, and the sections a street's buildings are
// drawn from stand near the top of a data file, before its details, so copying the whole of a
// bigger file for every draw would be wasted; and every page of a buffer is memory the process
// touches fresh, which costs more than a few more reads of a long file.
constexpr std::size_t kBufferSize = 16 * 1024;

// The buffer of the last reader done, for the next one: every draw reads the file anew, and
// asking the allocator for a fresh block each time costs more than reading a small file.
thread_local std::unique_ptr<char[]> t_spareBuffer;

[[noreturn]] void RefuseOpen(const std::string &path, const std::string &reason)
{
    throw Failure(FailureKind::FileCannotBeOpened,
                  "file cannot be opened: \"" + path + "\" " + reason);
}

} // namespace

DataFileReader::DataFileReader(const std::string &path, Utf8Check check)
    : m_fileName(FileNameOf(path)), m_checkUtf8(check == Utf8Check::On)
{
    if (path.empty())
        RefuseOpen(path, "(no file named)");
    const OpenedFile opened = OpenRegularFile(path);
    if (opened.fd < 0)
        RefuseOpen(path, "(" + opened.problem + ")");
    m_fd = opened.fd;
    m_buffer = t_spareBuffer ? std::move(t_spareBuffer)
                             : std::make_unique_for_overwrite<char[]>(kBufferSize);
    m_data = m_buffer.get();
}

DataFileReader::DataFileReader(std::string_view bytes, const std::string &path, int linesBefore)
    : m_fileName(FileNameOf(path)), m_inMemory(bytes), m_lineNumber(linesBefore)
{
    if (linesBefore == 0)
        m_wholeBytes = bytes;
}

DataFileReader::~DataFileReader()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_buffer && !t_spareBuffer)
        t_spareBuffer = std::move(m_buffer);
}

std::string DataFileReader::ReadAll(const std::string &path)
{
    DataFileReader file(path);
    // Read straight into a string of the file's size: through the buffer into a growing string,
    // the bytes took twice the fresh memory, and fresh memory costs more than the reading. One
    // byte more, so that the read finding the end needs no room of its own.
    struct stat status {};
    std::string bytes(::fstat(file.m_fd, &status) == 0 && status.st_size > 0
                          ? static_cast<std::size_t>(status.st_size) + 1
                          : kBufferSize,
                      '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) // the file grew since, or its size was unknown
            bytes.resize(bytes.size() + kBufferSize);
        const ssize_t count = ::read(file.m_fd, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            file.throwReadError();
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

std::optional<std::string> DataFileReader::readWholeAgain(std::size_t largest) const
{
    if (m_fd < 0) {
        if (m_wholeBytes && m_wholeBytes->size() <= largest)
            return std::string(*m_wholeBytes);
        return std::nullopt;
    }
    // From the open file, whose offset the reading leaves alone; its size first, so that a huge
    // file is never read into memory.
    struct stat status {};
    if (::fstat(m_fd, &status) != 0 || status.st_size < 0 ||
        static_cast<std::uintmax_t>(status.st_size) > largest)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 16 * 1024> piece;
    for (;;) {
        const ssize_t count =
            ::pread(m_fd, piece.data(), piece.size(), static_cast<off_t>(bytes.size()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 || bytes.size() + static_cast<std::size_t>(count) > largest)
            return std::nullopt;
        if (count == 0)
            return bytes;
        bytes.append(piece.data(), static_cast<std::size_t>(count));
    }
}

void DataFileReader::throwReadError() const
{
    throw Failure(FailureKind::Platform, "read error in " + m_fileName + " after line " +
                                             std::to_string(m_lineNumber) + " (" +
                                             std::strerror(errno) + ")");
}

bool DataFileReader::fillBuffer()
{
    if (m_atEnd)
        return false;
    if (m_fd < 0) {
        // In memory: the bytes are the buffer, handed over whole.
        if (m_inMemory.empty()) {
            m_atEnd = true;
            return false;
        }
        m_data = m_inMemory.data();
        m_begin = 0;
        m_end = m_inMemory.size();
        m_inMemory = {};
        if (m_checkUtf8)
            m_utf8.feed(std::string_view(m_data, m_end));
        return true;
    }
    ssize_t count = 0;
    do {
        count = ::read(m_fd, m_buffer.get(), kBufferSize);
    } while (count < 0 && errno == EINTR);
    if (count < 0)
        throwReadError();
    m_begin = 0;
    m_end = static_cast<std::size_t>(count);
    if (count == 0) {
        m_atEnd = true;
        return false;
    }
    if (m_checkUtf8)
        m_utf8.feed(std::string_view(m_data, m_end));
    return true;
}

template <typename Take> bool DataFileReader::readLinePieces(Take take)
{
    if (m_begin == m_end && !fillBuffer())
        return false;
    for (;;) {
        const char *start = m_data + m_begin;
        const auto *lineFeed = static_cast<const char *>(std::memchr(start, '\n', m_end - m_begin));
        if (lineFeed != nullptr) {
            take(std::string_view(start, static_cast<std::size_t>(lineFeed - start)), true);
            m_begin = static_cast<std::size_t>(lineFeed - m_data) + 1;
            break;
        }
        // Taken before the buffer is filled again.
        take(std::string_view(start, m_end - m_begin), false);
        m_begin = m_end;
        if (!fillBuffer())
            break; // the last line has no line end
    }
    ++m_lineNumber;
    return true;
}

bool DataFileReader::readLine(std::string &line)
{
    line.clear();
    if (!readLinePieces([&](std::string_view piece, bool) { line.append(piece); }))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool DataFileReader::readLine(std::string_view &line, std::string &storage)
{
    bool whole = true; // the line is one piece, in the buffer
    const bool read = readLinePieces([&](std::string_view piece, bool endsLine) {
        if (whole && endsLine) {
            line = piece;
            return;
        }
        if (whole)
            storage.clear();
        whole = false;
        storage.append(piece);
    });
    if (!read)
        return false;
    if (!whole)
        line = storage;
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return true;
}

namespace {

// Where a line equal to `text` starts in `lines`, whole lines that end with a line feed; npos
// when none does. `text` holds no line feed. Only the places of text's first byte are looked at:
// a header's "[" stands on few lines.
std::size_t FindLine(std::string_view lines, std::string_view text)
{
    for (std::size_t at = lines.find(text.front()); at != std::string_view::npos;
         at = lines.find(text.front(), at + 1)) {
        const std::string_view rest = lines.substr(at);
        if ((at == 0 || lines[at - 1] == '\n') && rest.starts_with(text) &&
            (rest.substr(text.size()).starts_with('\n') ||
             rest.substr(text.size()).starts_with("\r\n")))
            return at;
    }
    return std::string_view::npos;
}

int CountLineFeeds(std::string_view bytes)
{
    // In blocks of a fixed size, which the compiler turns into vector compares: a draw counts the
    // lines above its section, some hundred short lines, and a search for each cost twice as much.
    constexpr std::size_t kBlock = 64;
    const char *const data = bytes.data();
    std::size_t at = 0;
    int count = 0;
    for (; at + kBlock <= bytes.size(); at += kBlock) {
        unsigned char inBlock = 0;
        for (std::size_t i = 0; i < kBlock; ++i)
            inBlock += data[at + i] == '\n';
        count += inBlock;
    }
    for (; at < bytes.size(); ++at)
        count += data[at] == '\n';
    return count;
}

} // namespace

bool DataFileReader::skipPastLine(std::string_view text)
{
    // The whole lines in the buffer are searched at once; a line that runs past the buffer's end
    // is compared as its pieces arrive, never held.
    const bool searchable = !text.empty() && text.find('\n') == std::string_view::npos;
    for (;;) {
        if (m_begin == m_end && !fillBuffer())
            return false;
        const char *begin = m_data + m_begin;
        const auto *lastFeed = static_cast<const char *>(memrchr(begin, '\n', m_end - m_begin));
        if (searchable && lastFeed != nullptr) {
            const std::string_view lines(begin, static_cast<std::size_t>(lastFeed - begin) + 1);
            const std::size_t at = FindLine(lines, text);
            const std::size_t skipped =
                at == std::string_view::npos ? lines.size() : lines.find('\n', at) + 1;
            m_lineNumber += CountLineFeeds(lines.substr(0, skipped));
            m_begin += skipped;
            if (at != std::string_view::npos)
                return true;
            continue;
        }
        const LineMatch match = compareNextLine(text);
        if (match != LineMatch::Differs)
            return match == LineMatch::Equals;
    }
}

DataFileReader::LineMatch DataFileReader::compareNextLine(std::string_view text)
{
    // The line is text when its bytes are text's, then at most one CR.
    std::size_t length = 0; // bytes of the line so far
    bool same = true;       // the line so far is text's beginning, or text and a CR
    const bool read = readLinePieces([&](std::string_view piece, bool) {
        if (same) {
            const std::size_t inText = length < text.size() ? text.size() - length : 0;
            const std::string_view head = piece.substr(0, inText);
            const std::string_view tail = piece.substr(head.size());
            same = head == text.substr(length, head.size()) &&
                   (tail.empty() || (length + head.size() == text.size() && tail == "\r"));
        }
        length += piece.size();
    });
    if (!read)
        return LineMatch::End;
    return same && (length == text.size() || length == text.size() + 1) ? LineMatch::Equals
                                                                        : LineMatch::Differs;
}

void DataFileReader::skipToEnd()
{
    m_begin = m_end;
    while (fillBuffer())
        m_begin = m_end;
}

std::map<std::string, LinePlace, std::less<>> IndexBracketLines(std::string_view bytes)
{
    std::map<std::string, LinePlace, std::less<>> places;
    ForEachLine(bytes, [&](std::string_view line, LinePlace place) {
        if (line.starts_with('[') && !places.contains(line))
            places.emplace(line, place);
    });
    return places;
}

} // namespace street
