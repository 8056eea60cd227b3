#!/usr/bin/env bash
# Keeps the manual pages and the bash completion in step with the tool: the long options of
# `orvane-street --help`, which are those of the tool's option table, are exactly those the manual
# page describes and names in its synopsis and the completion (made from the table) offers, every
# --format value the completion offers is one the tool takes, and both pages render without a
# warning.
#   tool_docs_test.sh ORVANE_STREET MAN_DIR COMPLETION_FILE
set -euo pipefail
tool=$1
man_dir=$2
completion=$3
failed=0
fail() {
    echo "$*" >&2
    failed=1
}

# The first long option of each entry of the help's option list, which starts two blanks in;
# descriptions mention others, and their wrapped lines may start with one.
help_options=$("$tool" --help | sed -nE 's/^  (-[[:alnum:]], )?(--[[:alnum:]-]+).*/\2/p' | sort)
[ -n "$help_options" ] || { echo "no options read from $tool --help" >&2; exit 1; }

# Options are described in the OPTIONS section, each as the tag of a .TP paragraph.
page_options=$(awk '/^\.SH/ { in_options = ($2 == "OPTIONS") }
                    in_options && tagged { gsub(/\\-/, "-"); print } { tagged = ($0 == ".TP") }' \
                   "$man_dir/orvane-street.6" | grep -oE -- '--[[:alnum:]-]+' | sort -u)
if [ "$page_options" != "$help_options" ]; then
    fail "orvane-street.6 describes other options than --help lists:"
    diff <(echo "$help_options") <(echo "$page_options") >&2 || true
fi

# The synopsis names every option, on the lines from .SH SYNOPSIS to the next section.
synopsis_options=$(awk '/^\.SH/ { in_synopsis = ($2 == "SYNOPSIS"); next }
                        in_synopsis { gsub(/\\-/, "-"); print }' "$man_dir/orvane-street.6" |
                       grep -oE -- '--[[:alnum:]-]+' | sort -u)
if [ "$synopsis_options" != "$help_options" ]; then
    fail "the synopsis of orvane-street.6 names other options than --help lists:"
    diff <(echo "$help_options") <(echo "$synopsis_options") >&2 || true
fi

[ -r /usr/share/bash-completion/bash_completion ] ||
    { echo "bash-completion is not installed (scripts/install-deps)" >&2; exit 1; }
# What the completion offers after the words of a command line, one a line.
complete_line() {
    bash -c 'source /usr/share/bash-completion/bash_completion
             source "$1"
             COMP_LINE=$2
             COMP_POINT=${#COMP_LINE}
             read -ra COMP_WORDS <<<"$COMP_LINE"
             [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
             COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
             _orvane_street orvane-street "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
             printf "%s\n" "${COMPREPLY[@]}"' completion "$completion" "$1"
}
completed_options=$(complete_line "orvane-street --" | sort)
if [ "$completed_options" != "$help_options" ]; then
    fail "the completion offers other options than --help lists:"
    diff <(echo "$help_options") <(echo "$completed_options") >&2 || true
fi
formats=$(complete_line "orvane-street --format ")
[ -n "$formats" ] || fail "the completion offers no --format value"
for format in $formats; do
    "$tool" --seed 1 --format "$format" >/dev/null ||
        fail "the completion offers --format $format, which the tool refuses"
done

for page in orvane.6 orvane-street.6; do
    warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$man_dir/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page renders with warnings: $warnings"
done
exit $failed
