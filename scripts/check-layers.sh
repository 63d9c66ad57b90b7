#!/usr/bin/env bash
# Includes only point down, and only platform/sdl talks to SDL.
set -uo pipefail
cd "$(dirname "$0")/.."

status=0
forbid() { # <pattern of includes> <grep arguments naming the files>
    if grep -rnE --include='*.h' --include='*.cpp' "^#include [\"<]($1)" "${@:2}"; then status=1; fi
}
forbid '(framework|game|backend|app|tools|tests)/' platform
forbid '(game|backend|app|tools|tests|platform/sdl)/' framework
forbid '(backend|app|tools|tests|platform/sdl)/' game
forbid '(framework|game|app|tools|tests|platform/sdl)/' backend
forbid '(tools|tests)/' app
forbid 'SDL|platform/sdl/' --exclude-dir=sdl platform
forbid 'SDL' framework game backend app tools

((status == 0)) || echo "The includes above point the wrong way: see docs/architecture.md." >&2
exit $status
