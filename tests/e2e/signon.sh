#!/usr/bin/env bash
# The real program in a real terminal: the sign-on shows, the keypad's Home
# (Num Lock off) opens the history, 0 reaches the initial menu, the board of
# a game between two people shows in colour, 0 quits with status 0.
set -u
bin="$1"
src="$2"
source "$(dirname "$0")/tmux_session.bash"
cp "$src/data/MESSAGE.TXT" "$work/"
start_session 80 25 "'$bin'; echo \"EXIT=\$?\" > '$work/exit'"

wait_for "Choose 7, 9, 1, 3 or 0:"
keys Home
wait_for "<Any key to continue>"
screen | grep -qi "history\|china" || fail "history not shown"
keys x
# Any further pages of the history, then the sign-on again.
for i in 1 2 3 4; do
    if screen | grep -qF "<Any key to continue>"; then keys x; fi
    sleep 2.5
done
wait_for "Choose 7, 9, 1, 3 or 0:"
keys 0
wait_for "GO game - initial menu - 10/10/89"
# Two people; the board is drawn on its brown background (the 256-colour
# entry 130 in tmux's 256-colour terminal).
two_people_play
tmux -L "$sock" capture-pane -e -p -t game | grep -q $'\e\[48;5;130m' || fail "no brown board background"
screen | grep -qF "10 ╟──┼──┼──∙──┼" || fail "star points missing"
quit_from_the_board
[ -f "$work/GameLog.log" ] || fail "no game log"
echo "ok"
