#!/bin/sh
# Installs the build into a temporary prefix and checks that what a user gets there starts on
# its bundled data file: the window records its installed path in the profile and keeps its
# street in the state folder (both the test's own), and the command-line tool makes a street from
# the bundled city.dat without a report.
#   install_test.sh BUILD_DIR
set -eu
build=$1
. "$(dirname "$0")/../support/scratch_home.sh"
prefix="$scratch/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/orvane bin/orvane-street lib/orvane/city.dat lib/orvane/village.dat lib/orvane/street.hlp \
    share/applications/orvane.desktop share/icons/hicolor/32x32/apps/orvane.png \
    share/man/man6/orvane.6.gz share/man/man6/orvane-street.6.gz \
    share/bash-completion/completions/orvane-street share/metainfo/org.orvane.Orvane.metainfo.xml; do
    [ -e "$prefix/$file" ] || { echo "missing after install: $file" >&2; exit 1; }
done

QT_QPA_PLATFORM=offscreen "$prefix/bin/orvane" &
window=$!
tries=0
until grep -q "^Orvane=$prefix/lib/orvane/orvane\$" "$XDG_CONFIG_HOME/win.ini" 2>/dev/null &&
    [ -s "$XDG_STATE_HOME/orvane/last-street.csv" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then
        kill "$window"
        echo "the installed window did not start" >&2
        exit 1
    fi
    sleep 0.1
done
sleep 1
kill -0 "$window" || { echo "the installed window ended by itself" >&2; exit 1; }
kill "$window"

"$prefix/bin/orvane-street" --seed 11 --format json >"$prefix/street.json"
tr -d ' \n' <"$prefix/street.json" | grep -q '"reports":\[\]' || { echo "the bundled street gave reports" >&2; exit 1; }
grep -q '"location": *"[A-R][A-I]"' "$prefix/street.json" || { echo "no placed building" >&2; exit 1; }
echo "installed and started from $prefix"
