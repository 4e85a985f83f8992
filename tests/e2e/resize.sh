#!/usr/bin/env bash
# A terminal smaller than 80 x 25 gets a plain request for a larger window;
# once the window is large enough the screen is drawn again from its buffer.
set -u
bin="$1"
src="$2"
source "$(dirname "$0")/tmux_session.bash"
cp "$src/data/MESSAGE.TXT" "$work/"
start_session 70 20 "'$bin'"
wait_for "Please make this window at least 80 columns by 25 lines."
# The sign-on is written after two seconds; the small window still shows only the request.
sleep 3
screen | grep -qF "Choose 7, 9, 1, 3 or 0:" && fail "drawn in a window that is too small"
tmux -L "$sock" resize-window -t game -x 80 -y 25
wait_for "Choose 7, 9, 1, 3 or 0:"
echo ok
