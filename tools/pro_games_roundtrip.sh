#!/usr/bin/env bash
# Imports every game of the Debian package goban-original-games through the
# rules, exports each game record as SGF and imports that again: the second
# records must equal the first.  Reports every refused move; fails when a
# record is refused that is not known to hold a move onto an occupied point,
# or when a round trip changes a record.
#   tools/pro_games_roundtrip.sh [BUILD_DIR]      (default build/)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
gamtool="${1:-$here/build}/gamtool"
[ -x "$gamtool" ] || { echo "pro_games_roundtrip: no $gamtool" >&2; exit 2; }
src="$(dpkg -L goban-original-games 2>/dev/null | grep -Eim1 '\.(sgf|mgt)$' || true)"
src="${src%/*}"
[ -n "$src" ] && [ -d "$src" ] || { echo "pro_games_roundtrip: goban-original-games is not installed" >&2; exit 2; }
# The records of the package that really hold a move onto an occupied point.
known="M-65-5.sgf: refused, move 228 by White: D11 is already occupied
M-77-1.mgt: refused, move 177 by White: H14 is already occupied
M-77-2.mgt: refused, move 138 by White: R3 is already occupied
M-77-4.mgt: refused, move 150 by Black: A6 is already occupied
T-22-4.mgt: refused, move 278 by Black: S4 is already occupied"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$gamtool" import "$src" -o "$work/first" >"$work/first.out" 2>"$work/first.err" || true
refused="$(sed -n "s|^gamtool: $src/||p" "$work/first.err")"
echo "pro_games_roundtrip: $(ls "$src" | grep -Eic '\.(sgf|mgt)$') files in $src: $(tail -1 "$work/first.out")"
[ -n "$refused" ] && echo "$refused" | sed 's/^/  /'
status=0
unexpected="$(comm -23 <(echo "$refused" | sort) <(echo "$known" | sort))"
if [ -n "$unexpected" ]; then
    echo "pro_games_roundtrip: refused unexpectedly:" >&2
    echo "$unexpected" | sed 's/^/  /' >&2
    status=1
fi
mkdir "$work/sgf"
for f in "$work"/first/*.GAM; do
    name="$(basename "$f" .GAM)"
    "$gamtool" export "$f" -o "$work/sgf/$name.sgf" >/dev/null || status=1
done
"$gamtool" import "$work/sgf" -o "$work/second" >"$work/second.out" 2>&1 || status=1
if ! diff -r "$work/first" "$work/second" >"$work/diff"; then
    echo "pro_games_roundtrip: import, export and import again changed records:" >&2
    head -40 "$work/diff" >&2
    status=1
fi
echo "pro_games_roundtrip: round trip of $(ls "$work/first" | wc -l) records: $([ "$status" -eq 0 ] && echo same || echo FAILED)"
exit "$status"
