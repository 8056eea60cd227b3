#!/bin/sh
# Kills the real program with SIGKILL at many moments of its start-up, while it keeps the street
# it shows for the next run, and checks the kept files after each kill: each is absent or whole
# (the ward line and seven records, each ending in CR LF; a record's details, when the data file
# has any, are lines of its fifth field), never half written.
#   laststreet_kill_test.sh PROGRAM
set -eu
program=$1
. "$(dirname "$0")/../support/scratch_home.sh"
state=$XDG_STATE_HOME
export QT_QPA_PLATFORM=offscreen

check_whole() {
    [ -e "$1" ] || return 0
    cr=$(printf '\r')
    records=$(grep -cE '^"[^"]*","([A-R][A-I]|  )?","[^"]*","[^"]*"('"$cr"'$|,")' "$1" || true)
    if [ "$records" -ne 7 ] || [ "$(tail -c 3 "$1" | od -An -c | tr -d ' ')" != '"\r\n' ]; then
        echo "not whole after a kill at ${2} ms: $1" >&2
        cat -A "$1" >&2
        exit 1
    fi
}

kills=0
for delay in 0 20 40 60 80 100 130 160 190 220 250 280 310 340 370 400 450 500 600 800; do
    "$program" >/dev/null 2>&1 &
    pid=$!
    sleep "$(printf '0.%03d' "$delay")"
    kill -9 "$pid" 2>/dev/null && kills=$((kills + 1))
    wait "$pid" 2>/dev/null || true
    check_whole "$state/orvane/last-street.csv" "$delay"
    check_whole "$state/orvane/previous-street.csv" "$delay"
done
[ -e "$state/orvane/last-street.csv" ] || { echo "no street was ever kept" >&2; exit 1; }
echo "$kills kills, the kept street whole after each"
