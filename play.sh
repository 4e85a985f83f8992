#!/usr/bin/env bash
# Builds the game and starts it in its play folder (play/, not tracked), which
# is created on the first run and seeded with the shipped data files.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tools/need_packages.sh
source "$here/tools/need_packages.sh"
need_packages g++ cmake make libncurses-dev
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$(nproc)" --target gogame gamtool >/dev/null
play="${GOGAME_PLAY_DIR:-$here/play}"
mkdir -p "$play/gam"
for f in MESSAGE.TXT JOSEKI.JOS GAME.LST; do
    [ -f "$here/data/$f" ] && [ ! -e "$play/$f" ] && cp "$here/data/$f" "$play/$f"
done
if [ -d "$here/data/gam" ]; then
    for f in "$here"/data/gam/*.GAM; do
        [ -e "$f" ] && [ ! -e "$play/gam/$(basename "$f")" ] && cp "$f" "$play/gam/"
    done
fi
cd "$play"
exec "$here/build/gogame" "$@"
