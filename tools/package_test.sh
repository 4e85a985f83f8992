#!/usr/bin/env bash
# Builds the Debian package with CPack, with the hardening flags and warnings
# as errors, and the test programs with the same flags; checks the package
# with lintian, which must report no error (E:) and no warning (W:); and, as
# root, installs it with apt-get and tries it as an installed user would: the
# version, the changelog, the bench, a short game against the machine
# started in an empty folder (its history then in gam/TEMPHIST.GAM) and the
# manual page.  The package is removed again on the way out, whatever
# happened.  Usage: tools/package_test.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-$PWD/build-deb}"
cmake -S . -B "$build" -DGOGAME_PACKAGE=ON -DGOGAME_WERROR=ON >/dev/null
rm -f "$build"/gogame_*.deb
cmake --build "$build" -j8 --target package >/dev/null
# The tests build with the package's flags too (the package leaves them out).
cmake --build "$build" -j8 --target gogame_tests gogame_engine_alone_test >/dev/null
debs=("$build"/gogame_*_*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "package_test: no package built" >&2
    exit 1
fi
deb="${debs[0]}"
echo "package_test: built $(basename "$deb")"
if command -v lintian >/dev/null; then
    # Informational tags are shown; errors, warnings and a lintian that
    # cannot run fail.
    lint_status=0
    lint="$(lintian --display-info "$deb" 2>&1)" || lint_status=$?
    lint="$(grep -v "^running with root privileges" <<<"$lint" || true)"
    [ -n "$lint" ] && printf '%s\n' "$lint"
    if [ "$lint_status" -ne 0 ] || grep -q "^[EW]: " <<<"$lint"; then
        echo "package_test: lintian reports errors or warnings (status $lint_status)" >&2
        exit 1
    fi
    echo "package_test: lintian: no error, no warning"
else
    echo "package_test: lintian is not installed; the package is not checked" >&2
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "package_test: installing the package needs root; not tried" >&2
    exit 0
fi

export DEBIAN_FRONTEND=noninteractive
work="$(mktemp -d)"
cleanup() {
    apt-get remove -y -qq gogame >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "package_test: $1" >&2
    exit 1
}
apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get install failed"; }
for f in /usr/games/gogame /usr/games/gamtool /usr/share/games/gogame/MESSAGE.TXT \
    /usr/share/games/gogame/JOSEKI.JOS /usr/share/games/gogame/gam/GAME.LST \
    /usr/share/games/gogame/gam/KOFIGHT.GAM /usr/share/doc/gogame/copyright \
    /usr/share/doc/gogame/changelog.gz; do
    [ -f "$f" ] || fail "not installed: $f"
done
grep -q "^License: Expat" /usr/share/doc/gogame/copyright || fail "the copyright file names no licence"
version="$(/usr/games/gogame --version)" || fail "gogame --version failed"
grep -q "^gogame " <<<"$version" || fail "gogame --version says nothing"
# The changelog's first entry is the version the program gives.
zcat /usr/share/doc/gogame/changelog.gz | head -1 | grep -qF "gogame (${version#gogame }) " ||
    fail "the changelog does not begin with $version: $(zcat /usr/share/doc/gogame/changelog.gz | head -1)"
man -w gogame | grep -qx /usr/share/man/man6/gogame.6.gz || fail "no manual page gogame(6)"
man -w gamtool | grep -qx /usr/share/man/man6/gamtool.6.gz || fail "no manual page gamtool(6)"

# From an empty folder, as a user's home: the bench finds the installed
# sample games, and a game stores its history in a gam/ made for it.
mkdir "$work/empty"
cd "$work/empty"
PATH="/usr/games:$PATH" gogame --bench >"$work/bench.txt" 2>&1 || { cat "$work/bench.txt" >&2; fail "gogame --bench failed"; }
grep -q "^positions: [1-9]" "$work/bench.txt" || fail "the bench ran no positions: $(cat "$work/bench.txt")"
grep -q "^signature: " "$work/bench.txt" || fail "the bench gave no signature"
[ -z "$(ls -A)" ] || fail "the bench wrote into the folder: $(ls -A)"
# Black to Ann, play: Ann's D4 and Q4, each answered by the machine as
# White, then halt and quit.  (The headless screen reads data files from the
# current folder only, so the sign-on has no help texts here.)
PATH="/usr/games:$PATH" gogame --headless --keys \
    "087Ann<Enter>17D4<Enter><after:30000>7Q4<Enter><after:30000>00" \
    >"$work/screens.txt" 2>"$work/err.txt" || fail "the game ended with status $?: $(cat "$work/err.txt")"
[ -f gam/TEMPHIST.GAM ] || fail "no gam/TEMPHIST.GAM after the game: $(ls -AR)"
moves="$(grep -c "^(\?N  [1-4][BW]" gam/TEMPHIST.GAM || true)"
[ "$moves" -eq 4 ] || fail "the history holds $moves of the 4 moves: $(cat gam/TEMPHIST.GAM)"

# In a terminal the installed program finds its help texts in its data folder.
if command -v tmux >/dev/null; then
    rm -rf "$work/empty" && mkdir "$work/empty"
    sock="gogame-package-test-$$"
    tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 -s game \
        "cd '$work/empty' && LANG=C.UTF-8 /usr/games/gogame; sleep 60"
    signed_on=""
    for _ in $(seq 1 100); do
        if tmux -L "$sock" capture-pane -p -t game | grep -qF "Choose 7, 9, 1, 3 or 0:"; then
            signed_on=yes
            break
        fi
        sleep 0.1
    done
    screen="$(tmux -L "$sock" capture-pane -p -t game)"
    tmux -L "$sock" kill-server 2>/dev/null || true
    [ -n "$signed_on" ] || fail "the installed program shows no help texts: $screen"
fi
echo "package_test: ok"
