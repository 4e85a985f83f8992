#!/usr/bin/env bash
# Stones stand out on a terminal of 8 colours (TERM=screen), in a locale
# that is not UTF-8 (LANG=C: the alternate character set) and in UTF-8: the
# cells of White's stone and of Black's stone differ in their attributes
# (colours, bold, reverse video, ...) from every cell of the empty grid, as
# read from `capture-pane -e`.  White's stone has the grid's white on brown,
# so it is shown in reverse video.
set -u
bin="$1"
src="$2"
source "$(dirname "$0")/tmux_session.bash"
command -v python3 >/dev/null || exit 77
infocmp screen >/dev/null 2>&1 || exit 77
cp "$src/data/MESSAGE.TXT" "$work/"

# Reads a `capture-pane -e` screen on standard input and prints what is wrong:
# a stone cell with the attributes of a grid cell, or a stone missing.
cat >"$work/stone_attributes.py" <<'EOF'
import re, sys
rows = []
state = {}
for line in sys.stdin.read().split("\n")[:25]:
    cells, alt = [], False
    for part in re.split(r"(\x1b\[[0-9;:]*m|\x1b\([0B]|[\x0e\x0f])", line):
        if part in ("\x0e", "\x1b(0"): alt = True
        elif part in ("\x0f", "\x1b(B"): alt = False
        elif part.startswith("\x1b["):
            p = [int(x) if x else 0 for x in re.split("[;:]", part[2:-1])]
            i = 0
            while i < len(p):
                n = p[i]
                if n == 0: state = {}
                elif n in (1, 2, 3, 4, 5, 7, 8, 9): state[n] = True
                elif n == 22: state.pop(1, None); state.pop(2, None)
                elif n in (23, 24, 25, 27, 28, 29): state.pop(n - 20, None)
                elif 30 <= n <= 37 or 90 <= n <= 97: state["fg"] = n
                elif n == 39: state.pop("fg", None)
                elif 40 <= n <= 47 or 100 <= n <= 107: state["bg"] = n
                elif n == 49: state.pop("bg", None)
                elif n in (38, 48):
                    k = 3 if p[i + 1] == 5 else 5
                    state["fg" if n == 38 else "bg"] = tuple(p[i:i + k])
                    i += k - 1
                i += 1
        else:
            cells += [(ch, alt, tuple(sorted(state.items(), key=str))) for ch in part]
    rows.append(cells + [(" ", False, ())] * (80 - len(cells)))
grid, stones = set(), {"Black": [], "White": []}
for y in range(1, 20):
    for x in range(1, 20):
        cell = rows[22 - y - 1][3 * x + 20 - 1:3 * x + 23 - 1]
        if cell[1][0] == "X": stones["Black"].append(cell)
        elif cell[0][:2] in (("\u25c4", False), (",", True), ("<", False)): stones["White"].append(cell)
        else:
            # capture-pane leaves out the blanks at the end of a line.
            grid.update(c[2] for c in (cell[:2] if x == 19 else cell))
for colour, found in stones.items():
    if len(found) != 1:
        print("%d stones of %s on the board" % (len(found), colour))
    for cell in found:
        for ch, alt, attrs in cell:
            if attrs in grid:
                print("a cell %r of %s's stone has the attributes of the grid: %s" % (ch, colour, attrs))
EOF

while read -r env; do
    start_two_random_moves "${env//,/ } '$bin'"
    sleep 1.5 # the second stone stops blinking
    coloured="$(settled_coloured_screen)"
    hang_up_and_wait
    problem="$(printf '%s\n' "$coloured" | python3 "$work/stone_attributes.py" 2>&1)" ||
        fail "$env: the check failed: $problem"
    [ -z "$problem" ] || fail "$env: $problem"
done <<EOF
LC_ALL=C,LANG=C,TERM=screen
LC_ALL=C.UTF-8,LANG=C.UTF-8,TERM=screen
EOF
echo ok
