/*
 * Turns the program's arguments into a ToolOptions using a QCommandLineParser whose options all
 * come from ToolOptionTable. ParseToolOptions lets the parser check the syntax and handle help and
 * version, then ReadOptions reads each option by name, filling groups of fields through the Read
 * helpers in a fixed order. Any bad value throws a UsageError, which only ParseToolOptions
 * catches, turning it into a UsageError outcome that carries the message. The order matters:
 * ReadStreetSeries checks the format, output, map, PDF, UVTT and Foundry fields, so it runs after
 * they are read, and ReadTableImport needs the mode already set.
 */
#include "tooloptions.h"

#include "check/tableimport.h"
#include "optiontable.h"
#include "street/buildingkinds.h"
#include "street/model.h"
#include "street/numbers.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <cstdio>
#include <limits>

namespace {

// The highest --times and --streets accepted; only the upper bound is checked by NumberOption, and
// callers that need at least 1 check that themselves.
constexpr std::uint64_t kMostTimes = 10'000'000;
constexpr std::uint64_t kMostStreets = 1'000'000;

// A whole number given on the command line, in the core's plain decimal digits.
std::optional<std::uint64_t> ParseDecimal(const QString &text, std::uint64_t highest)
{
    // Gives nothing when the text is not a whole number or is above `highest`; callers treat that
    // as a usage error.
    return street::ParseWholeNumber(text.toStdString(), highest);
}

// The options given, read by name; the parser knows the options of the table.
struct ToolParser {
    QCommandLineParser parser;

    // Each row of ToolOptionTable becomes a parser option with its name, help text and argument,
    // so adding an option to the table makes the parser accept it.
    ToolParser()
    {
        parser.setApplicationDescription(QStringLiteral(
            "Makes a random city street from a street data file, as the Orvane "
            "window does, or rolls dice, checks a data file, prints its odds or makes a "
            "table section of a table from elsewhere."));
        parser.addHelpOption();
        parser.addVersionOption();
        for (const ToolOptionRow &row : ToolOptionTable())
            parser.addOption(QCommandLineOption(row.name, row.help, row.argument));
    }

