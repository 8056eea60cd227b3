#include "streetlistreader.h"

#include "blanks.h"
#include "describe.h"
#include "detailtext.h"
#include "encoding.h"
#include "failure.h"
#include "locationcell.h"
#include "regularfile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace street {

namespace {

// Thirty records take a few KiB; anything much larger is not a street list, and is refused
// before it is read whole.
constexpr std::size_t kLargestList = 1024 * 1024;
constexpr std::size_t kPlainFields = 4;    // Type, Location, Description, Notes
constexpr std::size_t kDetailedFields = 5; // and the details

class FileCloser {
public:
    explicit FileCloser(int fd) : m_fd(fd) {}
    ~FileCloser() { ::close(m_fd); }
    FileCloser(const FileCloser &) = delete;
    FileCloser &operator=(const FileCloser &) = delete;

private:
    int m_fd;
};

Failure CannotOpen(const std::string &path, const std::string &reason)
{
    return Failure(FailureKind::FileCannotBeOpened,
                   "file cannot be opened: \"" + path + "\" (" + reason + ")");
}

Failure TooLarge(const std::string &path)
{
    return CannotOpen(path, "it holds more than 1 MiB, far more than a street list");
}

std::string ReadListBytes(const std::string &path)
{
    if (path.empty())
        throw CannotOpen(path, "no file named");
    const OpenedFile opened = OpenRegularFile(path);
    if (opened.fd < 0)
        throw CannotOpen(path, opened.problem);
    const FileCloser closer(opened.fd);
    struct stat status {};
    if (::fstat(opened.fd, &status) != 0)
        throw CannotOpen(path, std::strerror(errno));
    if (status.st_size > static_cast<off_t>(kLargestList))
        throw TooLarge(path);

    std::string bytes;
    std::array<char, 16 * 1024> block{};
    for (;;) {
        const ssize_t count = ::read(opened.fd, block.data(), block.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw Failure(FailureKind::Platform,
                          "read error in " + FileNameOf(path) + " (" + std::strerror(errno) + ")");
        if (count == 0)
            return bytes;
        bytes.append(block.data(), static_cast<std::size_t>(count));
        // The file may have grown since it was measured.
        if (bytes.size() > kLargestList)
            throw TooLarge(path);
    }
}

// A place in the list's text. The text holds no NUL byte, so NUL stands for "past the end".
struct Cursor {
    std::string_view text;
    std::size_t at = 0;
    int line = 1;

    bool atEnd() const { return at >= text.size(); }
    char peek(std::size_t ahead = 0) const
    {
        return at + ahead < text.size() ? text[at + ahead] : '\0';
    }
    bool atLineEnd() const { return peek() == '\n' || (peek() == '\r' && peek(1) == '\n'); }
    void skipLineEnd()
    {
        at += peek() == '\r' ? 2 : 1;
        ++line;
    }
};

enum class Quoting {
    Doubled,   // as Save writes: every quote inside a field doubled
    Undoubled, // as older lists were written: a quote inside a field may stand alone
};

// Whether the quote ending a run of `run` quotes at the cursor is followed by what follows a
// field's closing quote: a comma and the next field's opening quote, or for the last field the
// line end or the end of the file.
bool EndsField(const Cursor &cursor, std::size_t run, bool last)
{
    Cursor after = cursor;
    after.at += run;
    if (last)
        return after.atEnd() || after.atLineEnd();
    return after.peek() == ',' && after.peek(1) == '"';
}

// The quotes a run of quotes inside a field stands for: "" is one quote, a quote left alone is
// one too.
std::string QuotesOfRun(std::size_t run)
{
    return std::string(run / 2 + run % 2, '"');
}

// The length of a line break inside a field at the cursor, 0 where there is none: LF, or CR LF
// with any CRs just before it. Such CRs are left over from a line end converted twice; kept,
// they would come back as a further line break when the text is saved.
std::size_t LineBreakLength(const Cursor &cursor)
{
    std::size_t returns = 0;
    while (cursor.peek(returns) == '\r')
        ++returns;
    return cursor.peek(returns) == '\n' ? returns + 1 : 0;
}

// One quoted field from its opening quote; afterwards the cursor is past its closing quote.
std::optional<std::string> ReadField(Cursor &cursor, bool last, Quoting quoting)
{
    if (cursor.peek() != '"')
        return std::nullopt;
    ++cursor.at;
    std::string field;
    while (!cursor.atEnd()) {
        if (cursor.peek() == '"') {
            std::size_t run = 1;
            while (cursor.peek(run) == '"')
                ++run;
            const bool ends = EndsField(cursor, run, last);
            cursor.at += run;
            if (quoting == Quoting::Doubled) {
                field.append(run / 2, '"');
                if (run % 2 == 0)
                    continue;
                if (ends)
                    return field;
                return std::nullopt;
            }
            if (ends) {
                field += QuotesOfRun(run - 1);
                return field;
            }
            // A quote where another field would end (a line end inside the first three, a
            // further field after the last) says the record is broken: it is not read as text.
            if (EndsField(cursor, 0, !last))
                return std::nullopt;
            field += QuotesOfRun(run);
        } else if (const std::size_t lineBreak = LineBreakLength(cursor)) {
            field += '\n';
            cursor.at += lineBreak;
            ++cursor.line;
        } else {
            field += cursor.peek();
            ++cursor.at;
        }
    }
    return std::nullopt;
}

// One record of `fieldCount` fields from the start of its line; afterwards the cursor is past its
// line end.
std::optional<BuildingRecord> ReadRecord(Cursor &cursor, Quoting quoting, std::size_t fieldCount)
{
    std::array<std::string, kDetailedFields> fields;
    for (std::size_t index = 0; index < fieldCount; ++index) {
        const bool last = index + 1 == fieldCount;
        std::optional<std::string> field = ReadField(cursor, last, quoting);
        if (!field)
            return std::nullopt;
        fields[index] = std::move(*field);
        if (!last)
            ++cursor.at; // the comma
    }
    if (!cursor.atEnd())
        cursor.skipLineEnd();
    return BuildingRecord{std::move(fields[1]), std::move(fields[0]), std::move(fields[2]),
                          std::move(fields[3]), DetailsOfLines(fields[4])};
}

// A record as Save writes it, with or without details, else with quotes left alone where that
// reads unambiguously. Lists of that older kind never had details, so they are read with four
// fields only, as before.
std::optional<BuildingRecord> ReadRecordEitherWay(Cursor &cursor)
{
    constexpr std::pair<Quoting, std::size_t> kReadings[] = {
        {Quoting::Doubled, kDetailedFields},
        {Quoting::Doubled, kPlainFields},
        {Quoting::Undoubled, kPlainFields},
    };
    for (const auto &[quoting, fieldCount] : kReadings) {
        Cursor attempt = cursor;
        if (std::optional<BuildingRecord> record = ReadRecord(attempt, quoting, fieldCount)) {
            cursor = attempt;
            return record;
        }
    }
    return std::nullopt;
}

bool IsControlByte(char c)
{
    return static_cast<unsigned char>(c) < 0x20 && c != '\t';
}

std::string ByteName(char c)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

class ListParser {
public:
    ListParser(std::string_view text, std::string fileName)
        : m_cursor{text}, m_fileName(std::move(fileName))
    {
    }

    StreetList parse()
    {
        StreetList list;
        list.wardCaption = readCaption();
        std::map<std::string, int> placedOnLine;
        while (!m_cursor.atEnd()) {
            const int line = m_cursor.line;
            if (list.records.size() == static_cast<std::size_t>(kMostBuildings))
                throw Failure(FailureKind::SubscriptOutOfRange,
                              "subscript out of range: " + where(line) + " starts building " +
                                  std::to_string(kMostBuildings + 1) +
                                  ", and a street has at most " + std::to_string(kMostBuildings));
            std::optional<BuildingRecord> record = ReadRecordEitherWay(m_cursor);
            if (!record)
                throw notARecord(line);
            checkLocation(record->Location, line, placedOnLine);
            list.records.push_back(std::move(*record));
        }
        return list;
    }

private:
    std::string where(int line) const
    {
        return "line " + std::to_string(line) + " of " + m_fileName;
    }

    std::string currentLine() const
    {
        const std::string_view rest = m_cursor.text.substr(m_cursor.at);
        return std::string(rest.substr(0, rest.find('\n')));
    }

    Failure rubbish(int line, char byte) const
    {
        return Failure(FailureKind::InvalidArgument,
                       "invalid argument: " + where(line) + " holds the control byte " +
                           ByteName(byte) + ", so " + m_fileName + " is no street list");
    }

    Failure notARecord(int line) const
    {
        std::string text = currentLine();
        if (text.ends_with('\r'))
            text.pop_back();
        for (const char c : text) {
            if (IsControlByte(c))
                return rubbish(line, c);
        }
        return Failure(
            FailureKind::InvalidArgument,
            "invalid argument: " + where(line) +
                " is no building record of four or five quoted fields: " + QuoteForReport(text));
    }

    std::string readCaption()
    {
        std::string caption = currentLine();
        if (caption.ends_with('\r'))
            caption.pop_back();
        for (const char c : caption) {
            if (IsControlByte(c))
                throw rubbish(1, c);
        }
        if (TrimBlanks(caption).empty())
            throw Failure(FailureKind::InvalidArgument,
                          "invalid argument: " + where(1) + " holds no ward caption");
        Cursor alone{caption};
        if (ReadRecordEitherWay(alone) && alone.atEnd())
            throw Failure(FailureKind::InvalidArgument,
                          "invalid argument: " + where(1) +
                              " is a building record, not the ward caption that starts a list");
        m_cursor.at += currentLine().size();
        if (!m_cursor.atEnd())
            m_cursor.skipLineEnd();
        return caption;
    }

    void checkLocation(const std::string &location, int line,
                       std::map<std::string, int> &placedOnLine) const
    {
        if (location.empty() || location == "  ")
            return;
        if (!CellOfLocation(location))
            throw Failure(FailureKind::InvalidArgument,
                          "invalid argument: the location " + QuoteForReport(location) + " on " +
                              where(line) +
                              " is no map cell from \"AA\" to \"RI\", nor \"  \" nor \"\"");
        const auto [placed, isFirst] = placedOnLine.emplace(location, line);
        if (!isFirst)
            throw Failure(FailureKind::InvalidArgument,
                          "invalid argument: " + where(line) + " puts a second building on " +
                              QuoteForReport(location) + ", after line " +
                              std::to_string(placed->second));
    }

    Cursor m_cursor;
    std::string m_fileName;
};

StreetList ParseStreetList(std::string_view bytes, const std::string &fileName)
{
    if (bytes.empty())
        throw Failure(FailureKind::EndOfFile,
                      "end of file reached in " + fileName + " before line 1, the ward caption");
    if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
        const auto line = 1 + std::count(bytes.begin(), bytes.begin() + nul, '\n');
        throw Failure(FailureKind::InvalidArgument,
                      "invalid argument: line " + std::to_string(line) + " of " + fileName +
                          " holds a NUL byte, so " + fileName + " is no street list");
    }
    const bool utf8 = IsValidUtf8(bytes);
    const std::string text = utf8 ? std::string(bytes) : Windows1252ToUtf8(bytes);
    StreetList list = ListParser(text, fileName).parse();
    list.encoding = utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    return list;
}

} // namespace

StreetList ReadStreetList(const std::string &path)
{
    return ParseStreetList(ReadListBytes(path), FileNameOf(path));
}

} // namespace street
