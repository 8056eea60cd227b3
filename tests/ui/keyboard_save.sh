# Sourced by the keyboard tests: File > Save Street with the keyboard into the real save dialog.
#   save_street_by_keyboard PATH   types PATH (without .csv) and waits for PATH.csv to be written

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
