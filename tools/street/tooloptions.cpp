#include "tooloptions.h"

#include "check/tableimport.h"
#include "street/model.h"
#include "street/numbers.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <cstdio>
#include <limits>

namespace {

constexpr std::uint64_t kMostTimes = 10'000'000;
constexpr std::uint64_t kMostStreets = 1'000'000;

// A whole number given on the command line, in the core's plain decimal digits.
std::optional<std::uint64_t> ParseDecimal(const QString &text, std::uint64_t highest)
{
    return street::ParseWholeNumber(text.toStdString(), highest);
}

struct ToolParser {
    QCommandLineParser parser;
    QCommandLineOption data{QStringLiteral("data"),
                            QStringLiteral("The street data file (default: the bundled city.dat)."),
                            QStringLiteral("FILE")};
    QCommandLineOption from{QStringLiteral("from"),
                            QStringLiteral("Read the street from a street list as Save writes "
                                           "it instead of making one; its caption picks the ward."),
                            QStringLiteral("FILE")};
    QCommandLineOption reroll{QStringLiteral("reroll"),
                              QStringLiteral("With --from: draw building N (from 1) anew."),
                              QStringLiteral("N")};
    QCommandLineOption keep{QStringLiteral("keep"),
                            QStringLiteral("With --from: make a new street that keeps buildings "
                                           "N,N... (from 1)."),
                            QStringLiteral("N[,N...]")};
    QCommandLineOption ward{QStringLiteral("ward"),
                            QStringLiteral("The ward: its number, 0 to %1, or its name as the data "
                                           "file gives it, in any case, with or without \" Ward\" "
                                           "(default 0).")
                                .arg(street::kWardCount - 1),
                            QStringLiteral("WARD")};
    QCommandLineOption count{QStringLiteral("count"),
                             QStringLiteral("The building count, read as the window's count box "
                                            "reads it (default 7, at most %1).")
                                 .arg(street::kMostBuildings),
                             QStringLiteral("TEXT")};
    QCommandLineOption seed{QStringLiteral("seed"),
                            QStringLiteral("Seed of the random generator, 0 to 4294967295 "
                                           "(default: from the clock)."),
                            QStringLiteral("N")};
    QCommandLineOption format{QStringLiteral("format"),
                              QStringLiteral("What to write: text (the printed report), csv (the "
                                             "saved street list), json or markdown (the "
                                             "Markdown note, its numbered map written beside an "
                                             "output file, else linked as street.png) (default "
                                             "text)."),
                              QStringLiteral("FORMAT")};
    QCommandLineOption output{QStringLiteral("output"),
                              QStringLiteral("Write to FILE instead of standard output."),
                              QStringLiteral("FILE")};
    QCommandLineOption map{QStringLiteral("map"),
                           QStringLiteral("Also write the map picture to FILE as PNG."),
                           QStringLiteral("FILE")};
    QCommandLineOption scale{QStringLiteral("scale"),
                             QStringLiteral("With --map: the picture's size, 1 to 4 times "
                                            "(default 1)."),
                             QStringLiteral("N")};
    QCommandLineOption pdf{QStringLiteral("pdf"),
                           QStringLiteral("Also write the street with its numbered map to FILE "
                                          "as PDF, as the window exports it."),
                           QStringLiteral("FILE")};
    QCommandLineOption uvtt{QStringLiteral("uvtt"),
                            QStringLiteral("Also write the street as a Universal VTT map to FILE "
                                           "for a virtual tabletop: the map picture with the "
                                           "grid, walls round the buildings and their doors; "
                                           "with --streets FILE holds a %d (or %03d) for the "
                                           "street's index, as for csv files."),
                            QStringLiteral("FILE")};
    QCommandLineOption foundry{
        QStringLiteral("foundry"),
        QStringLiteral("Also write the street for a virtual tabletop to the folder DIR: "
                       "street-journal.json (a journal entry with the key and a page for each "
                       "building), street-scene.json (a scene with a note on each building) and "
                       "street.png, the map it shows."),
        QStringLiteral("DIR")};
    QCommandLineOption grid{QStringLiteral("grid"),
                            QStringLiteral("With --uvtt or --foundry: the pixels a grid cell, 64, "
                                           "96, 128 or 160 (default 128)."),
                            QStringLiteral("N")};
    QCommandLineOption numbers{
        QStringLiteral("numbers"),
        QStringLiteral("With --uvtt or --foundry: draw the building numbers on the map.")};
    QCommandLineOption foundryTables{
        QStringLiteral("foundry-tables"),
        QStringLiteral("Write each table of the data file to the folder DIR as a roll table for "
                       "a virtual tabletop instead, weighted by the chances of --odds."),
        QStringLiteral("DIR")};
    QCommandLineOption streets{
        QStringLiteral("streets"),
        QStringLiteral("Make N streets one after another (1 to 1000000), each with its own "
                       "number drawn from --seed: json writes one a line, text one after "
                       "another, csv one file each to --output, whose %d (or %03d) is the "
                       "street's index from 0."),
        QStringLiteral("N")};
    QCommandLineOption roll{QStringLiteral("roll"),
                            QStringLiteral("Roll a dice expression such as 3d10 instead."),
                            QStringLiteral("EXPR")};
    QCommandLineOption times{QStringLiteral("times"),
                             QStringLiteral("With --roll: how many rolls, one a line (default 1)."),
                             QStringLiteral("N")};
    QCommandLineOption check{QStringLiteral("check"),
                             QStringLiteral("Check the data file and list its problems instead.")};
    QCommandLineOption odds{
        QStringLiteral("odds"),
        QStringLiteral("Print the chance of every row of every table instead.")};
    QCommandLineOption tableFrom{
        QStringLiteral("table-from"),
        QStringLiteral("Print a table section made of FILE instead: a CSV of rows (1-3,Goblins or "
                       "Goblins,3), a list from a book under its dice (d8, then 1 Lever, 2-3 "
                       "Wheel...) or one entry a line (Ruby ^3 for a weight), each row keeping "
                       "its share of the rolls."),
        QStringLiteral("FILE")};
    QCommandLineOption header{
        QStringLiteral("header"),
        QStringLiteral("With --table-from: the section's header, such as \"[Gems]\"."),
        QStringLiteral("HEADER")};