    bool isSet(const QString &name) const { return parser.isSet(name); }
    QString value(const QString &name) const { return parser.value(name); }
};

// Thrown by every reader in this file and caught only in ParseToolOptions, so a reader can stop at
// the first problem without returning a status.
struct UsageError {
    QString message;
};

// The mode of a run: the street's, whichever way the street comes.
ToolMode ModeOf(unsigned run)
{
    // `run` comes from RunOfOptions; any value other than the five named runs falls to the street
    // mode.
    switch (run) {
    case RollsRun:
        return ToolMode::Roll;
    case CheckRun:
        return ToolMode::Check;
    case OddsRun:
        return ToolMode::Odds;
    case FoundryTablesRun:
        return ToolMode::FoundryTables;
    case TableImportRun:
        return ToolMode::TableImport;
    default:
        return ToolMode::Street;
    }
}

// Accepts 0 up to `highest`, so a reader needing a positive number checks 0 itself. For example,
// "--times abc" fails with: --times takes a whole number from 0 to 10000000, not "abc".
std::uint64_t NumberOption(const ToolParser &tool, const QString &name, std::uint64_t highest,
                           const QString &range)
{
    const QString text = tool.value(name);
    const std::optional<std::uint64_t> value = ParseDecimal(text, highest);
    if (!value)
        throw UsageError{
            QStringLiteral("--%1 takes a whole number %2, not \"%3\"").arg(name, range, text)};
    return *value;
}

// An argument that is none of the words its option takes.
UsageError NotOneOfItsWords(const QString &name, const QString &text)
{
    // The message lists the option's own words from its table row, so it stays in step with the
    // table.
    return {QStringLiteral("--%1 takes %2, not \"%3\"")
                .arg(name, Alternatives(ToolOption(name).words), text)};
}

// The formats come in the table in StreetFormat's order.
StreetFormat FormatOption(const ToolParser &tool)
{
    const QString text = tool.value(QStringLiteral("format"));
    // The position of the word among the row's words becomes the enum value, so the second word
    // gives StreetFormat::Csv; a word not in the list gives -1 and a usage error.
    const qsizetype format = ToolOption(QStringLiteral("format")).words.indexOf(text);
    if (format < 0)
        throw NotOneOfItsWords(QStringLiteral("format"), text);
    return static_cast<StreetFormat>(format);
}

// The kinds come in the table in the order of their icon codes.
int KindOption(const ToolParser &tool)
{
    const QString text = tool.value(QStringLiteral("add"));
    const std::optional<street::BuildingKind> kind = street::BuildingKindOfWord(text.toStdString());
    if (!kind)
        throw NotOneOfItsWords(QStringLiteral("add"), text);
    // The option keeps the kind's icon code, not the kind itself.
    return kind->iconCode;
}

// The picture and PDF the window exports, beside the street's own output.
void ReadWindowOutputs(const ToolParser &tool, ToolOptions &options)
{
    // With no default in the table, an option not given reads as empty, which the fields take to
    // mean no such file.
    options.mapFile = tool.value("map");
    options.pdfFile = tool.value("pdf");
    options.whoFile = tool.value("who");
    if (tool.isSet("scale")) {
        options.mapScale =
            static_cast<int>(NumberOption(tool, "scale", 4, QStringLiteral("from 1 to 4")));
        // NumberOption already refuses anything above 4, so only 0 is left to refuse here.
        if (options.mapScale < 1)
            throw UsageError{QStringLiteral("--scale takes a whole number from 1 to 4, not \"%1\"")
                                 .arg(tool.value("scale"))};
    }
}

// The files for a virtual tabletop: the street's map, scene and journal, or the data file's
// tables, and how the map is drawn.
void ReadTabletopOutputs(const ToolParser &tool, ToolOptions &options)
{
    options.uvttFile = tool.value("uvtt");
    options.foundryFolder = tool.value("foundry");
    options.moduleFolder = tool.value("foundry-module");
    options.tablesFolder = tool.value("foundry-tables");
    options.numbers = tool.isSet("numbers");
    if (!tool.isSet("grid"))
        return;
    const QString text = tool.value("grid");
    // The largest grid size bounds the parse, so the value fits an int before the cast;
    // IsVttGridSize then accepts only the listed sizes, and any other number gets the same error
    // as a non-number.
    const std::optional<std::uint64_t> size = ParseDecimal(text, output::kVttGridSizes.back());
    if (!size || !output::IsVttGridSize(static_cast<int>(*size)))
        throw NotOneOfItsWords(QStringLiteral("grid"), text);
    options.gridSize = static_cast<int>(*size);
}

// Whether a file name pattern holds exactly one street index: %d, or %0Nd for N digits.
bool IsIndexPattern(const QString &pattern)
{
    // One % in the whole name, followed by d or by 0 and a single digit 1 to 9 and d.
    // "street%03d.csv" matches; "%d%d", "%5d", "%010d" and a name with no % do not.
    static const QRegularExpression oneIndex(QStringLiteral("^[^%]*%(0[1-9])?d[^%]*$"));
    return oneIndex.match(pattern).hasMatch();
}

// Many streets in one run: each is written as it is made, so nothing asks for them all at once.
void ReadStreetSeries(const ToolParser &tool, ToolOptions &options)
{
    if (!tool.isSet("streets"))
        return;
    options.streets = static_cast<int>(
        NumberOption(tool, "streets", kMostStreets, QStringLiteral("from 1 to 1000000")));
    // 0 passes NumberOption, so it is refused here.
    if (options.streets < 1)
        throw UsageError{QStringLiteral("--streets takes a whole number from 1 to 1000000, not "
                                        "\"%1\"")
                             .arg(tool.value("streets"))};
    if (tool.isSet("from"))
        throw UsageError{QStringLiteral("--streets makes streets; it cannot read one with --from")};
    // Each clash is refused in turn, and the first one found is the message.
    if (!options.mapFile.isEmpty() || !options.pdfFile.isEmpty() ||
        options.format == StreetFormat::Markdown)
        throw UsageError{
            QStringLiteral("--streets writes text, csv or json only, without --map or --pdf")};
    if (!options.uvttFile.isEmpty() && !IsIndexPattern(options.uvttFile))
        throw UsageError{QStringLiteral("--streets with --uvtt needs one %d (or %03d) in its file "
                                        "name for the street's index")};
    if (!options.foundryFolder.isEmpty())
        throw UsageError{QStringLiteral("--streets cannot write --foundry files")};
    if (!options.moduleFolder.isEmpty())
        throw UsageError{QStringLiteral("--streets cannot write a --foundry-module")};
    // An empty --output does not match the pattern either, so csv series cannot go to standard
    // output.
    if (options.format == StreetFormat::Csv && !IsIndexPattern(options.outputFile))
        throw UsageError{QStringLiteral("--streets with --format csv needs --output with one %d "
                                        "(or %03d) for the street's index")};
}

// The buildings of a street read with --from that are drawn anew or kept, counted from 1 there.
void ReadListShaping(const ToolParser &tool, ToolOptions &options)
{
    const std::uint64_t most = street::kMostBuildings;
    const QString range = QStringLiteral("from 1 to %1").arg(most);
    if (tool.isSet("reroll")) {
        const std::uint64_t number = NumberOption(tool, "reroll", most, range);
        if (number == 0)
            throw UsageError{
                QStringLiteral("--reroll takes a whole number %1, not \"0\"").arg(range)};
        // The user counts from 1 and the options from 0: --reroll 3 keeps 2.
        options.reroll = static_cast<int>(number) - 1;
    }
    // Empty items are skipped, so "1,,4" gives the indexes 0 and 3, and no --keep gives none;
    // repeated numbers are kept as given.
    for (const QString &number : tool.value("keep").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const std::optional<std::uint64_t> value = ParseDecimal(number, most);
        // The message quotes the whole --keep text, not just the bad item.
        if (!value || *value == 0)
            throw UsageError{QStringLiteral("--keep takes whole numbers %1, not \"%2\"")
                                 .arg(range, tool.value("keep"))};
        options.keep.push_back(static_cast<int>(*value) - 1);
    }
}

// A ward by its number, checked now, or by its name, looked up once the data file is read.
void ReadWard(const ToolParser &tool, ToolOptions &options)
{
    const QString text = tool.value("ward");
    // Any text that does not parse as a whole number is kept as a name to look up later; a number,
    // even one too high such as 7, never falls back to a name and fails the range check below.
    if (!ParseDecimal(text, std::numeric_limits<std::uint64_t>::max())) {
        options.wardName = text;
        return;
    }
    const int highest = street::kWardCount - 1;
    options.ward = static_cast<int>(
        NumberOption(tool, "ward", highest, QStringLiteral("from 0 to %1").arg(highest)));
}

// The table to read and the header of the section made of it, which must be one a table can have.
void ReadTableImport(const ToolParser &tool, ToolOptions &options)
{
    if (options.mode != ToolMode::TableImport)
        return;
    // --header is required only in this mode, and its text must pass ImportHeaderProblem, which
    // gives the reason when it does not.
    if (!tool.isSet("header"))
        throw UsageError{QStringLiteral("--table-from needs --header \"[Name]\" for the section")};
    options.tableSource = tool.value("table-from");
    options.tableHeader = tool.value("header");
    if (const std::optional<std::string> problem =
            street::check::ImportHeaderProblem(options.tableHeader.toStdString()))
        throw UsageError{QStringLiteral("--header \"%1\": %2")
                             .arg(options.tableHeader, QString::fromStdString(*problem))};
}

ToolOptions ReadOptions(const ToolParser &tool, const QString &defaultDataFile)
{
    // The tool takes no plain arguments; only the first stray one is named.
    if (!tool.parser.positionalArguments().isEmpty())
        throw UsageError{QStringLiteral("unexpected argument \"%1\"")
                             .arg(tool.parser.positionalArguments().constFirst())};
    ToolOptions options;
    // RunOfOptions picks the run from which options are set and gives a problem text when they do
    // not fit together.
    const OptionsRun run = RunOfOptions([&](const QString &name) { return tool.isSet(name); });
    if (run.problem)
        throw UsageError{*run.problem};
    options.mode = ModeOf(run.run);
    // Without --data the bundled data file given by the caller is used.
    options.dataFile = tool.isSet("data") ? tool.value("data") : defaultDataFile;
    if (tool.isSet("from"))
        options.listFile = tool.value("from");
    ReadListShaping(tool, options);
    if (tool.isSet("ward"))
        ReadWard(tool, options);
    if (tool.isSet("count"))
        options.countText = tool.value("count");
    // Any 32-bit seed, 0 included, is accepted; with no --seed the field stays empty.
    if (tool.isSet("seed"))
        options.seed = static_cast<std::uint32_t>(
            NumberOption(tool, "seed", 0xFFFFFFFFu, QStringLiteral("from 0 to 4294967295")));
    if (tool.isSet("format"))
        options.format = FormatOption(tool);
    if (tool.isSet("add"))
        options.addKind = KindOption(tool);
    // Read before ReadStreetSeries, which checks it against the index pattern.
    options.outputFile = tool.value("output");
    ReadWindowOutputs(tool, options);
    ReadTabletopOutputs(tool, options);
    ReadStreetSeries(tool, options);
    ReadTableImport(tool, options);
    // Read in every mode; only the roll run uses it.
    options.rollExpression = tool.value("roll");
    if (tool.isSet("times"))
        options.times = static_cast<int>(
            NumberOption(tool, "times", kMostTimes, QStringLiteral("from 0 to 10000000")));
    return options;
}

} // namespace

