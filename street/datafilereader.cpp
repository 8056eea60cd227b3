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

// What one read asks for: a load reads the ward names and the map near the top of a file.
constexpr std::size_t kBufferSize = 16 * 1024;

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
}

std::string DataFileReader::ReadAll(const std::string &path)
{
    return DataFileReader(path).readRest();
}

FileIdentity DataFileReader::identity() const
{
    struct stat status {};
    if (m_fd < 0 || ::fstat(m_fd, &status) != 0)
        throwReadError();
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec,
            status.st_mtim.tv_nsec};
}

std::string DataFileReader::readRest()
{
    // Read straight into a string of the file's size: through the buffer into a growing string,
    // the bytes took twice the fresh memory. One byte more, so that the read finding the end
    // needs no room of its own.
    std::string bytes =
        m_begin < m_end ? std::string(m_data + m_begin, m_end - m_begin) : std::string();
    m_begin = m_end;
    if (m_fd < 0) {
        bytes += m_inMemory;
        m_inMemory = {};
        m_atEnd = true;
        return bytes;
    }
    struct stat status {};
    std::size_t filled = bytes.size();
    bytes.resize(::fstat(m_fd, &status) == 0 && status.st_size > 0
                     ? static_cast<std::size_t>(status.st_size) + 1
                     : filled + kBufferSize);
    for (;;) {
        if (filled == bytes.size()) // the file grew since, or its size was unknown
            bytes.resize(bytes.size() + kBufferSize);
        const ssize_t count = ::read(m_fd, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throwReadError();
        if (count == 0)
            break;
        if (m_checkUtf8)
            m_utf8.feed(std::string_view(bytes.data() + filled, static_cast<std::size_t>(count)));
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    m_atEnd = true;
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
    if (!m_buffer) {
        m_buffer = std::make_unique_for_overwrite<char[]>(kBufferSize);
        m_data = m_buffer.get();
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

bool DataFileReader::skipPastLine(std::string_view text)
{
    for (;;) {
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
