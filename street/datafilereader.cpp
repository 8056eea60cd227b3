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
    // Each line is compared with text as its pieces arrive, without copying it: it is text when
    // its bytes are text's, then at most one CR.
    for (;;) {
        std::size_t length = 0; // bytes of the line so far
        bool same = true;       // the line so far is text's beginning, or text and a CR
        const bool read = readLinePieces([&](std::string_view piece) {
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
            return false;
        if (same && (length == text.size() || length == text.size() + 1))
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