// parse() is used rather than process(), so help, version and bad syntax come back as outcomes
// instead of ending the program here.
ParsedCommandLine ParseToolOptions(const QStringList &arguments, const QString &defaultDataFile)
{
    ToolParser tool;
    ParsedCommandLine parsed;
    // Syntax errors such as an unknown option or a missing value are reported in the parser's own
    // words.
    if (!tool.parser.parse(arguments)) {
        parsed.outcome = ParsedCommandLine::Outcome::UsageError;
        parsed.text = tool.parser.errorText();
        return parsed;
    }
    if (tool.parser.isSet(QStringLiteral("help")) ||
        tool.parser.isSet(QStringLiteral("help-all"))) {
        parsed.outcome = ParsedCommandLine::Outcome::Help;
        parsed.text = tool.parser.helpText();
        return parsed;
    }
    // The version outcome carries no text; what to print is left to the caller.
    if (tool.parser.isSet(QStringLiteral("version"))) {
        parsed.outcome = ParsedCommandLine::Outcome::Version;
        return parsed;
    }
    try {
        // On a usage error the outcome keeps the message, and the options are left as they were
        // when the error was thrown.
        parsed.options = ReadOptions(tool, defaultDataFile);
    } catch (const UsageError &error) {
        parsed.outcome = ParsedCommandLine::Outcome::UsageError;
        parsed.text = error.message;
    }
    return parsed;
}

// Exit status 2 marks a usage error, which RunTool also uses for an unknown ward.
int ReportUsageError(const QString &problem)
{
    std::fprintf(stderr,
                 "orvane-street: %s\nUsage: orvane-street [options]\n"
                 "Try 'orvane-street --help' for the options.\n",
                 problem.toLocal8Bit().constData());
    return 2;
}