    ToolParser()
    {
        parser.setApplicationDescription(QStringLiteral(
            "Makes a random city street from a street data file, as the Orvane "
            "window does, or rolls dice, checks a data file, prints its odds or makes a "
            "table section of a table from elsewhere."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions({data,    from, reroll, keep,  ward, count,         seed,      format,
                           output,  map,  scale,  pdf,   uvtt, foundry,       grid,      numbers,
                           streets, roll, times,  check, odds, foundryTables, tableFrom, header});
    }
};

struct UsageError {
    QString message;
};

ToolMode ModeOf(const ToolParser &tool)
{
    const int modes = int(tool.parser.isSet(tool.roll)) + int(tool.parser.isSet(tool.check)) +
                      int(tool.parser.isSet(tool.odds));
    if (modes > 1)
        throw UsageError{QStringLiteral("--roll, --check and --odds cannot be combined")};
    if (tool.parser.isSet(tool.tableFrom)) {
        if (modes > 0 || tool.parser.isSet(tool.foundryTables))
            throw UsageError{QStringLiteral("--table-from cannot be combined with --roll, --check, "
                                            "--odds or --foundry-tables")};
        return ToolMode::TableImport;
    }
    if (tool.parser.isSet(tool.foundryTables)) {
        if (modes > 0)
            throw UsageError{QStringLiteral(
                "--foundry-tables cannot be combined with --roll, --check or --odds")};
        return ToolMode::FoundryTables;
    }
    if (tool.parser.isSet(tool.roll))
        return ToolMode::Roll;
    if (tool.parser.isSet(tool.check))
        return ToolMode::Check;
    return tool.parser.isSet(tool.odds) ? ToolMode::Odds : ToolMode::Street;
}

// Options that only some modes read are refused elsewhere, so nothing given is silently ignored.
void RefuseStrayOptions(const ToolParser &tool, ToolMode mode)
{
    const auto refuse = [&](const QCommandLineOption &option, bool allowed, const char *where) {
        if (tool.parser.isSet(option) && !allowed)
            throw UsageError{QStringLiteral("--%1 goes with %2")
                                 .arg(option.names().constFirst(), QLatin1String(where))};
    };
    const bool street = mode == ToolMode::Street;
    for (const QCommandLineOption *option :
         {&tool.from, &tool.ward, &tool.count, &tool.format, &tool.map, &tool.pdf, &tool.uvtt,
          &tool.foundry, &tool.streets})
        refuse(*option, street, "a street run only");
    refuse(tool.times, mode == ToolMode::Roll, "--roll only");
    for (const QCommandLineOption *option : {&tool.grid, &tool.numbers})
        refuse(*option, tool.parser.isSet(tool.uvtt) || tool.parser.isSet(tool.foundry),
               "--uvtt or --foundry only");
    refuse(tool.seed, street || mode == ToolMode::Roll, "a street run or --roll only");
    // A street read from a list is neither drawn nor counted.
    const bool reshaped = tool.parser.isSet(tool.reroll) || tool.parser.isSet(tool.keep);
    refuse(tool.count, !tool.parser.isSet(tool.from),
           "a street that is made, not one read with --from");
    refuse(tool.seed, !tool.parser.isSet(tool.from) || reshaped,
           "a street that is made, not one read with --from");
    for (const QCommandLineOption *option : {&tool.reroll, &tool.keep})
        refuse(*option, tool.parser.isSet(tool.from), "--from only");
    refuse(tool.keep, !tool.parser.isSet(tool.reroll), "no --reroll");
    refuse(tool.data, mode != ToolMode::Roll && mode != ToolMode::TableImport,
           "a street run, --check, --odds or --foundry-tables only");
    refuse(tool.header, mode == ToolMode::TableImport, "--table-from only");
}

std::uint64_t NumberOption(const ToolParser &tool, const QCommandLineOption &option,
                           std::uint64_t highest, const QString &range)
{
    const QString text = tool.parser.value(option);
    const std::optional<std::uint64_t> value = ParseDecimal(text, highest);
    if (!value)
        throw UsageError{QStringLiteral("--%1 takes a whole number %2, not \"%3\"")
                             .arg(option.names().constFirst(), range, text)};
    return *value;
}

StreetFormat FormatOption(const ToolParser &tool)
{
    const QString text = tool.parser.value(tool.format);
    if (text == QLatin1String("text"))
        return StreetFormat::Text;
    if (text == QLatin1String("csv"))
        return StreetFormat::Csv;
    if (text == QLatin1String("json"))
        return StreetFormat::Json;
    if (text == QLatin1String("markdown"))
        return StreetFormat::Markdown;
    throw UsageError{
        QStringLiteral("--format takes text, csv, json or markdown, not \"%1\"").arg(text)};
}

// The picture and PDF the window exports, beside the street's own output.
void ReadWindowOutputs(const ToolParser &tool, ToolOptions &options)
{
    options.mapFile = tool.parser.value(tool.map);
    options.pdfFile = tool.parser.value(tool.pdf);
    if (tool.parser.isSet(tool.scale)) {
        if (!tool.parser.isSet(tool.map))
            throw UsageError{QStringLiteral("--scale goes with --map only")};
        options.mapScale =
            static_cast<int>(NumberOption(tool, tool.scale, 4, QStringLiteral("from 1 to 4")));
        if (options.mapScale < 1)
            throw UsageError{QStringLiteral("--scale takes a whole number from 1 to 4, not \"%1\"")
                                 .arg(tool.parser.value(tool.scale))};
    }
}

// The files for a virtual tabletop: the street's map, scene and journal, or the data file's
// tables, and how the map is drawn.
void ReadTabletopOutputs(const ToolParser &tool, ToolOptions &options)
{
    options.uvttFile = tool.parser.value(tool.uvtt);
    options.foundryFolder = tool.parser.value(tool.foundry);
    options.tablesFolder = tool.parser.value(tool.foundryTables);
    options.numbers = tool.parser.isSet(tool.numbers);
    if (!tool.parser.isSet(tool.grid))
        return;
    const QString text = tool.parser.value(tool.grid);
    const std::optional<std::uint64_t> size = ParseDecimal(text, output::kVttGridSizes.back());
    if (!size || !output::IsVttGridSize(static_cast<int>(*size)))
        throw UsageError{QStringLiteral("--grid takes 64, 96, 128 or 160, not \"%1\"").arg(text)};
    options.gridSize = static_cast<int>(*size);
}

// Whether a file name pattern holds exactly one street index: %d, or %0Nd for N digits.
bool IsIndexPattern(const QString &pattern)
{
    static const QRegularExpression oneIndex(QStringLiteral("^[^%]*%(0[1-9])?d[^%]*$"));
    return oneIndex.match(pattern).hasMatch();
}

// Many streets in one run: each is written as it is made, so nothing asks for them all at once.
void ReadStreetSeries(const ToolParser &tool, ToolOptions &options)
{
    if (!tool.parser.isSet(tool.streets))
        return;
    options.streets = static_cast<int>(
        NumberOption(tool, tool.streets, kMostStreets, QStringLiteral("from 1 to 1000000")));
    if (options.streets < 1)
        throw UsageError{QStringLiteral("--streets takes a whole number from 1 to 1000000, not "
                                        "\"%1\"")
                             .arg(tool.parser.value(tool.streets))};
    if (tool.parser.isSet(tool.from))
        throw UsageError{QStringLiteral("--streets makes streets; it cannot read one with --from")};
    if (!options.mapFile.isEmpty() || !options.pdfFile.isEmpty() ||
        options.format == StreetFormat::Markdown)
        throw UsageError{
            QStringLiteral("--streets writes text, csv or json only, without --map or --pdf")};
    if (!options.uvttFile.isEmpty() && !IsIndexPattern(options.uvttFile))
        throw UsageError{QStringLiteral("--streets with --uvtt needs one %d (or %03d) in its file "
                                        "name for the street's index")};
    if (!options.foundryFolder.isEmpty())
        throw UsageError{QStringLiteral("--streets cannot write --foundry files")};
    if (options.format == StreetFormat::Csv && !IsIndexPattern(options.outputFile))
        throw UsageError{QStringLiteral("--streets with --format csv needs --output with one %d "
                                        "(or %03d) for the street's index")};
}

// The buildings of a street read with --from that are drawn anew or kept, counted from 1 there.
void ReadListShaping(const ToolParser &tool, ToolOptions &options)
{
    const std::uint64_t most = street::kMostBuildings;
    const QString range = QStringLiteral("from 1 to %1").arg(most);
    if (tool.parser.isSet(tool.reroll)) {
        const std::uint64_t number = NumberOption(tool, tool.reroll, most, range);
        if (number == 0)
            throw UsageError{
                QStringLiteral("--reroll takes a whole number %1, not \"0\"").arg(range)};
        options.reroll = static_cast<int>(number) - 1;
    }
    for (const QString &number :
         tool.parser.value(tool.keep).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const std::optional<std::uint64_t> value = ParseDecimal(number, most);
        if (!value || *value == 0)
            throw UsageError{QStringLiteral("--keep takes whole numbers %1, not \"%2\"")
                                 .arg(range, tool.parser.value(tool.keep))};
        options.keep.push_back(static_cast<int>(*value) - 1);
    }
}

// A ward by its number, checked now, or by its name, looked up once the data file is read.
void ReadWard(const ToolParser &tool, ToolOptions &options)
{
    const QString text = tool.parser.value(tool.ward);
    if (!ParseDecimal(text, std::numeric_limits<std::uint64_t>::max())) {
        options.wardName = text;
        return;
    }
    const int highest = street::kWardCount - 1;
    options.ward = static_cast<int>(
        NumberOption(tool, tool.ward, highest, QStringLiteral("from 0 to %1").arg(highest)));
}

// The table to read and the header of the section made of it, which must be one a table can have.
void ReadTableImport(const ToolParser &tool, ToolOptions &options)
{
    if (options.mode != ToolMode::TableImport)
        return;
    if (!tool.parser.isSet(tool.header))
        throw UsageError{QStringLiteral("--table-from needs --header \"[Name]\" for the section")};
    options.tableSource = tool.parser.value(tool.tableFrom);
    options.tableHeader = tool.parser.value(tool.header);
    if (const std::optional<std::string> problem =
            street::check::ImportHeaderProblem(options.tableHeader.toStdString()))
        throw UsageError{QStringLiteral("--header \"%1\": %2")
                             .arg(options.tableHeader, QString::fromStdString(*problem))};
}

ToolOptions ReadOptions(const ToolParser &tool, const QString &defaultDataFile)
{
    if (!tool.parser.positionalArguments().isEmpty())
        throw UsageError{QStringLiteral("unexpected argument \"%1\"")
                             .arg(tool.parser.positionalArguments().constFirst())};
    ToolOptions options;
    options.mode = ModeOf(tool);
    RefuseStrayOptions(tool, options.mode);
    options.dataFile =
        tool.parser.isSet(tool.data) ? tool.parser.value(tool.data) : defaultDataFile;
    if (tool.parser.isSet(tool.from))
        options.listFile = tool.parser.value(tool.from);
    ReadListShaping(tool, options);
    if (tool.parser.isSet(tool.ward))
        ReadWard(tool, options);
    if (tool.parser.isSet(tool.count))
        options.countText = tool.parser.value(tool.count);
    if (tool.parser.isSet(tool.seed))
        options.seed = static_cast<std::uint32_t>(
            NumberOption(tool, tool.seed, 0xFFFFFFFFu, QStringLiteral("from 0 to 4294967295")));
    if (tool.parser.isSet(tool.format))
        options.format = FormatOption(tool);
    options.outputFile = tool.parser.value(tool.output);
    ReadWindowOutputs(tool, options);
    ReadTabletopOutputs(tool, options);
    ReadStreetSeries(tool, options);
    ReadTableImport(tool, options);
    options.rollExpression = tool.parser.value(tool.roll);
    if (tool.parser.isSet(tool.times))
        options.times = static_cast<int>(
            NumberOption(tool, tool.times, kMostTimes, QStringLiteral("from 0 to 10000000")));
    return options;
}

} // namespace

ParsedCommandLine ParseToolOptions(const QStringList &arguments, const QString &defaultDataFile)
{
    ToolParser tool;
    ParsedCommandLine parsed;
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
    if (tool.parser.isSet(QStringLiteral("version"))) {
        parsed.outcome = ParsedCommandLine::Outcome::Version;
        return parsed;
    }
    try {
        parsed.options = ReadOptions(tool, defaultDataFile);
    } catch (const UsageError &error) {
        parsed.outcome = ParsedCommandLine::Outcome::UsageError;
        parsed.text = error.message;
    }
    return parsed;
}

int ReportUsageError(const QString &problem)
{
    std::fprintf(stderr,
                 "orvane-street: %s\nUsage: orvane-street [options]\n"
                 "Try 'orvane-street --help' for the options.\n",
                 problem.toLocal8Bit().constData());
    return 2;
}
