#!/usr/bin/env bash
# The board in a terminal whose locale is not UTF-8 (LANG=C): the grid, the
# star points and White's stones are drawn with the terminal's alternate
# character set (read back from `capture-pane -e` as the letters of that set
# between shift-out and shift-in), what the terminal's set lacks (xterm has
# no block and no arrows) as plain ASCII, and all of it as ASCII on a
# terminal without such a set; every point, both colours' stones and the
# cursor stay visible.
set -u
bin="$1"
src="$2"
source "$(dirname "$0")/tmux_session.bash"
command -v python3 >/dev/null || exit 77
command -v tic >/dev/null || exit 77
cp "$src/data/MESSAGE.TXT" "$work/"

# A terminal type without the alternate character set, made from xterm-256color.
mkdir -p "$work/terminfo"
printf 'gogame-noacs|terminal without the alternate character set,\n\tacsc@, smacs@, rmacs@, enacs@,\n\tuse=xterm-256color,\n' \
    >"$work/noacs.src"
tic -x -o "$work/terminfo" "$work/noacs.src" 2>/dev/null || fail "cannot compile the terminal type"

# Reads a `capture-pane -e` screen on standard input and checks every board
# point: the glyph of an empty point by its place, the stones of both
# colours, the cursor's brackets.  Prints what differs.
cat >"$work/board_glyphs.py" <<'EOF'
import re, sys
mode = sys.argv[1]  # "acs", "acs-lines" (no block, no arrows) or "ascii"
rows = []
for line in sys.stdin.read().split("\n")[:25]:
    cells, alt = [], False
    for part in re.split(r"(\x1b\[[0-9;:]*m|\x1b\([0B]|[\x0e\x0f])", line):
        if part in ("\x0e", "\x1b(0"): alt = True
        elif part in ("\x0f", "\x1b(B"): alt = False
        elif not part.startswith("\x1b"): cells += [(ch, alt) for ch in part]
    rows.append(cells + [(" ", False)] * (80 - len(cells)))
stars = (4, 10, 16)
def grid(x, y):
    if mode == "ascii":
        mid = "*" if x in stars and y in stars else "+"
        return ((" " if x == 1 else "-"), False), (mid, False), ((" " if x == 19 else "-"), False)
    if x in stars and y in stars: mid = "~"
    elif x == 1: mid = "m" if y == 1 else "l" if y == 19 else "t"
    elif x == 19: mid = "j" if y == 1 else "k" if y == 19 else "u"
    elif y == 19: mid = "w"
    elif y == 1: mid = "v"
    else: mid = "n"
    return ((" ", False) if x == 1 else ("q", True)), (mid, True), ((" ", False) if x == 19 else ("q", True))
# On the 8 colours of TERM=screen White's stones are in reverse video, the
# body a reversed blank.
white = [(",", True), (" ", False), ("+", True)] if mode == "acs" else [("<", False), ("#", False), (">", False)]
black = [(" ", False), ("X", False), (" ", False)]
found = {"black": 0, "white": 0, "cursor": 0}
for y in range(1, 20):
    for x in range(1, 20):
        cell = rows[22 - y - 1][3 * x + 20 - 1:3 * x + 23 - 1]
        # capture-pane leaves out the blanks at the end of a line.
        if x == 19 and cell[2] == (" ", False): cell = cell[:2] + [(" ", False)]
        if cell[0] == (">", False) and cell[2] == ("<", False):
            # The cursor brackets a point and keeps what stands on it.
            found["cursor"] += 1
            cell = [grid(x, y)[0], cell[1], grid(x, y)[2]]
            if cell[1] == black[1]: cell = black
            if cell[1] == white[1]: cell = white
        if cell == black: found["black"] += 1
        elif cell == white: found["white"] += 1
        elif cell != list(grid(x, y)):
            print("point %d,%d shows %r, wanted %r" % (x, y, cell, list(grid(x, y))))
            sys.exit(0)
if found != {"black": 1, "white": 1, "cursor": 1}: print("stones and cursor: %s" % found)
EOF

# Plays one random move for each of two people in the given environment,
# asks for the cursor and leaves the coloured screen in $coloured.
play_and_point() {
    start_two_random_moves "${1//,/ } '$bin'"
    sleep 1.5 # the second stone stops blinking
    keys 1
    coloured="$(settled_coloured_screen)"
    tmux -L "$sock" kill-server 2>/dev/null
}

while read -r env mode; do
    play_and_point "$env"
    problem="$(printf '%s\n' "$coloured" | python3 "$work/board_glyphs.py" "$mode" 2>&1)" ||
        fail "$env: the glyph check failed: $problem"
    [ -z "$problem" ] || fail "$env: $problem"
done <<EOF
LC_ALL=C,LANG=C,TERM=screen                               acs
LC_ALL=C,LANG=C,TERM=xterm-256color                       acs-lines
LC_ALL=C,LANG=C,TERMINFO=$work/terminfo,TERM=gogame-noacs ascii
EOF
echo ok
