#pragma once

#include "encoding.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace street {

// Hand-written data files are a few hundred KiB at most, a pasted table a few MiB: a larger file is
// never held in memory whole, however often it is read.
constexpr std::size_t kLargestDataFileHeld = 4 * 1024 * 1024;

// What tells one state of a file from another without reading it: the same file (device and
// inode), of the same size, last changed at the same moment to the nanosecond.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long changedSeconds = 0;
    long long changedNanoseconds = 0;
    bool operator==(const FileIdentity &) const = default;
};

// Reads a street data file line by line through a 16 KiB buffer, never more than one buffer past
// the line asked for. A line that lies whole in the buffer is handed out in place; a longer one is
// held in memory only when it is asked for. Lines end with CR LF or LF; the line end is not part
// of the line. The file is closed when the reader goes away, on every way out.
class DataFileReader {
public:
    enum class Utf8Check { Off, On };

    // Opens a regular file for reading without ever blocking; a folder, device or named pipe is
    // refused. Throws Failure(FileCannotBeOpened).
    explicit DataFileReader(const std::string &path, Utf8Check check = Utf8Check::Off);
    // Reads the bytes of the file at `path` held in memory (ReadAll), as that file is read;
    // `bytes` must outlive the reader. For a reader of many sections, which would otherwise open
    // and read the file for each. `linesBefore` lines of the file come before the bytes.
    DataFileReader(std::string_view bytes, const std::string &path, int linesBefore = 0);
    ~DataFileReader();
    DataFileReader(const DataFileReader &) = delete;
    DataFileReader &operator=(const DataFileReader &) = delete;

    // The next line, or false at the end of the file. Throws Failure(Platform) on a read error.
    bool readLine(std::string &line);
    // The same, without copying a line that lies whole in the read buffer: `line` stays valid
    // until the next read, and uses `storage` for a line that does not.
    bool readLine(std::string_view &line, std::string &storage);
    // Reads lines until one equals `text` exactly; false when the file ends first. Long lines are
    // compared as they stream past, never held.
    bool skipPastLine(std::string_view text);
    // Reads whatever is left, so that isValidUtf8() speaks for the whole file.
    void skipToEnd();

    // The identity of the open file. Throws Failure(Platform) when it cannot be asked.
    FileIdentity identity() const;
    // Everything the open file holds from where the reading stands. Throws Failure(Platform).
    std::string readRest();

    // Lines read so far: the number of the line last read, counted from 1.
    int lineNumber() const { return m_lineNumber; }
    // The whole file at `path`, as a reader of it reads it. Throws Failure(FileCannotBeOpened) or
    // Failure(Platform).
    static std::string ReadAll(const std::string &path);

    // "city.dat" for "/home/gm/city.dat", for failure descriptions.
    const std::string &fileName() const { return m_fileName; }
    // The whole file from its first line, for a second look after a failure: the bytes in
    // memory, or the open file read anew. Nothing when it is larger than `largest` bytes (the
    // look must not hold a huge file), cannot be read, or is bytes in memory that start after
    // the first line.
    std::optional<std::string> readWholeAgain(std::size_t largest) const;
    // With Utf8Check::On: every byte read so far is valid UTF-8.
    bool isValidUtf8() const { return m_utf8.isValid(); }

private:
    enum class LineMatch { End, Differs, Equals };

    bool fillBuffer();
    [[noreturn]] void throwReadError() const;
    // Reads the next line, comparing it with `text` as its pieces arrive.
    LineMatch compareNextLine(std::string_view text);
    // Hands the bytes of the current line to `take(piece, endsLine)` piece by piece, endsLine
    // when a line feed follows the piece; false at the end of the file. A piece that ends its
    // line stays valid until the next read, any other only during its call.
    template <typename Take> bool readLinePieces(Take take);

    int m_fd = -1; // -1 when the bytes are in memory
    std::string m_fileName;
    std::optional<std::string_view> m_wholeBytes; // in memory, when they start at the first line
    std::unique_ptr<char[]> m_buffer;
    std::string_view m_inMemory;  // the bytes not yet handed to the buffer, when in memory
    const char *m_data = nullptr; // the buffer: m_buffer's, or the bytes in memory
    std::size_t m_begin = 0;      // unread bytes are m_buffer[m_begin, m_end)
    std::size_t m_end = 0;
    bool m_atEnd = false;
    int m_lineNumber = 0;
    bool m_checkUtf8 = false;
    Utf8Validator m_utf8;
};

// Where a line of `bytes` first stands, as a reader of them reads it: the offset of the line after
// it and its number, counted from 1.
struct LinePlace {
    std::size_t next = 0;
    int number = 0;
};

// Calls take(line, place) for every line of `bytes` in order, as a reader of them reads it: the
// line without its LF or CR LF, and where it stands.
template <typename Take> void ForEachLine(std::string_view bytes, Take take)
{
    int number = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t feed = bytes.find('\n', at);
        const std::size_t next = feed == std::string_view::npos ? bytes.size() : feed + 1;
        std::string_view line = bytes.substr(at, next - at);
        if (line.ends_with('\n'))
            line.remove_suffix(1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        take(line, LinePlace{next, ++number});
        at = next;
    }
}

// The first place of every line of `bytes` that opens with "[", by its text without the line end:
// what searches for headers (FindSection) find, for many searches at the cost of one reading.
std::map<std::string, LinePlace, std::less<>> IndexBracketLines(std::string_view bytes);

} // namespace street
