# Sourced by the keyboard tests, which drive the real program on an X server.
#   start_program ORVANE           starts it with its home, profile and state in a scratch folder
#                                  $work (removed at exit) and activates its window ($window)
#   save_street_by_keyboard PATH   File > Save Street with the keyboard into the real save dialog:
#                                  types PATH (without .csv) and waits for PATH.csv to be written

start_program() {
    . "$(dirname "$0")/../support/scratch_home.sh"
    work=$scratch
    trap 'kill $pid 2>/dev/null; rm -rf "$work"' EXIT
    "$1" &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --name '^Karvo Orvane$' | head -n 1)
    xdotool windowactivate --sync "$window"
    sleep 0.5
}

save_street_by_keyboard() {
    xdotool key --clearmodifiers alt+f
    sleep 0.5
    xdotool key --clearmodifiers s
    dialog=$(xdotool search --sync --onlyvisible --name '^Save Street Info$' | head -n 1)
    xdotool windowactivate --sync "$dialog"
    sleep 0.5
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key --clearmodifiers Return

    tries=0
    until [ -s "$1.csv" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ]; then
            echo "no street list was written" >&2
            exit 1
        fi
        sleep 0.1
    done
    sleep 0.2
}
