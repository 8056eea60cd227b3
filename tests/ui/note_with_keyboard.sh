#!/bin/sh
# Drives the real program on an X server with the keyboard alone: F6 to the map, Home to the
# first building, Enter to write its notes, Ctrl+Enter to keep them, then File > Save Street;
# checks that the note is in the first building's record of the file written.
#   note_with_keyboard.sh ORVANE
set -eu
. "$(dirname "$0")/keyboard_session.sh"
start_program "$1"

xdotool key --window "$window" --clearmodifiers F6
sleep 0.2
xdotool key --clearmodifiers Home
sleep 0.2
xdotool key --clearmodifiers Return
sleep 0.3
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "Owes the guild"
xdotool key --clearmodifiers ctrl+Return
sleep 0.3

save_street_by_keyboard "$work/noted"
sed -n 2p "$work/noted.csv" | grep -Eq ',"Owes the guild"' ||
    { echo "the first building's record lacks the note: $(sed -n 2p "$work/noted.csv")" >&2; exit 1; }
echo "saved $work/noted.csv with the note in the first record"
