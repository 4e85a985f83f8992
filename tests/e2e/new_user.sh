#!/usr/bin/env bash
# A fresh clone's ./play.sh as a new user runs it, headless: it makes the
# play folder, imports the professional games of goban-original-games into
# pro/ with their list, and with "5- New game directory" pro\ the first game
# of the list can be chosen; replaying 50 moves shows the position the SGF
# record has after its 50th move (worked out here by a board of its own).
# A game stored with "4- Store this game" is in "8- Old file" at the next
# start, and the professional games are imported only once.  The clone uses
# the build under test (GOGAME_BUILD_DIR).
set -u
bin="$1"
src="$2"
build="$(dirname "$bin")"
command -v python3 >/dev/null || exit 77
if ! dpkg-query -W -f='${Status}' goban-original-games 2>/dev/null | grep -q "install ok installed"; then
    echo "goban-original-games is not installed" >&2
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if git -C "$src" rev-parse --git-dir >/dev/null 2>&1; then
    git clone -q "$src" "$work/clone" || exit 1
else
    mkdir "$work/clone" && cp -r "$src/play.sh" "$src/tools" "$src/data" "$work/clone/"
fi
cd "$work/clone" || exit 1
GOGAME_BUILD_DIR="$build" ./play.sh --headless \
    --keys '05pro\<Enter>881<dump>1750<Enter><dump>00' >"$work/out" 2>"$work/err"
status=$?
if [ "$status" -ne 0 ]; then
    echo "play.sh ended with status $status" >&2
    cat "$work/err" >&2
    exit 1
fi
grep -q '^play.sh: professional games in' "$work/err" || { cat "$work/err" >&2; exit 1; }
[ -f play/pro/GAME.LST ] || { echo "no play/pro/GAME.LST" >&2; exit 1; }
grep -q '^play.sh: importing the professional games' "$work/err" || { cat "$work/err" >&2; exit 1; }
# One whole line per record (the refusals on standard error cut into none),
# and the count at the end.
cut="$(grep -Ev '^/[^ ]*\.(sgf|mgt): imported as [^ ]*\.GAM, [0-9]+ moves$|^gamtool: /[^ ]*\.(sgf|mgt): refused, .+$' play/pro/IMPORT.LOG | sed '$d')"
[ -z "$cut" ] || { echo "IMPORT.LOG has lines that are not whole:" >&2; echo "$cut" >&2; exit 1; }
tail -1 play/pro/IMPORT.LOG | grep -Eqx '[0-9]+ imported, [0-9]+ refused' || { tail -1 play/pro/IMPORT.LOG >&2; exit 1; }
first="$(sed -n 4p play/pro/GAME.LST | cut -c1-8 | sed 's/ *$//')"
record="$(grep -F "/$first.GAM," play/pro/IMPORT.LOG | sed 's/: imported as .*//')"
[ -n "$record" ] && [ -f "$record" ] || { echo "no source record for $first" >&2; exit 1; }
python3 - "$record" "$work/out" <<'PY'
import re, sys

record, dump = sys.argv[1], sys.argv[2]
text = open(record, encoding="latin-1").read()
# The main line: the moves before the first variation.
main = text.split("(;", 2)[1] if text.count("(;") > 1 else text
board = {}

def chain(p):
    colour, todo, seen, libs = board[p], [p], {p}, 0
    while todo:
        x, y = todo.pop()
        for n in ((x, y + 1), (x + 1, y), (x, y - 1), (x - 1, y)):
            if not (1 <= n[0] <= 19 and 1 <= n[1] <= 19):
                continue
            if n not in board:
                libs += 1
            elif board[n] == colour and n not in seen:
                seen.add(n)
                todo.append(n)
    return seen, libs

moves = re.findall(r";\s*([BW])\s*\[([^\]]*)\]", main)[:50]
assert len(moves) == 50, "the record has fewer than 50 moves"
for colour, v in moves:
    v = "".join(v.split())
    if v in ("", "tt"):
        continue
    p = (ord(v[0]) - 96, 19 - (ord(v[1]) - 97))
    assert p not in board, "occupied point in the record"
    board[p] = colour
    x, y = p
    for n in ((x, y + 1), (x + 1, y), (x, y - 1), (x - 1, y)):
        if board.get(n, colour) != colour:
            stones, libs = chain(n)
            if libs == 0:
                for s in stones:
                    del board[s]

screens = [s.split("\n")[1:26] for s in open(dump, encoding="utf-8").read().split("=== screen")[1:]]
screen = screens[1]
assert re.search(r"Move #\s+49\s+50", screen[15]), "\n".join(screen)
wrong = []
for x in range(1, 20):
    for y in range(1, 20):
        cell = screen[21 - y][3 * x + 19 : 3 * x + 22]
        shown = "B" if cell == " X " else "W" if cell == "\u25c4\u2588\u25ba" else None
        if shown != board.get((x, y)):
            wrong.append("%s%d: screen %r, record %s" % ("ABCDEFGHJKLMNOPQRST"[x - 1], y, cell, board.get((x, y))))
if wrong:
    print("\n".join(["the replayed position differs from the record:"] + wrong + screen), file=sys.stderr)
    sys.exit(1)
PY
[ $? -eq 0 ] || exit 1

# Store a game, quit, start again: the list shows it; pro/ is left alone.
GOGAME_BUILD_DIR="$build" ./play.sh --headless --keys '04MYGAME<Enter>0' >/dev/null 2>"$work/err2" ||
    { cat "$work/err2" >&2; exit 1; }
touch -d '2000-01-01' play/pro/IMPORT.LOG
GOGAME_BUILD_DIR="$build" ./play.sh --headless --keys '088<dump>0' >"$work/out3" 2>"$work/err3"
[ $? -eq 3 ] || { cat "$work/err3" >&2; exit 1; }
grep -q '^MYGAME ' "$work/out3" || { echo "the stored game is not in the list:" >&2; cat "$work/out3" >&2; exit 1; }
grep -q 'professional games' "$work/err2" "$work/err3" && { echo "the professional games were imported again" >&2; exit 1; }
[ "$(stat -c %Y play/pro/IMPORT.LOG)" = "$(date -d 2000-01-01 +%s)" ] || { echo "pro/ was imported again" >&2; exit 1; }
exit 0
