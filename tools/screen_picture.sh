#!/usr/bin/env bash
# Makes the README's picture of a game in progress: builds the game, replays
# 60 moves of the stored game KOFIGHT on the headless screen, writes its last
# screen as an HTML page in the PC's colours (--dump-html) and photographs the
# page with Debian's headless chromium.  As root it installs what is missing.
#   tools/screen_picture.sh [OUT.png]     (default docs/screen.png)
# BUILD_DIR chooses the build folder (default build/).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=tools/need_packages.sh
source "$here/tools/need_packages.sh"
need_packages g++ cmake make libncurses-dev chromium fonts-dejavu-core
out="${1:-$here/docs/screen.png}"
build="${BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target gogame >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/gam" "$work/browser"
cp "$here/data/MESSAGE.TXT" "$here/data/GAME.LST" "$work/"
cp "$here"/data/gam/*.GAM "$work/gam/"

# Sign-on 0; 8 assign Black, 8 old file, 1 the first game of the list
# (KOFIGHT); 1 start the replay; 7 get 60 moves.  The script then runs out of
# keys (status 3) with the board on the screen.
status=0
(cd "$work" && "$build/gogame" --headless --dump-html "$work/screen.html" \
    --keys '08811760<Enter>' >/dev/null 2>&1) || status=$?
if [ "$status" -ne 3 ] || [ ! -s "$work/screen.html" ]; then
    echo "screen_picture.sh: the replay did not end at the board (status $status)" >&2
    exit 1
fi

# 80 columns of 16-pixel DejaVu Sans Mono and 25 lines of 1.17 em, with the
# page's 8-pixel border.
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars \
    --user-data-dir="$work/browser" --force-device-scale-factor=1 \
    --window-size=786,484 --screenshot="$work/screen.png" \
    "file://$work/screen.html" >/dev/null 2>&1
[ -s "$work/screen.png" ] || { echo "screen_picture.sh: chromium made no picture" >&2; exit 1; }
mkdir -p "$(dirname "$out")"
cp "$work/screen.png" "$out"
echo "wrote $out"
