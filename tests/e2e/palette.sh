#!/usr/bin/env bash
# The board in the PC's colours in a real terminal.  With 256 colours the
# board's brown is the fixed entry 130, the stones' white 231 and Black's
# black 16, never the themeable first 16 entries; a direct-colour terminal
# gets the PC's exact RGB values; a terminal of 8 colours, and the option
# --terminal-colours, keep the terminal's own colours (brown shown as its
# yellow, 3).  The cell colours are read from `capture-pane -e`.
set -u
bin="$1"
src="$2"
source "$(dirname "$0")/tmux_session.bash"
command -v python3 >/dev/null || exit 77
cp "$src/data/MESSAGE.TXT" "$work/"

# A terminal type with direct colour, made here from xterm-256color.
mkdir -p "$work/terminfo"
cat >"$work/direct.src" <<'EOF'
gogame-direct|direct-colour terminal for the colour test,
	colors#0x1000000, pairs#0x10000, RGB,
	setab=\E[%?%p1%{8}%<%t4%p1%d%e48;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%d%;m,
	setaf=\E[%?%p1%{8}%<%t3%p1%d%e38;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%d%;m,
	use=xterm-256color,
EOF
tic -x -o "$work/terminfo" "$work/direct.src" 2>/dev/null || fail "cannot compile the direct-colour terminal type"

# Reads a `capture-pane -e` screen on standard input and checks the colours of
# every board point: empty points and White's stones on the brown, Black's
# stones on black, all in white.  Colours are written as in the escape codes:
# "5;130" for 256-colour entry 130, "2;170;85;0" for RGB, "3" for colour 3 of
# the terminal's own 16 (bright ones 8..15).  Prints what differs.
cat >"$work/board_colours.py" <<'EOF'
import re, sys
brown, white, black = sys.argv[1:4]
fg = bg = "d"
rows = []
for line in sys.stdin.read().split("\n")[:25]:
    cells = []
    for part in re.split(r"(\x1b\[[0-9;:]*m)", line):
        if part.startswith("\x1b["):
            p = [int(x) if x else 0 for x in re.split("[;:]", part[2:-1])]
            i = 0
            while i < len(p):
                n = p[i]
                if n == 0: fg = bg = "d"
                elif 30 <= n <= 37: fg = str(n - 30)
                elif 90 <= n <= 97: fg = str(n - 82)
                elif 40 <= n <= 47: bg = str(n - 40)
                elif 100 <= n <= 107: bg = str(n - 92)
                elif n == 39: fg = "d"
                elif n == 49: bg = "d"
                elif n in (38, 48):
                    if p[i + 1] == 5:
                        v = str(p[i + 2]) if p[i + 2] < 16 else "5;%d" % p[i + 2]
                        i += 2
                    else:
                        v = "2;%d;%d;%d" % tuple(p[i + 2:i + 5])
                        i += 4
                    if n == 38: fg = v
                    else: bg = v
                i += 1
        else:
            cells += [(ch, fg, bg) for ch in part]
    rows.append(cells)
stones = {"X": 0, "O": 0}
for y in range(1, 20):
    for x in range(1, 20):
        cell = rows[22 - y - 1][3 * x + 20 - 1:3 * x + 23 - 1]
        # capture-pane leaves out the blanks at the end of a line, so a stone
        # on the right edge may come with its last blank cut off.
        text = "".join(c[0] for c in cell).ljust(3)
        want = black if text == " X " else brown
        if text == " X ": stones["X"] += 1
        # With 8 colours White's stones are in reverse video, the body a blank.
        if text in ("◄█►", "◄ ►"): stones["O"] += 1
        for ch, f, b in cell:
            if f != white or b != want:
                print("point %d,%d %r: fg %s bg %s, wanted fg %s bg %s" % (x, y, text, f, b, white, want))
                sys.exit(0)
if stones["X"] < 1 or stones["O"] < 1: print("stones missing: %s" % stones)
EOF

# Starts the program for two people in the given environment (variables
# separated by commas) with the given arguments, plays one
# random move for each, and leaves the coloured screen in $coloured.
play_two_moves() {
    start_two_random_moves "${1//,/ } '$bin' $2"
    coloured="$(settled_coloured_screen)"
    hang_up_and_wait
}

# terminal                              arguments            brown          white  black
while read -r env args brown white black; do
    [ "$args" = "-" ] && args=""
    play_two_moves "$env" "$args"
    problem="$(printf '%s\n' "$coloured" |
        python3 "$work/board_colours.py" "$brown" "$white" "$black" 2>&1)" ||
        fail "$env $args: the colour check failed: $problem"
    [ -z "$problem" ] || fail "$env $args: $problem"
done <<EOF
TERM=xterm-256color                     -                    5;130          5;231  5;16
TERM=xterm-256color                     --terminal-colours   3              15     0
TERM=xterm                              -                    3              7      0
TERMINFO=$work/terminfo,TERM=gogame-direct -                 2;170;85;0     2;255;255;255 2;1;0;0
EOF
echo ok
