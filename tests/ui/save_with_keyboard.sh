#!/bin/sh
# Drives the real program on an X server as a user would: File > Save Street with the keyboard,
# a path typed into the real save dialog, Enter; then checks the file written.
#   save_with_keyboard.sh ORVANE
set -eu
. "$(dirname "$0")/keyboard_session.sh"
. "$(dirname "$0")/../support/list_records.sh"
start_program "$1"

save_street_by_keyboard "$work/market"
lines=$(list_records "$work/market.csv")
head -n 1 "$work/market.csv" | grep -q ' Ward' || { echo "line 1 is not a ward caption" >&2; exit 1; }
[ "$lines" -eq 8 ] || { echo "expected the ward line and 7 buildings, got $lines lines" >&2; exit 1; }
sed -n 2p "$work/market.csv" | grep -Eq '^"[^"]*","[A-R][A-I]","' || { echo "a record line is malformed" >&2; exit 1; }
echo "saved $work/market.csv: $lines lines"
