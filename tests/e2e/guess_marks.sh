#!/usr/bin/env bash
# Guess mode's three marks in a real terminal of 8 colours with LANG=C
# (TERM=screen): after a guess the record's move, the guess and the machine's
# choice are marked with their letters P, Y and M, each on a background of its
# own that is not the board's, and a point that is two of them carries both
# letters.  The cells are read from `capture-pane -e`.
set -u
bin="$1"
src="$2"
source "$(dirname "$0")/tmux_session.bash"
command -v python3 >/dev/null || exit 77
cp "$src/data/MESSAGE.TXT" "$work/"
mkdir -p "$work/gam"
printf 'sE"Stored"\r\nW"Wu"\r\nB"Bo"\r\n(N  1BD 4\r\nN  2WQ16\r\nN  3BC16\r\n)\r\n' >"$work/gam/TEMPHIST.GAM"

# Reads a `capture-pane -e` screen and prints, for each marked board point,
# its name, its letters and its background; then the board's background.
cat >"$work/marks.py" <<'EOF'
import re, sys
bg = "d"
rows = []
for line in sys.stdin.read().split("\n")[:25]:
    cells = []
    for part in re.split(r"(\x1b\[[0-9;:]*m|\x1b\([0B]|[\x0e\x0f])", line):
        if part.startswith("\x1b[") and part.endswith("m"):
            for n in [int(x) if x else 0 for x in re.split("[;:]", part[2:-1])]:
                if n == 0 or n == 49: bg = "d"
                elif 40 <= n <= 47: bg = str(n - 40)
        elif not part.startswith("\x1b") and part not in ("\x0e", "\x0f"):
            cells += [(ch, bg) for ch in part]
    rows.append(cells + [(" ", "d")] * (80 - len(cells)))
letters = "ABCDEFGHJKLMNOPQRST"
board = set()
for y in range(1, 20):
    for x in range(1, 20):
        cell = rows[22 - y - 1][3 * x + 20 - 1:3 * x + 23 - 1]
        text = "".join(c for c, _ in cell)
        marks = "".join(c for c in text if c in "PYM")
        if marks:
            print("%s%d %s %s" % (letters[x - 1], y, marks, cell[1][1]))
        else:
            board.add(cell[1][1])
print("board %s" % " ".join(sorted(board)))
EOF

start_session 80 25 "LC_ALL=C LANG=C TERM=screen '$bin'"
wait_for "Choose 7, 9, 1, 3 or 0:"
keys 0
wait_for "GO game - initial menu"
keys 8 2
wait_for "B- "
keys 1
wait_for "6- Guess (type)"
# The record's D4 guessed as E4.
keys 6
wait_for "ColumnRow?"
typed E4
wait_for "Pro D4 You E4 1"
marks=""
for _ in $(seq 30); do
    sleep 0.3
    marks="$(tmux -L "$sock" capture-pane -e -p -t game | python3 "$work/marks.py")"
    printf '%s\n' "$marks" | grep -q '^E4 ' && break
done
machine="$(screen | sed -n 13p | cut -c1-19 | sed 's/^Machine \([A-T0-9a-z]*\).*/\1/')"
cat >"$work/check.py" <<'EOF'
import sys
machine = sys.argv[1]
lines = [l for l in sys.stdin.read().split("\n") if l]
board = set(lines[-1].split()[1:]) if lines[-1].startswith("board") else set()
marks = {l.split()[0]: (l.split()[1], l.split()[2]) for l in lines if l and not l.startswith("board")}
def fail(msg):
    print(msg); sys.exit(1)
if "D4" not in marks or "P" not in marks["D4"][0]: fail("no P on D4: %s" % marks)
if "E4" not in marks or "Y" not in marks["E4"][0]: fail("no Y on E4: %s" % marks)
if machine != "pass":
    if machine not in marks or "M" not in marks[machine][0]: fail("no M on %s: %s" % (machine, marks))
# One background per kind of mark, none the board's.
by_kind = {}
for point, (letters, bg) in marks.items():
    if bg in board: fail("%s is marked on the board's own background %s" % (point, bg))
    by_kind.setdefault(letters, set()).add(bg)
singles = [k for k in by_kind if len(k) == 1]
bgs = [next(iter(by_kind[k])) for k in singles]
if len(set(bgs)) != len(bgs): fail("two kinds of mark share a background: %s" % by_kind)
EOF
printf '%s\n' "$marks" | python3 "$work/check.py" "$machine" || fail "the marks: $marks"
keys 0
wait_for "Guessing the record's moves: the summary"
keys x
wait_for "GO game - initial menu"
keys 0

echo ok
