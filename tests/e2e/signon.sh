#!/usr/bin/env bash
# The real program in a real terminal: the sign-on shows, the keypad's Home
# (Num Lock off) opens the history, 0 reaches the initial menu, the board of
# a game between two people shows in colour, 0 quits with status 0.
set -u
bin="$1"
src="$2"
command -v tmux >/dev/null || exit 77
work="$(mktemp -d)"
sock="gogame-e2e-$$"
cleanup() { tmux -L "$sock" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
cp "$src/data/MESSAGE.TXT" "$work/"
tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 -s game \
    "cd '$work' && LANG=C.UTF-8 '$bin'; echo \"EXIT=\$?\" > '$work/exit'; sleep 30"

screen() { tmux -L "$sock" capture-pane -p -t game; }
wait_for() {
    local text="$1" i
    for i in $(seq 1 150); do
        if screen | grep -qF -- "$text"; then return 0; fi
        sleep 0.1
    done
    echo "timed out waiting for: $text" >&2
    screen >&2
    exit 1
}

wait_for "Choose 7, 9, 1, 3 or 0:"
tmux -L "$sock" send-keys -t game Home
wait_for "<Any key to continue>"
screen | grep -qi "history\|china" || { echo "history not shown" >&2; screen >&2; exit 1; }
tmux -L "$sock" send-keys -t game x
# Any further pages of the history, then the sign-on again.
for i in 1 2 3 4; do
    if screen | grep -qF "<Any key to continue>"; then tmux -L "$sock" send-keys -t game x; fi
    sleep 2.5
done
wait_for "Choose 7, 9, 1, 3 or 0:"
tmux -L "$sock" send-keys -t game 0
wait_for "GO game - initial menu - 10/10/89"
# Two people; the board is drawn on its brown background (ANSI yellow).
tmux -L "$sock" send-keys -t game 7 7 A n n Enter
wait_for "W- Ann"
tmux -L "$sock" send-keys -t game 8 7 B o b Enter
wait_for "B- Bob"
tmux -L "$sock" send-keys -t game 1
wait_for "Black move"
tmux -L "$sock" capture-pane -e -p -t game | grep -q $'\e\[\(4\|48;5;\)3m' ||
    { echo "no brown board background" >&2; tmux -L "$sock" capture-pane -e -p -t game | cat -v | head -5 >&2; exit 1; }
screen | grep -qF "10 ╟──┼──┼──∙──┼" || { echo "star points missing" >&2; screen >&2; exit 1; }
tmux -L "$sock" send-keys -t game 0
wait_for "GO game - initial menu - 10/10/89"
tmux -L "$sock" send-keys -t game 0
for i in $(seq 1 100); do
    [ -f "$work/exit" ] && break
    sleep 0.1
done
grep -q "EXIT=0" "$work/exit" 2>/dev/null || { echo "program did not quit with status 0" >&2; cat "$work/exit" >&2; exit 1; }
[ -f "$work/GameLog.log" ] || { echo "no game log" >&2; exit 1; }
echo "ok"
