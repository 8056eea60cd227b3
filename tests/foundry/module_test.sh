#!/bin/sh
# The tool's tabletop module read back by the tabletop's own readers, pinned in package-lock.json:
#   module_test.sh TOOL SOURCE_FOLDER READERS_FOLDER
# READERS_FOLDER (in the build folder) gets the readers with `npm ci`, again whenever the lock
# changes; a registry that cannot be reached then fails the test.
set -eu
tool=$1
source=$2
readers=$3
. "$source/../support/scratch_home.sh"

mkdir -p "$readers"
if ! cmp -s "$source/package-lock.json" "$readers/installed-lock.json"; then
    cp "$source/package.json" "$source/package-lock.json" "$readers/"
    (cd "$readers" && npm ci --no-audit --no-fund --no-update-notifier --loglevel=error) ||
        { echo "module_test: the readers could not be installed with npm ci" >&2; exit 1; }
    cp "$source/package-lock.json" "$readers/installed-lock.json"
fi
cp "$source/checkmodule.mjs" "$source/tsconfig.json" "$readers/"

# A fixed street with doors, the module and the Universal VTT map from the same run.
"$tool" --seed 7 --count 30 --grid 96 --numbers --uvtt "$scratch/street.uvtt" \
    --foundry-module "$scratch/modules" >/dev/null
module="$scratch/modules/orvane-street"

# Exported again, the same street gives the same module, ids and all. (Compared before the
# readers open the pack, which they write to.)
"$tool" --seed 7 --count 30 --grid 96 --numbers --foundry-module "$scratch/again" >/dev/null
diff -r "$module" "$scratch/again/orvane-street"

(cd "$readers" && node checkmodule.mjs "$module" "$scratch/street.uvtt" "$scratch/extracted" \
    adventure.ts)
(cd "$readers" && node_modules/.bin/tsc -p tsconfig.json)
echo "module_test: read back and checked"
