#!/bin/sh
# Runs a test program on a private X server under openbox, with a home of its own:
#   run_under_openbox.sh OPENBOX_CONFIG PROGRAM [ARGUMENTS...]
set -eu
. "$(dirname "$0")/../support/scratch_home.sh"
status=0
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" sh -c '
    config=$1
    shift
    openbox --config-file "$config" >/dev/null 2>&1 &
    wm=$!
    trap "kill $wm 2>/dev/null" EXIT
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ]; then
            echo "openbox did not start" >&2
            exit 1
        fi
        sleep 0.1
    done
    QT_QPA_PLATFORM=xcb "$@"
' run_under_openbox "$@" || status=$?
exit "$status"
