#pragma once

#include "datafilereader.h"
#include "detaillines.h"
#include "failure.h"
#include "table.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace street {

// A table section as a draw reads it from its header on, with the line of every part, and the
// failure that stops the draw when one does.
struct SectionRead {
    std::string header;
    int headerLine = 0; // 0 when no line of the file is the header
    std::string dice;   // empty after a failure
    int diceLine = 0;
    int countLine = 0;
    double count = 0;
    RandomTable table;               // as ReadTableSection gives it; empty after a failure
    std::vector<TableRowLines> rows; // one for each row read from the file, in order
    std::optional<Failure> failure;
    int stopLine = 0; // the line the reading stopped on, at a failure or after the rows
    std::optional<std::string> nextLine; // the line after the rows, when the read succeeded
};

// The "[Details]" lines as a draw reads them, or the failure that stops the reading.
struct DetailLinesRead {
    int headerLine = 0; // 0 when the file has no "[Details]": then there are no lines
    DetailsBodyLines body;
    std::vector<DetailLine> lines;
    std::optional<Failure> failure;
    int stopLine = 0; // the line the reading stopped on
};

// A data file's text, read the way a draw reads the file: each section is found where it starts
// and read once, on its first ask, however many draws, checks and odds ask for it. Its bytes are
// held in memory, but for a file too large to hold (kLargestDataFileHeld), whose sections are
// read from the file, each from the top, as they are asked for. Safe to share between threads.
class DataText {
public:
    // `path` names the file in descriptions.
    DataText(std::string bytes, std::string path);
    // The file at `path`, too large to hold: its sections are read from it.
    static std::shared_ptr<const DataText> OfLargeFile(std::string path);
    DataText(const DataText &) = delete;
    DataText &operator=(const DataText &) = delete;

    const std::string &path() const { return m_path; }
    // Whether the bytes are held; only then are bytes(), headers(), lines() and reader() of use.
    bool holdsBytes() const { return !m_largeFile; }
    std::string_view bytes() const { return m_bytes; }
    // The first place of every line that opens with "[" (IndexBracketLines).
    const std::map<std::string, LinePlace, std::less<>> &headers() const { return m_headers; }
    // Its lines as its reader reads them, lines()[0] being line 1.
    const std::vector<std::string_view> &lines() const;

    // Where the line after the first line that equals `header` starts, as a search for the
    // section from the top finds it; nothing when no line does.
    std::optional<LinePlace> after(std::string_view header) const;
    // A reader of the bytes from `place` on; from the first line by default.
    DataFileReader reader(LinePlace place = {}) const;

    // The section of `header` with rows of `items` items, read on the first ask; nullptr when no
    // line is the header. Valid as long as the text.
    const SectionRead *find(const std::string &header, int items) const;
    // The same with the items ItemsOf gives.
    const SectionRead *find(const std::string &header) const;
    // The section a draw reads: throws the failure that stops the reading, or the search's
    // failure when no line is the header.
    const SectionRead &section(const std::string &header, int items) const;
    // The "[Details]" lines, read on the first ask.
    const DetailLinesRead &detailLines() const;

private:
    DataText() = default;
    SectionRead read(const std::string &header, int items) const;
    // The section kept of `header`, read now when it has not been.
    const SectionRead &readOnce(const std::string &header, int items) const;

    std::string m_bytes;
    std::string m_path;
    bool m_largeFile = false;
    std::map<std::string, LinePlace, std::less<>> m_headers; // IndexBracketLines(m_bytes)
    mutable std::mutex m_mutex;                              // guards what is read on an ask
    mutable std::optional<std::vector<std::string_view>> m_lines;
    mutable std::map<std::pair<std::string, int>, SectionRead, std::less<>> m_sections;
    mutable std::optional<DetailLinesRead> m_detailLines;
};

// The data file at `path` as a draw reads it: opened and checked as every draw opens it (a
// missing file or a folder in its place fails as the draw would), then the text read before, as
// long as the file is the same file, of the same size and modification time to the nanosecond;
// else read anew. Throws Failure(FileCannotBeOpened) or Failure(Platform).
std::shared_ptr<const DataText> ReadDataText(const std::string &path);
// The same with its bytes held whatever the file's size: for a check of every line.
std::shared_ptr<const DataText> ReadWholeDataText(const std::string &path);

} // namespace street
