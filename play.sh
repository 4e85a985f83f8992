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

# Says what play.sh is doing, on standard error.
say() { echo "play.sh: $*" >&2; }

# Reads the build's output and shows how far it has come once it compiles
# anything: one line rewritten in a terminal, a line per tenth elsewhere.
show_progress() {
    local line pct shown=-10 started=""
    while IFS= read -r line; do
        case "$line" in
        "["*"%] "*) ;;
        *) continue ;;
        esac
        pct="${line#[}"
        pct="${pct%%%]*}"
        pct="${pct// /}"
        case "$line" in *"Building "* | *"Linking "*) started=yes ;; esac
        [ -n "$started" ] && [[ "$pct" =~ ^[0-9]+$ ]] || continue
        if [ -t 2 ]; then
            printf '\rplay.sh: building ... %3d%%' "$pct" >&2
            shown="$pct"
        elif [ "$pct" -ge $((shown + 10)) ]; then
            say "building ... $pct%"
            shown="$pct"
        fi
    done
    if [ -t 2 ] && [ "$shown" -ge 0 ]; then printf '\n' >&2; fi
    return 0
}

# Builds the two programs, showing the progress; on a failure shows the
# build's own messages and stops.
build_game() {
    local log status
    log="$(mktemp)"
    set +e
    cmake --build "$build" -j"$(nproc)" --target gogame gamtool 2>&1 | tee "$log" | show_progress
    status=${PIPESTATUS[0]}
    set -e
    if [ "$status" -ne 0 ]; then
        say "the build failed:"
        grep -v '^\[ *[0-9]*%\]' "$log" >&2 || true
        rm -f "$log"
        exit "$status"
    fi
    rm -f "$log"
}

if [ ! -f "$build/CMakeCache.txt" ]; then
    # About 90 seconds of processor time, shared by the cores.
    cores="$(nproc)"
    say "building the game in $build for its first run (Release); this usually" \
        "takes about $(((90 + cores - 1) / cores + 10)) seconds with $cores cores ..."
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
build_game
type="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"
if [ "$type" != Release ]; then
    say "$build is a ${type:-typeless} build, not Release as play.sh makes it, so the" \
        "machine plays more slowly; to make it Release:" \
        "cmake -S '$here' -B '$build' -DCMAKE_BUILD_TYPE=Release"
fi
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
        say "installing goban-original-games (professional game records) with apt-get ..."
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
        say "importing the professional games of goban-original-games from $pro_src" \
            "into $play/pro, once (a few seconds; the report goes to $play/pro/IMPORT.LOG) ..."
        "$build/gamtool" import "$pro_src" -o "$play/pro" --force >"$play/pro/IMPORT.LOG" 2>&1 || true
        refresh_list "$play/pro" "$play/pro/GAME.LST" 2>/dev/null
        echo "play.sh: professional games in $play/pro ($(tail -1 "$play/pro/IMPORT.LOG"));" \
            "replay them with \"5- New game directory\" pro\\ and \"8- Old file\"" >&2
    elif [ "$(id -u)" -eq 0 ]; then
        echo "play.sh: the professional games (goban-original-games) could not be installed; playing with the shipped games" >&2
    else
        say "for the professional games run as root (or with sudo):" \
            "apt-get install -y goban-original-games; playing with the shipped games"
    fi
fi
cd "$play"
exec "$build/gogame" "$@"
