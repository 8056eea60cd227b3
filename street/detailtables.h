#pragma once

#include "datafilereader.h"
#include "detaillines.h"
#include "host.h"
#include "table.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace street {

class RandomGenerator;

// What a street's details are drawn from, read from the data file once for the whole street
// rather than once a draw: the "[Details]" lines, and each table section on its first draw, from
// the file's bytes read on the first such draw (a street reaches some forty sections, and reading
// the file for each was most of the details' cost in the tool).
// Failures are kept and reported when a draw meets them; each report is shown once for the life of
// the tables, as a fault of the file would otherwise be shown for every building.
class DetailTables {
public:
    // Reads the "[Details]" lines now: none when the file has no such section. A failure leaves
    // none and is reported by the first draw of details (showReadFailure).
    explicit DetailTables(std::string path);
    // The same, from `bytes` held in memory as the file at `path` would hold them.
    DetailTables(std::string bytes, std::string path);

    const std::vector<DetailLine> &lines() const { return m_lines; }

    // Reports the failure of reading the "[Details]" lines, if there was one.
    void showReadFailure(ErrorReporter &reports);
    // One draw of column 0 from section `header` (rows of the items ItemsOf gives), its dice
    // drawn from `random`. A section that cannot be read or a roll that fails is reported and
    // gives "", as a failed lookup does.
    std::string draw(const std::string &header, RandomGenerator &random, ErrorReporter &reports);
    // Shows `report` unless these tables have shown it before.
    void show(const std::string &report, ErrorReporter &reports);

private:
    // Finds and reads section `header` in the file's bytes, reading them first. Throws Failure.
    ColumnSection readSection(const std::string &header);

    std::string m_path;
    std::optional<std::string> m_bytes; // the file, once a section has been read
    std::map<std::string, LinePlace, std::less<>> m_headers; // IndexBracketLines of m_bytes
    std::vector<DetailLine> m_lines;
    std::optional<std::string> m_readFailure; // the report of reading the lines
    // The sections read so far, or the report of why one could not be read.
    std::map<std::string, std::variant<ColumnSection, std::string>, std::less<>> m_sections;
    std::set<std::string> m_shown;
};

} // namespace street
