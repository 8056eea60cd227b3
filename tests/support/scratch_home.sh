# Sourced by every test that starts a program: a fresh scratch folder $scratch, removed at exit,
# holds the home, profile, state, cache and data folders of everything the test starts, so no
# test reads or changes the user's own files. A test that needs more at exit sets its own trap
# and removes $scratch there too.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_STATE_HOME="$scratch/state" \
    XDG_CACHE_HOME="$scratch/cache" XDG_DATA_HOME="$scratch/data"
mkdir -p "$HOME"
