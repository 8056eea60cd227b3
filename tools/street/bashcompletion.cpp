// Writes the bash completion of orvane-street to standard output, made from the tool's own
// option table at build time, so the completion offers exactly the options the tool reads.
#include "optiontable.h"

#include <QTextStream>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// What the completion does for an option's argument.
QString ArgumentAction(const ToolOptionRow &row)
{
    switch (row.completes) {
    case Completes::Files:
        return row.words.isEmpty() ? QStringLiteral("_filedir")
                                   : QStringLiteral("_filedir ") + row.words.constFirst();
    case Completes::Folders:
        return QStringLiteral("_filedir -d");
    case Completes::Words:
        return QStringLiteral("COMPREPLY=($(compgen -W '%1' -- \"$cur\"))")
            .arg(row.words.join(QLatin1Char(' ')));
    case Completes::Nothing:
        break;
    }
    return {}; // a free text: nothing to offer, and no option either
}

} // namespace

int main()
{
    // Options whose arguments complete alike share a case, in the order of the table.
    std::vector<std::pair<QString, QStringList>> cases;
    QStringList options{QStringLiteral("--help"), QStringLiteral("--help-all"),
                        QStringLiteral("--version")};
    for (const ToolOptionRow &row : ToolOptionTable()) {
        options.append(QStringLiteral("--") + row.name);
        if (row.argument.isEmpty())
            continue;
        const QString action = ArgumentAction(row);
        auto same = std::ranges::find(cases, action, &std::pair<QString, QStringList>::first);
        if (same == cases.end())
            same = cases.insert(cases.end(), {action, {}});
        same->second.append(QStringLiteral("--") + row.name);
    }

    QTextStream out(stdout);
    out << "# bash completion for orvane-street" << QString(34, QLatin1Char(' '))
        << "-*- shell-script -*-\n"
           "# Made from the tool's option table when the tool is built.\n\n"
           "_orvane_street()\n{\n    local cur prev words cword\n    _init_completion || return\n\n"
           "    case $prev in\n";
    for (const auto &[action, names] : cases) {
        out << "        " << names.join(QStringLiteral(" | ")) << ")\n";
        if (!action.isEmpty())
            out << "            " << action << "\n";
        out << "            return\n            ;;\n";
    }
    // The options offered, wrapped as a person would write them.
    QStringList lines{QString()};
    for (const QString &option : options) {
        if (lines.last().size() + option.size() >= 80)
            lines.append(QString());
        lines.last() += (lines.last().isEmpty() ? QString() : QStringLiteral(" ")) + option;
    }
    out << "    esac\n\n    COMPREPLY=($(compgen -W '" << lines.join(QStringLiteral("\n        "))
        << "' -- \"$cur\"))\n} &&\n    complete -F _orvane_street orvane-street\n\n"
           "# ex: filetype=sh\n";
    return 0;
}
