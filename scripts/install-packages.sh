#!/usr/bin/env bash
# Installs whichever packages of the given lists are missing.
set -euo pipefail

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: make sure the equivalents of $* are installed." >&2
    exit 0
fi

missing=()
for package in $(grep -hv '^#' "$@"); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
