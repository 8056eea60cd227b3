#!/bin/sh
# Runs a test program with a home, profile and state folder of its own (scratch_home.sh):
#   in_scratch_home.sh PROGRAM [ARGUMENTS...]
set -eu
. "$(dirname "$0")/scratch_home.sh"
status=0
"$@" || status=$?
exit "$status"
