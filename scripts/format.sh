#!/usr/bin/env bash
# Formats every source file; with --check, only reports those that need it.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find app backend framework game platform tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -r -P "$(nproc)" -n 40 clang-format "${mode[@]}"
