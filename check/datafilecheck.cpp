#include "datafilecheck.h"

#include "checkcontext.h"
#include "detailscheck.h"
#include "loadcheck.h"
#include "missingsection.h"
#include "street/buildingclass.h"
#include "street/datafilereader.h"
#include "street/datatext.h"
#include "street/describe.h"
#include "street/dice.h"
#include "street/failure.h"
#include "street/iconclass.h"
#include "street/model.h"
#include "street/numbers.h"
#include "street/sections.h"
#include "tablecheck.h"
#include "wardcheck.h"

#include <map>

namespace street::check {

namespace {

// Which note tables the building types of "[Function]" can call for.
struct NoteNeeds {
    bool known = false; // false when "[Function]" could not be read and rolled
    NoteTables tables;  // those of any type that can be drawn
};

// A type that holds no icon word is drawn as a free lot, where a later building may be placed.
void CheckTypePicture(CheckContext &context, const std::string &type, int line)
{
    if (type.empty() || IconCodeForType(type) != kFreeLot)
        return;
    std::string words;
    for (const std::string_view word : IconWords())
        words += (words.empty() ? "" : ", ") + QuoteForReport(word);
    context.warning(line, "the type " + QuoteForReport(type) +
                              " holds none of the words that pick a building's picture (" + words +
                              ", in this letter case): it is drawn as a free lot, and a later "
                              "building may stand on it; put one of them in the type");
}

NoteNeeds CheckFunctionTable(CheckContext &context, const ClassUse &classes)
{
    NoteNeeds needs;
    const std::optional<CheckedTable> table = CheckTable(context, kFunctionHeader);
    if (!table) {
        const MissingSection missing =
            DescribeMissingSection(context, kFunctionHeader, context.endLine());
        context.error(missing.line,
                      missing.opening + ": no building gets a type, and every generation fails");
        return needs;
    }
    if (!table->rolls)
        return needs;
    needs.known = true;
    const std::set<int> columns = classes.complete ? classes.functionColumns : std::set{0, 1, 2};
    for (std::size_t index = 0; index < table->section.table.size(); ++index) {
        if (!table->canDraw(index))
            continue;
        for (const int column : columns) {
            const std::string &type = table->section.table[index].Text[column];
            if (index < table->section.rows.size()) // not a blank row after the file's rows
                CheckTypePicture(context, type, table->section.rows[index].first);
            const NoteTables tables = NoteTablesOf(type);
            needs.tables.goods = needs.tables.goods || tables.goods;
            needs.tables.contents = needs.tables.contents || tables.contents;
            needs.tables.temple = needs.tables.temple || tables.temple;
        }
    }
    return needs;
}

void CheckRequiredTable(CheckContext &context, const std::string &header, const char *why)
{
    if (!CheckTable(context, header)) {
        const MissingSection missing = DescribeMissingSection(context, header, context.endLine());
        context.error(missing.line, missing.opening + ": " + why);
    }
}

// A note table is needed when a type that can be drawn begins with `starts`.
void CheckNoteTable(CheckContext &context, const std::string &header, const NoteNeeds &needs,
                    bool needed, const char *starts)
{
    if (CheckTable(context, header))
        return;
    const MissingSection missing = DescribeMissingSection(context, header, context.endLine());
    if (!needs.known || needed)
        context.error(missing.line, missing.opening +
                                        ": the map build fails at the first building whose type "
                                        "begins with " +
                                        starts);
    else
        context.warning(missing.line, missing.opening + ": no type of \"[Function]\" begins with " +
                                          starts + ", so it is never read");
}

// Every search stops at the first line that equals its header, the searches of details too;
// "[City Map]" is searched for after the ward names.
void CheckRepeatedHeaders(CheckContext &context, const LoadOutcome &load,
                          const DetailReads &detailReads)
{
    std::map<std::string, int> first;
    for (const HeaderLine &header : context.index.headers) {
        if (!IsReadHeader(header.text) && !detailReads.contains(header.text))
            continue;
        if (header.text == kCityMapHeader) {
            if (load.cityMapLine != 0 && header.line != load.cityMapLine)
                context.warning(header.line, "this \"[City Map]\" is never read: the map is read "
                                             "from the one on line " +
                                                 std::to_string(load.cityMapLine));
            continue;
        }
        const auto [known, added] = first.emplace(header.text, header.line);
        if (!added)
            context.warning(header.line, "a second " + QuoteForReport(header.text) +
                                             " section, which is never read: the one on line " +
                                             std::to_string(known->second) + " is read");
    }
}

// A header followed by a dice line, a count and a row: a table, which is never drawn when no search
// and no detail reaches it. A header with a finding of its own already is left to that finding.
void CheckUndrawnTables(CheckContext &context, const DetailReads &detailReads)
{
    const std::vector<std::string_view> &lines = context.text.lines();
    for (const HeaderLine &header : context.index.headers) {
        const auto body = static_cast<std::size_t>(header.line); // 0-based: the line after
        if (IsReadHeader(header.text) || detailReads.contains(header.text) ||
            header.text == kDetailsHeader || IsClassHeader(header.text) ||
            body + 2 >= lines.size() || lines[body].empty() || !HoldsNumber(lines[body + 1]) ||
            !LooksLikeRow(lines[body + 2]))
            continue;
        try {
            ParseDiceExpression(lines[body]);
        } catch (const Failure &) {
            continue;
        }
        if (std::any_of(context.findings.begin(), context.findings.end(),
                        [&](const Finding &finding) { return finding.line == header.line; }))
            continue;
        context.warning(header.line, "no draw reaches " + QuoteForReport(header.text) +
                                         ", so it is never drawn: name it in a line of "
                                         "\"[Details]\" or in a \"{" +
                                         header.text + "}\" of a table that is drawn");
    }
}

} // namespace

std::vector<Finding> CheckSections(const DataText &text)
{
    CheckContext context(text);
    const LoadOutcome load = CheckWardNamesAndMap(context);
    const ClassUse classes = CheckWardTables(context, load);
    CheckClassTables(context, classes);
    const NoteNeeds needs = CheckFunctionTable(context, classes);
    CheckRequiredTable(context, kConditionHeader, "every generation fails");
    CheckNoteTable(context, kGoodsHeader, needs, needs.tables.goods, "\"War\" or \"Sho\"");
    CheckNoteTable(context, kContentsHeader, needs, needs.tables.contents, "\"War\"");
    CheckNoteTable(context, kTempleHeader, needs, needs.tables.temple, "\"Temple\"");
    const DetailReads detailReads = CheckDetails(context);
    CheckUnreadClassTables(context, classes, detailReads);
    CheckRepeatedHeaders(context, load, detailReads);
    CheckUndrawnTables(context, detailReads);
    std::stable_sort(context.findings.begin(), context.findings.end(),
                     [](const Finding &a, const Finding &b) { return a.line < b.line; });
    return context.findings;
}

std::vector<Finding> CheckDataText(std::string_view bytes, const std::string &path)
{
    return CheckSections(DataText(std::string(bytes), path));
}

std::vector<Finding> CheckDataFile(const std::string &path)
{
    std::shared_ptr<const DataText> text;
    try {
        text = ReadWholeDataText(path);
    } catch (const Failure &failure) {
        // The file cannot be opened or read: nothing else can be said of it.
        return {{1, Finding::Severity::Error, failure.description()}};
    }
    return CheckSections(*text);
}

std::string FormatFinding(const std::string &file, const Finding &finding)
{
    return file + ":" + std::to_string(finding.line) + ": " +
           (finding.severity == Finding::Severity::Error ? "error: " : "warning: ") +
           finding.message;
}

bool HasError(const std::vector<Finding> &findings)
{
    return std::any_of(findings.begin(), findings.end(), [](const Finding &finding) {
        return finding.severity == Finding::Severity::Error;
    });
}

} // namespace street::check
