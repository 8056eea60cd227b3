/*
 * Builds the tool's option table once and checks a command line against it. Each row says which
 * runs read its option, which run it picks, which options it needs and which it excludes.
 * RunOfOptions makes two passes over the rows in table order. The first lets each given option
 * that picks a run set it and stops at the first clash between modes; the second checks every
 * given option against that run, its needs and its exclusions. Error texts name options and runs
 * through Alternatives and Dashed, with groups and run names taken from the table itself.
 */
#include "optiontable.h"

#include "output/vttgrid.h"
#include "street/buildingkinds.h"
#include "street/model.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The numbers first to last as texts, both ends included, and empty when first exceeds last;
// Numbers(1, 4) gives "1", "2", "3", "4", the words --scale completes.
QStringList Numbers(int first, int last)
{
    QStringList numbers;
    for (int number = first; number <= last; ++number)
        numbers.append(QString::number(number));
    return numbers;
}

// The building kinds' words in the order street::BuildingKinds gives them, turned from UTF-8 views
// into QStrings; --add uses them both in its help and as its completion words.
QStringList KindWords()
{
    QStringList words;
    for (const street::BuildingKind &kind : street::BuildingKinds())
        words.append(QString::fromUtf8(kind.word.data(), static_cast<qsizetype>(kind.word.size())));
    return words;
}

// The VTT grid sizes as texts, the words --grid completes.
QStringList GridSizes()
{
    QStringList sizes;
    for (const int size : output::kVttGridSizes)
        sizes.append(QString::number(size));
    return sizes;
}

