#!/usr/bin/env bash
# Builds the game and starts it in its play folder (play/, not tracked), which
# is created on the first run and seeded with the shipped data files.  The
# list of stored games GAME.LST is made again from gam/ at every start (and
# the GAME.LST of every folder of the play folder that has one), and
# the professional games of the Debian package goban-original-games are
# installed when possible and imported once into pro/, with a list of their
# own.  GOGAME_PLAY_DIR chooses the play folder, GOGAME_BUILD_DIR the build
# folder (build/ by default).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tools/need_packages.sh
source "$here/tools/need_packages.sh"
need_packages g++ cmake make libncurses-dev
build="${GOGAME_BUILD_DIR:-$here/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target gogame gamtool >/dev/null
play="${GOGAME_PLAY_DIR:-$here/play}"
mkdir -p "$play/gam"
for f in MESSAGE.TXT JOSEKI.JOS; do
    [ -f "$here/data/$f" ] && [ ! -e "$play/$f" ] && cp "$here/data/$f" "$play/$f"
done
if [ -d "$here/data/gam" ]; then
    for f in "$here"/data/gam/*.GAM; do
        [ -e "$f" ] && [ ! -e "$play/gam/$(basename "$f")" ] && cp "$f" "$play/gam/"
    done
fi
# The list of the games in gam/, and that of every folder with a list of its
# own, made again so that every stored game can be chosen.
refresh_list() { # FOLDER LIST
    local new="${2%/*}/.GAME.LST.new"
    if "$build/gamtool" list "$1" >"$new"; then mv -f "$new" "$2"; else rm -f "$new"; fi
}
refresh_list "$play/gam" "$play/GAME.LST"
for list in "$play"/*/GAME.LST; do
    if [ -f "$list" ]; then refresh_list "${list%/*}" "$list"; fi
done

# The professional games, imported once: pro/GAME.LST marks a finished import.
pro_installed() {
    dpkg-query -W -f='${Status}' goban-original-games 2>/dev/null | grep -q "install ok installed"
}
if [ ! -f "$play/pro/GAME.LST" ]; then
    if ! pro_installed && [ "$(id -u)" -eq 0 ]; then
        echo "Installing goban-original-games (professional game records) ..." >&2
        { DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq goban-original-games; } \
            >/dev/null 2>&1 || true
    fi
    pro_src=""
    if pro_installed; then
        pro_src="$(dpkg -L goban-original-games | grep -Eim1 '\.(sgf|mgt)$' || true)"
        pro_src="${pro_src%/*}"
    fi
    if [ -n "$pro_src" ] && [ -d "$pro_src" ]; then
        mkdir -p "$play/pro"
        "$build/gamtool" import "$pro_src" -o "$play/pro" --force >"$play/pro/IMPORT.LOG" 2>&1 || true
        refresh_list "$play/pro" "$play/pro/GAME.LST" 2>/dev/null
        echo "play.sh: professional games in $play/pro ($(tail -1 "$play/pro/IMPORT.LOG"));" \
            "replay them with \"5- New game directory\" pro\\ and \"8- Old file\"" >&2
    elif [ "$(id -u)" -eq 0 ]; then
        echo "play.sh: the professional games (goban-original-games) could not be installed; playing with the shipped games" >&2
    else
        echo "play.sh: for the professional games run: sudo apt-get install -y goban-original-games; playing with the shipped games" >&2
    fi
fi
cd "$play"
exec "$build/gogame" "$@"
