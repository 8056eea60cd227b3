#include "wardcheck.h"

#include "missingsection.h"
#include "street/buildingclass.h"
#include "street/describe.h"
#include "street/sections.h"
#include "street/table.h"
#include "tablecheck.h"

namespace street::check {

namespace {

// The line that names ward `ward`; for ward 0 without names, the line that says there are none.
int WardLine(const CheckContext &context, const LoadOutcome &load, int ward)
{
    if (ward < static_cast<int>(load.nameLines.size()))
        return load.nameLines[static_cast<std::size_t>(ward)];
    if (load.countLine != 0)
        return load.countLine;
    return load.wardNamesLine != 0 ? load.wardNamesLine : context.endLine();
}

void CheckClassCode(CheckContext &context, ClassUse &classes, const std::string &header,
                    const std::string &code, const std::string &row, int line)
{
    if (code.empty()) {
        context.error(line, header + " yields an empty class code from " + row +
                                ": the generation stops there");
        return;
    }
    const int column = FunctionColumn(code);
    if (column < 0 || column >= kTextColumns)
        context.error(line, "the class code " + QuoteForReport(code) + " of " + row + " of " +
                                header +
                                " picks no type: its first letter must be \"B\", "
                                "\"C\", \"D\" or \"E\", so the lookup reports an error");
    else
        classes.functionColumns.insert(column);
    classes.headers.emplace(ClassHeader(code), line);
}

} // namespace

ClassUse CheckWardTables(CheckContext &context, const LoadOutcome &load)
{
    ClassUse classes;
    const int namedWards = std::max<int>(1, static_cast<int>(load.nameLines.size()));
    for (int ward = 0; ward < kWardCount; ++ward) {
        const std::string header = WardHeader(ward);
        const std::optional<CheckedTable> table = CheckTable(context, header);
        if (!table) {
            if (ward < namedWards) {
                const MissingSection missing =
                    DescribeMissingSection(context, header, WardLine(context, load, ward));
                context.error(missing.line, missing.opening + " for ward " + std::to_string(ward) +
                                                ": generating a street of that ward fails");
            }
            continue;
        }
        if (!table->rolls) {
            classes.complete = false;
            continue;
        }
        std::set<std::string> seen;
        const SectionRead &section = table->section;
        for (std::size_t index = 0; index < section.table.size(); ++index) {
            const std::string &code = section.table[index].Text[0];
            if (!table->canDraw(index) || !seen.insert(code).second)
                continue;
            const bool fileRow = index < section.rows.size();
            CheckClassCode(context, classes, header, code,
                           fileRow ? "row " + std::to_string(index + 1) : "the blank row",
                           fileRow ? section.rows[index].first : section.diceLine);
        }
    }
    return classes;
}

void CheckClassTables(CheckContext &context, const ClassUse &classes)
{
    for (const auto &[header, line] : classes.headers) {
        if (CheckTable(context, header))
            continue;
        const MissingSection missing = DescribeMissingSection(context, header, line);
        context.error(missing.line,
                      missing.opening + " for the class code that " +
                          (missing.onSimilarLine ? "line " + std::to_string(line) : "this row") +
                          " yields");
    }
}

void CheckUnreadClassTables(CheckContext &context, const ClassUse &classes,
                            const std::set<std::string, std::less<>> &detailReads)
{
    if (!classes.complete)
        return;
    std::set<std::string> noted;
    for (const HeaderLine &header : context.index.headers) {
        if (IsClassHeader(header.text) && !classes.headers.contains(header.text) &&
            !detailReads.contains(header.text) && noted.insert(header.text).second)
            context.warning(header.line, "no ward table yields the class of " +
                                             QuoteForReport(header.text) + ", so it is never read");
    }
}

} // namespace street::check
