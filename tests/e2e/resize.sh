#!/usr/bin/env bash
# A terminal smaller than 80 x 25 gets a plain request for a larger window;
# once the window is large enough the screen is drawn again from its buffer.
set -u
bin="$1"
src="$2"
command -v tmux >/dev/null || exit 77
work="$(mktemp -d)"
sock="gogame-resize-$$"
cleanup() { tmux -L "$sock" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
cp "$src/data/MESSAGE.TXT" "$work/"
tmux -L "$sock" -f /dev/null new-session -d -x 70 -y 20 -s game "cd '$work' && LANG=C.UTF-8 '$bin'; sleep 30"
wait_for() {
    local text="$1" i
    for i in $(seq 1 100); do
        tmux -L "$sock" capture-pane -p -t game | grep -qF -- "$text" && return 0
        sleep 0.1
    done
    echo "timed out waiting for: $text" >&2
    tmux -L "$sock" capture-pane -p -t game >&2
    exit 1
}
wait_for "Please make this window at least 80 columns by 25 lines."
# The sign-on is written after two seconds; the small window still shows only the request.
sleep 3
if tmux -L "$sock" capture-pane -p -t game | grep -qF "Choose 7, 9, 1, 3 or 0:"; then
    echo "drawn in a window that is too small" >&2
    exit 1
fi
tmux -L "$sock" resize-window -t game -x 80 -y 25
wait_for "Choose 7, 9, 1, 3 or 0:"
echo ok
