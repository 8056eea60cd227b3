#!/bin/sh
# Drives the real program on an X server as a user would: File > Save Street with the keyboard,
# a path typed into the real save dialog, Enter; then checks the file written.
#   save_with_keyboard.sh ORVANE
set -eu
orvane=$1
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

"$orvane" &
pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Karvo Orvane$' | head -n 1)
xdotool windowactivate --sync "$window"

xdotool key --window "$window" --clearmodifiers alt+f
sleep 0.5
xdotool key --clearmodifiers s
dialog=$(xdotool search --sync --onlyvisible --name '^Save Street Info$' | head -n 1)
xdotool windowactivate --sync "$dialog"
sleep 0.5
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$work/market"
xdotool key --clearmodifiers Return

tries=0
until [ -s "$work/market.csv" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then
        echo "no street list was written" >&2
        exit 1
    fi
    sleep 0.1
done
sleep 0.2
lines=$(grep -c . "$work/market.csv")
head -n 1 "$work/market.csv" | grep -q ' Ward' || { echo "line 1 is not a ward caption" >&2; exit 1; }
[ "$lines" -eq 8 ] || { echo "expected the ward line and 7 buildings, got $lines lines" >&2; exit 1; }
sed -n 2p "$work/market.csv" | grep -Eq '^"[^"]*","[A-R][A-I]","' || { echo "a record line is malformed" >&2; exit 1; }
echo "saved $work/market.csv: $lines lines"
