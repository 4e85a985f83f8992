#!/usr/bin/env bash
# Builds the game and runs every test (unit, headless screen and terminal
# tests).  Extra arguments go to CMake; BUILD_DIR chooses the build folder.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tools/need_packages.sh
source "$here/tools/need_packages.sh"
need_packages g++ cmake make libncurses-dev libgtest-dev tmux python3
dir="${BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
set +e
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$(nproc)" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
if ! grep -Eq '^100% tests passed|tests passed, 0 tests failed' "$log" || ! grep -Eq 'out of [1-9][0-9]*' "$log"; then
    [ "$status" -eq 0 ] && status=1
    echo "test.sh: no tests ran or some failed" >&2
fi
exit "$status"
