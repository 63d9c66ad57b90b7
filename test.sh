#!/usr/bin/env bash
# Installs what is missing, checks layout and layering, then builds and tests the given presets (default: all of CI's).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

if [[ ${1-} == -h || ${1-} == --help ]]; then
    echo "Usage: ./test.sh [PRESET...]"
    echo "Installs what is missing, checks layout and layering, then builds and tests each preset:"
    echo "by default release, sanitize, fuzz and thread, as CI does."
    exit 0
fi

scripts/install-packages.sh scripts/packages.txt scripts/test-packages.txt
scripts/format.sh --check
scripts/check-layers.sh

# fuzz: a short run of each fuzz target; thread: the tests of the threaded code under ThreadSanitizer.
(($#)) || set -- release sanitize fuzz thread
for preset in "$@"; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