// A row an option, laid out as the table it is; its texts are made at compile time.
// clang-format off
std::vector<ToolOptionRow> MakeTable()
{
    // The three mode options that exclude each other; --foundry-tables excludes all three, and
    // --table-from excludes them and --foundry-tables.
    const QStringList modes{u"roll"_s, u"check"_s, u"odds"_s};
    // Each brace is a row in ToolOptionRow's field order: name, argument, help, runs, picks,
    // needs, excludes, completes, words; fields left off take their defaults. Row order matters,
    // since the last given row that picks a run sets it: --from picks ListedStreet and the later
    // --reroll picks RedrawnStreet, so --from F --reroll 2 makes a RedrawnStreet run. Limits in
    // the help texts are filled in with arg from the constants the code checks.
    return {
        {u"data"_s, u"FILE"_s, u"The street data file (default: the bundled city.dat)."_s,
         kAnyStreet | CheckRun | OddsRun | FoundryTablesRun, 0, {}, {}, Completes::Files,
         {u"dat"_s}},
        {u"from"_s, u"FILE"_s, u"Read the street from a street list as Save writes it instead of "
         "making one; its caption picks the ward."_s,
         kAnyStreet, ListedStreet, {}, {}, Completes::Files, {u"csv"_s}},
        {u"reroll"_s, u"N"_s, u"With --from: draw building N (from 1) anew."_s,
         RedrawnStreet, RedrawnStreet, {u"from"_s}},
        {u"keep"_s, u"N[,N...]"_s, u"With --from: make a new street that keeps buildings N,N... "
         "(from 1)."_s,
         RedrawnStreet, RedrawnStreet, {u"from"_s}, {u"reroll"_s}},
        {u"ward"_s, u"WARD"_s, u"The ward: its number, 0 to %1, or its name as the data file "
         "gives it, in any case, with or without \" Ward\" (default 0)."_s
         .arg(street::kWardCount - 1),
         kAnyStreet, 0, {}, {}, Completes::Words, Numbers(0, street::kWardCount - 1)},
        {u"count"_s, u"TEXT"_s, u"The building count, read as the window's count box reads it "
         "(default 7, at most %1)."_s.arg(street::kMostBuildings),
         MadeStreet},
        {u"seed"_s, u"N"_s, u"Seed of the random generator, 0 to 4294967295 (default: from the "
         "clock)."_s,
         MadeStreet | RedrawnStreet | RollsRun},
        {u"add"_s, u"KIND"_s, u"Then add one building of KIND to the street, drawn from its ward "
         "as Street > Add Building draws it: %1."_s.arg(Alternatives(KindWords())),
         MadeStreet, 0, {}, {u"streets"_s}, Completes::Words, KindWords()},
        {u"format"_s, u"FORMAT"_s, u"What to write: text (the printed report), csv (the saved "
         "street list), json or markdown (the Markdown note, its numbered map written beside an "
         "output file, else linked as street.png) (default text)."_s,
         kAnyStreet, 0, {}, {}, Completes::Words, {u"text"_s, u"csv"_s, u"json"_s, u"markdown"_s}},
        {u"output"_s, u"FILE"_s, u"Write to FILE instead of standard output."_s,
         kAnyRun, 0, {}, {}, Completes::Files},
        {u"map"_s, u"FILE"_s, u"Also write the map picture to FILE as PNG."_s,
         kAnyStreet, 0, {}, {}, Completes::Files, {u"png"_s}},
        {u"scale"_s, u"N"_s, u"With --map: the picture's size, 1 to 4 times (default 1)."_s,
         kAnyStreet, 0, {u"map"_s}, {}, Completes::Words, Numbers(1, 4)},
        {u"pdf"_s, u"FILE"_s, u"Also write the street with its numbered map to FILE as PDF, as "
         "the window exports it."_s,
         kAnyStreet, 0, {}, {}, Completes::Files, {u"pdf"_s}},
        {u"who"_s, u"FILE"_s, u"Also write the street's who's who to FILE as PDF: one page, a row "
         "a building, as the window exports it."_s,
         kAnyStreet, 0, {}, {u"streets"_s}, Completes::Files, {u"pdf"_s}},
        {u"uvtt"_s, u"FILE"_s, u"Also write the street as a Universal VTT map to FILE for a "
         "virtual tabletop: the map picture with the grid, walls round the buildings and their "
         "doors; with --streets FILE holds a %d (or %03d) for the street's index, as for csv "
         "files."_s,
         kAnyStreet, 0, {}, {}, Completes::Files, {u"uvtt"_s}},
        {u"foundry"_s, u"DIR"_s, u"Also write the street for a virtual tabletop to the folder "
         "DIR: street-journal.json (a journal entry with the key and a page for each building), "
         "street-scene.json (a scene with a note on each building) and street.png, the map it "
         "shows."_s,
         kAnyStreet, 0, {}, {}, Completes::Folders},
        {u"foundry-module"_s, u"DIR"_s, u"Also write the street as a module for a virtual "
         "tabletop to the folder DIR: DIR/orvane-street/ holds module.json, the map picture and a "
         "compendium pack with one adventure (the scene with walls, doors and a pin on each "
         "building opening its journal page, the journal and the data file's roll tables)."_s,
         kAnyStreet, 0, {}, {}, Completes::Folders},
        {u"grid"_s, u"N"_s, u"With --uvtt, --foundry or --foundry-module: the pixels a grid "
         "cell, 64, 96, 128 or 160 (default 128)."_s,
         kAnyStreet, 0, {u"uvtt"_s, u"foundry"_s, u"foundry-module"_s}, {}, Completes::Words,
         GridSizes()},
        {u"numbers"_s, {}, u"With --uvtt, --foundry or --foundry-module: draw the building "
         "numbers on the map."_s,
         kAnyStreet, 0, {u"uvtt"_s, u"foundry"_s, u"foundry-module"_s}},
        {u"streets"_s, u"N"_s, u"Make N streets one after another (1 to 1000000), each with its "
         "own number drawn from --seed: json writes one a line, text one after another, csv one "
         "file each to --output, whose %d (or %03d) is the street's index from 0."_s,
         kAnyStreet},
        {u"roll"_s, u"EXPR"_s, u"Roll a dice expression such as 3d10 instead."_s,
         RollsRun, RollsRun, {}, {u"check"_s, u"odds"_s}},
        {u"times"_s, u"N"_s, u"With --roll: how many rolls, one a line (default 1)."_s,
         RollsRun},
        {u"check"_s, {}, u"Check the data file and list its problems instead."_s,
         CheckRun, CheckRun, {}, {u"roll"_s, u"odds"_s}},
        {u"odds"_s, {}, u"Print the chance of every row of every table instead; after the rows, "
         "\"blank row\" is the chance of a roll of 0 or less that no row takes (an empty text) and "
         "\"no row\" that of a roll above every High (the draw reports an error)."_s,
         OddsRun, OddsRun, {}, {u"roll"_s, u"check"_s}},
        {u"foundry-tables"_s, u"DIR"_s, u"Write each table of the data file to the folder DIR as "
         "a roll table for a virtual tabletop instead, weighted by the chances of --odds."_s,
         FoundryTablesRun, FoundryTablesRun, {}, modes, Completes::Folders},
        {u"table-from"_s, u"FILE"_s, u"Print a table section made of FILE instead: a CSV of rows "
         "(1-3,Goblins or Goblins,3), a list from a book under its dice (d8, then 1 Lever, 2-3 "
         "Wheel...) or one entry a line (Ruby ^3 for a weight), each row keeping its share of "
         "the rolls."_s,
         TableImportRun, TableImportRun, {}, modes + QStringList{u"foundry-tables"_s},
         Completes::Files},
        {u"header"_s, u"HEADER"_s, u"With --table-from: the section's header, such as "
         "\"[Gems]\"."_s,
         TableImportRun},
    };
}
// clang-format on

