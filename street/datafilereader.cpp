#include "datafilereader.h"

#include "describe.h"
#include "failure.h"
#include "regularfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace street {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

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
    m_buffer = std::make_unique_for_overwrite<char[]>(kBufferSize);
}

DataFileReader::~DataFileReader()
{
    ::close(m_fd);
}

bool DataFileReader::fillBuffer()
{
    if (m_atEnd)
        return false;
    ssize_t count = 0;
    do {
        count = ::read(m_fd, m_buffer.get(), kBufferSize);
    } while (count < 0 && errno == EINTR);
    if (count < 0)
        throw Failure(FailureKind::Platform, "read error in " + m_fileName + " after line " +
                                                 std::to_string(m_lineNumber) + " (" +
                                                 std::strerror(errno) + ")");
    m_begin = 0;
    m_end = static_cast<std::size_t>(count);
    if (count == 0) {
        m_atEnd = true;
        return false;
    }
    if (m_checkUtf8)
        m_utf8.feed(std::string_view(m_buffer.get(), m_end));
    return true;
}

template <typename Take> bool DataFileReader::readLinePieces(Take take)
{
    if (m_begin == m_end && !fillBuffer())
        return false;
    for (;;) {
        const char *start = m_buffer.get() + m_begin;
        const auto *lineFeed = static_cast<const char *>(std::memchr(start, '\n', m_end - m_begin));
        if (lineFeed != nullptr) {
            take(std::string_view(start, static_cast<std::size_t>(lineFeed - start)));
            m_begin = static_cast<std::size_t>(lineFeed - m_buffer.get()) + 1;
            break;
        }
        take(std::string_view(start, m_end - m_begin));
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
    if (!readLinePieces([&](std::string_view piece) { line.append(piece); }))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool DataFileReader::skipPastLine(std::string_view text)
{
    // Holds at most text plus a CR and one byte more: enough to tell whether the line equals text.
    const std::size_t keep = text.size() + 2;
    std::string head;
    for (;;) {
        head.clear();
        const bool read = readLinePieces([&](std::string_view piece) {
            if (head.size() < keep)
                head.append(piece.substr(0, keep - head.size()));
        });
        if (!read)
            return false;
        if (!head.empty() && head.back() == '\r')
            head.pop_back();
        if (head == text)
            return true;
    }
}

void DataFileReader::skipToEnd()
{
    m_begin = m_end;
    while (fillBuffer())
        m_begin = m_end;
}

} // namespace street
