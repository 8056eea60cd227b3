#pragma once

#include "datatext.h"
#include "detaillines.h"
#include "host.h"
#include "table.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace street {

class RandomGenerator;

// What a street's details are drawn from: the "[Details]" lines and the table sections of the
// data file's text as draws read it (ReadDataText), each section read once however many details
// draw from it. Failures are reported when a draw meets them; each report is shown once for the
// life of the tables, as a fault of the file would otherwise be shown for every building.
class DetailTables {
public:
    // The data file at `path` as it stands. A file that cannot be read leaves no lines; the first
    // draw of details reports why (showReadFailure).
    explicit DetailTables(const std::string &path);
    // The same, of a text held in memory.
    explicit DetailTables(std::shared_ptr<const DataText> text);

    const std::vector<DetailLine> &lines() const;

    // Reports the failure of reading the "[Details]" lines, if there was one.
    void showReadFailure(ErrorReporter &reports);
    // One draw of column 0 from section `header` (rows of the items ItemsOf gives), its dice
    // drawn from `random`. A section that cannot be read or a roll that fails is reported and
    // gives "", as a failed lookup does.
    std::string draw(const std::string &header, RandomGenerator &random, ErrorReporter &reports);
    // The same draw, rolled again while it lands on a row `passOver` names (DrawRowFromSection);
    // gives the row drawn too.
    SectionDraw drawRow(const std::string &header, RandomGenerator &random, ErrorReporter &reports,
                        const std::function<bool(std::size_t row)> &passOver);
    // For each row of section `header`, whether its dice reach it; none for a section or dice
    // that cannot be read. Kept for the life of the tables.
    const std::vector<bool> &reachableRows(const std::string &header);
    // The row of section `header` that gave a detail's `text` (RowOfDetailText); none when the
    // section cannot be read.
    std::optional<std::size_t> rowOfText(const std::string &header, std::string_view text);
    // Whether a row of section `header`, or of a table drawn inside its texts, holds the form
    // "{label}".
    bool tableNamesLabel(const std::string &header, std::string_view label);
    // Shows `report` unless these tables have shown it before.
    void show(const std::string &report, ErrorReporter &reports);

private:
    std::string m_path;
    std::shared_ptr<const DataText> m_text;   // null when the file could not be read
    std::optional<std::string> m_readFailure; // the report of reading the file or its lines
    std::set<std::string> m_shown;
    std::map<std::string, std::vector<bool>, std::less<>> m_reachable;
};

} // namespace street