QStringList Dashed(const QStringList &names)
{
    // Each name with "--" before it, in the same order, for the error texts.
    QStringList dashed;
    for (const QString &name : names)
        dashed.append(QStringLiteral("--") + name);
    return dashed;
}

using Given = std::function<bool(const QString &)>;

bool AnyGiven(const Given &given, const QStringList &names)
{
    // False for an empty list, so a row with no needs would look unmet; StrayOption tests needs
    // for emptiness first for that reason.
    return std::ranges::any_of(names, given);
}

// Whether the option picks what the tool does instead of a street.
bool PicksMode(const ToolOptionRow &row)
{
    // The street runs all lie inside kAnyStreet, so only rows picking a mode pass: --roll,
    // --check, --odds, --foundry-tables and --table-from. A row that picks nothing fails as well.
    return (row.picks & ~kAnyStreet) != 0;
}

// What an option that picks a mode cannot go with. Options that each exclude all the others are
// alternatives, named together in the table's order.
std::optional<QString> CombinedModes(const Given &given, const ToolOptionRow &row)
{
    if (!AnyGiven(given, row.excludes))
        return std::nullopt;
    // The exclusions are mutual when every excluded option's row excludes this one back. With
    // --roll and --odds, the --roll row comes first; --check and --odds both exclude --roll, so
    // the text is "--roll, --check and --odds cannot be combined", named in table order.
    const bool alternatives = std::ranges::all_of(row.excludes, [&](const QString &other) {
        return ToolOption(other).excludes.contains(row.name);
    });
    if (alternatives) {
        QStringList group;
        for (const ToolOptionRow &member : ToolOptionTable())
            if (member.name == row.name || row.excludes.contains(member.name))
                group.append(QStringLiteral("--") + member.name);
        return QStringLiteral("%1 cannot be combined")
            .arg(Alternatives(group, QStringLiteral("and")));
    }
    // One-sided exclusion: --roll with --foundry-tables passes the --roll row, since --roll does
    // not exclude it. The --foundry-tables row then gives "--foundry-tables cannot be combined
    // with --roll, --check or --odds".
    return QStringLiteral("--%1 cannot be combined with %2")
        .arg(row.name, Alternatives(Dashed(row.excludes)));
}

