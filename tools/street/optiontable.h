#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>

// What a run of the tool does: a street by where it comes from, or one of the other modes.
enum ToolRun : unsigned {
    MadeStreet = 1U << 0,    // drawn anew
    ListedStreet = 1U << 1,  // read with --from as it is
    RedrawnStreet = 1U << 2, // read with --from, some of it drawn anew with --reroll or --keep
    RollsRun = 1U << 3,
    CheckRun = 1U << 4,
    OddsRun = 1U << 5,
    FoundryTablesRun = 1U << 6,
    TableImportRun = 1U << 7,
};
inline constexpr unsigned kAnyStreet = MadeStreet | ListedStreet | RedrawnStreet;
inline constexpr unsigned kAnyRun = (TableImportRun << 1) - 1;

// How the bash completion completes an option's argument.
enum class Completes { Nothing, Files, Folders, Words };

// One option of the tool, as the parser reads it, --help describes it and the completion offers it.
struct ToolOptionRow {
    QString name;     // without the dashes
    QString argument; // empty: a flag
    QString help;
    unsigned runs;             // the runs that read it; given in another, a usage error
    unsigned picks = 0;        // the run it makes, if given it says what the run is
    QStringList needs = {};    // one of these must be given with it
    QStringList excludes = {}; // none of these may be given with it
    Completes completes = Completes::Nothing;
    QStringList words = {}; // Files: the name's extension, if any; Words: what the argument takes
};

// Every option of the tool, in the order --help lists them. A run is picked by the last option
// given that picks one, so the rows of a street's own come before those of the other modes.
std::span<const ToolOptionRow> ToolOptionTable();

// The row of the option named `name`; it must be in the table.
const ToolOptionRow &ToolOption(const QString &name);

// "a, b or c": the words given, the last after `last`.
QString Alternatives(const QStringList &words, const QString &last = QStringLiteral("or"));

// The run the options given make, or what is wrong with them together.
struct OptionsRun {
    unsigned run = MadeStreet;
    std::optional<QString> problem;
};
// `given` tells whether the option of a name is on the command line.
OptionsRun RunOfOptions(const std::function<bool(const QString &)> &given);
