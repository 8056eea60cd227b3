#!/bin/sh
# Drives the real program on an X server as a user would: File > Save Street with the keyboard,
# a path typed into the real save dialog, Enter; then checks the file written.
#   save_with_keyboard.sh ORVANE
set -eu
. "$(dirname "$0")/keyboard_session.sh"
start_program "$1"

save_street_by_keyboard "$work/market"
# A record starts a line with its type and location; its details, when the data file has any,
# follow on lines of their own inside its last field.
records=$(grep -Ec '^"[^"]*","[A-R][A-I]","' "$work/market.csv")
head -n 1 "$work/market.csv" | grep -q ' Ward' || { echo "line 1 is not a ward caption" >&2; exit 1; }
[ "$records" -eq 7 ] || { echo "expected 7 buildings, got $records records" >&2; exit 1; }
sed -n 2p "$work/market.csv" | grep -Eq '^"[^"]*","[A-R][A-I]","' || { echo "a record line is malformed" >&2; exit 1; }
echo "saved $work/market.csv: $records records"
