#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
    cd "$root"
    scripts/install-packages.sh scripts/packages.txt
    [[ -f build/release/build.ninja ]] || cmake --preset release
    cmake --build --preset release --target slinkwell
)
exec "$root/build/release/bin/slinkwell" "$@"
