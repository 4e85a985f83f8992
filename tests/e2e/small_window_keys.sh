#!/usr/bin/env bash
# A key typed while the window is too small, behind the request for a larger
# one, is dropped: "3" (random move) typed there plays no move once the window
# is large again.
set -u
bin="$1"
src="$2"
source "$(dirname "$0")/tmux_session.bash"
cp "$src/data/MESSAGE.TXT" "$work/"
start_session 80 25 "'$bin'"
wait_for "Choose 7, 9, 1, 3 or 0:"
keys 0
wait_for "GO game - initial menu"
two_people_play
tmux -L "$sock" resize-window -t game -x 70 -y 20
wait_for "Please make this window at least 80 columns by 25 lines."
keys 3
sleep 1.5
tmux -L "$sock" resize-window -t game -x 80 -y 25
wait_for "Black move"
sleep 1.5
screen | grep -qF "White move" && fail "the key typed behind the request played a move"
screen | grep -q ' X \|◄█►' && fail "a stone is on the board"
# The same key in a window large enough plays the move.
keys 3
wait_for "White move"
echo ok