// The runs an option goes with, as a usage error names them in run `run`.
QString RunsText(unsigned runs, unsigned run)
{
    // Between streets the difference is where the street comes from.
    if ((run & kAnyStreet) && (runs & MadeStreet))
        return QStringLiteral("a street that is made, not one read with --from");
    // Otherwise the run names follow. "a street run" comes first if any street run reads the
    // option, then each mode option whose picked run is among `runs`. --data in a --table-from run
    // gives "a street run, --check, --odds or --foundry-tables only"; --times in a --check run
    // gives "--roll only".
    QStringList names;
    if (runs & kAnyStreet)
        names.append(QStringLiteral("a street run"));
    for (const ToolOptionRow &row : ToolOptionTable())
        if ((row.picks & runs & ~kAnyStreet) != 0)
            names.append(QStringLiteral("--") + row.name);
    return Alternatives(names) + QStringLiteral(" only");
}

// What is wrong with an option given in run `run`: without an option it needs, in a run that does
// not read it, or with an option it excludes.
std::optional<QString> StrayOption(const Given &given, const ToolOptionRow &row, unsigned run)
{
    // Needs are checked before the run, so an option given without its partner is told about the
    // partner. --scale without --map gives "--scale goes with --map only".
    if (!row.needs.isEmpty() && !AnyGiven(given, row.needs))
        return QStringLiteral("--%1 goes with %2 only")
            .arg(row.name, Alternatives(Dashed(row.needs)));
    // For example, --count after --from F: the run is ListedStreet, which --count's MadeStreet
    // does not cover, so the first branch of RunsText names a made street.
    if ((row.runs & run) == 0)
        return QStringLiteral("--%1 goes with %2").arg(row.name, RunsText(row.runs, run));
    // Mode rows are skipped, because any clash of theirs already ended the first pass of
    // RunOfOptions. --keep is a street row, so --keep with --reroll gives "--keep goes with no
    // --reroll".
    if (!PicksMode(row) && AnyGiven(given, row.excludes))
        return QStringLiteral("--%1 goes with no %2")
            .arg(row.name, Alternatives(Dashed(row.excludes)));
    return std::nullopt;
}

} // namespace

std::span<const ToolOptionRow> ToolOptionTable()
{
    // Made on the first call only; the span views this static vector, so it stays valid to the end
    // of the program.
    static const std::vector<ToolOptionRow> table = MakeTable();
    return table;
}

const ToolOptionRow &ToolOption(const QString &name)
{
    const std::span<const ToolOptionRow> table = ToolOptionTable();
    // The name is not looked for before the dereference, so it must be a row's name. Here
    // CombinedModes calls it only with names from excludes lists, and each of them names a row.
    return *std::ranges::find(table, name, &ToolOptionRow::name);
}

QString Alternatives(const QStringList &words, const QString &last)
{
    // Fewer than two words are joined with nothing: an empty text for none, the word itself for
    // one.
    if (words.size() < 2)
        return words.join(QString());
    // All but the last word are joined by ", ", then `last` and the last word: {"a", "b", "c"}
    // gives "a, b or c" and {"a", "b"} gives "a or b".
    return words.mid(0, words.size() - 1).join(QStringLiteral(", ")) + QLatin1Char(' ') + last +
           QLatin1Char(' ') + words.constLast();
}

OptionsRun RunOfOptions(const std::function<bool(const QString &)> &given)
{
    // Stays MadeStreet when no given option picks a run, as for a bare command line.
    OptionsRun run;
    for (const ToolOptionRow &row : ToolOptionTable()) {
        // Rows that pick nothing, such as --output, cannot set the run; they are checked only in
        // the second pass.
        if (row.picks == 0 || !given(row.name))
            continue;
        if (PicksMode(row) && (run.problem = CombinedModes(given, row)))
            return run;
        // Later rows overwrite this, so a given mode replaces any street run picked before it in
        // the table.
        run.run = row.picks;
    }
    // Every option given goes with the others and the run, so nothing given is silently ignored.
    for (const ToolOptionRow &row : ToolOptionTable())
        if (given(row.name) && (run.problem = StrayOption(given, row, run.run)))
            return run;
    return run;
}
