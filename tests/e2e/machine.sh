#!/usr/bin/env bash
# The real program in a real terminal, a person against the machine: after
# the person's move the machine works with its progress label at column 70
# of row 24 (held there by Ctrl-S during the look-ahead, which waits for
# Enter), then its stone stands on the board and the person is to move.
set -u
export LANG=C.UTF-8
bin="$1"
src="$2"
source "$(dirname "$0")/tmux_session.bash"
cp "$src/data/MESSAGE.TXT" "$src/data/JOSEKI.JOS" "$work/"
mkdir -p "$work/gam"
start_session 80 25 "'$bin'; echo \"EXIT=\$?\" > '$work/exit'"

# Row r of the screen, characters from column c on, n of them.
row_text() {
    local line
    line="$(screen | sed -n "${1}p")"
    printf '%s' "${line:$(($2 - 1)):$3}"
}

wait_for "Choose 7, 9, 1, 3 or 0:"
keys 0
wait_for "GO game - initial menu - 10/10/89"
keys 8 7
typed Bob
wait_for "B- Bob"
keys 1
wait_for "Black move"
keys 7
typed D4
# Waiting in the keyboard buffer: a key for the pause before the machine
# move (anything but Escape lets the machine play), then Ctrl-S, which the
# look-ahead reads after its first trial.
keys x C-s
label=""
for i in $(seq 1 100); do
    label="$(row_text 24 70 8)"
    [ "${label%% *}" = "Move" ] && break
    sleep 0.1
done
[ "${label%% *}" = "Move" ] || fail "no progress label \"Move    \" at column 70 of row 24"
[ "$(row_text 1 1 18)" = "White Machine move" ] || fail "no machine move heading"
keys Enter
wait_for "Move #      1     2"
wait_for "Black move"
[ "$(row_text 24 70 8 | tr -d ' ')" = "" ] || fail "the progress label was not cleared"
stones="$(screen | grep -o "◄█►" | wc -l)"
[ "$stones" -eq 1 ] || fail "expected one White stone of the machine on the board, found $stones"
screen | grep -qF "16 ╟" || fail "board not drawn"
screen | grep -q " 4 .* X " || fail "the person's stone at D4 is missing"
quit_from_the_board
grep -q "^N  2W[A-T][ 1][0-9]" "$work/gam/TEMPHIST.GAM" || fail "the machine's move is not in the history"
echo "ok"
