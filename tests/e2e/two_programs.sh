#!/usr/bin/env bash
# Two programs in one play folder, in a real terminal: while the first plays
# a stored game, a second one started in the same folder says so, naming the
# folder, and ends with a non-zero status before it writes anything; the
# first goes on, and its save file and history hold its whole game.
set -u
bin="$(realpath "$1")"
src="$2"
source "$(dirname "$0")/tmux_session.bash"
cp "$src/data/MESSAGE.TXT" "$work/"
mkdir "$work/gam"
start_session 80 25 "'$bin'; echo \"EXIT=\$?\" > exit"

wait_for "Choose 7, 9, 1, 3 or 0:"
keys 0
wait_for "GO game - initial menu - 10/10/89"
keys 7 7
typed Ann
wait_for "W- Ann"
keys 8 7
typed Bob
wait_for "B- Bob"
keys 4
wait_for "File name to be used ?"
keys Enter
wait_for "GO game - initial menu - 10/10/89"
keys 1
wait_for "Black move"
keys 7
wait_for "ColumnRow?"
typed D4
wait_for "White move"
saved="$(cat "$work/gam/TEMP.GAM")"
log="$(cat "$work/GameLog.log")"

# The second program, in a window of its own in the same folder.
tmux -L "$sock" new-window -d -t game -n second \
    "cd '$work' && LANG=C.UTF-8 '$bin'; echo \"EXIT=\$?\" > exit2; sleep 60"
wait_for_file "$work/exit2" || fail "the second program did not end"
second="$(tmux -L "$sock" capture-pane -p -t game:second)"
folder="$(cd "$work" && pwd -P)"
echo "$second" | grep -qF "another gogame is playing in the folder $folder" ||
    fail "no message from the second program: $second"
grep -q "EXIT=0" "$work/exit2" && fail "the second program ended with status 0"
[ "$(cat "$work/gam/TEMP.GAM")" = "$saved" ] || fail "the second program wrote the save file"
[ "$(cat "$work/GameLog.log")" = "$log" ] || fail "the second program wrote the game log"
[ -e "$work/gam/TEMPHIST.GAM" ] && fail "the second program wrote a history"

# The first program plays on and quits with its whole game stored.
keys 7
wait_for "ColumnRow?"
typed Q16
wait_for "Black move"
quit_from_the_board
header=$'sE""\r\nD""\r\nW"Ann"\r\nB"Bob"\r\nK""\r\nT""\r\nR""\r\nS""\r\nA""\r\nU""\r\nN""\r\nC""\r\n('
moves=$'N  1BD 4\r\nN  2WQ16\r\n'
[ "$(cat "$work/gam/TEMP.GAM")" = "$header$moves)" ] || { cat -A "$work/gam/TEMP.GAM" >&2; fail "save file"; }
[ "$(cat "$work/gam/TEMPHIST.GAM"; echo .)" = "$header$moves)"$'\r\n.' ] ||
    { cat -A "$work/gam/TEMPHIST.GAM" >&2; fail "history file"; }
echo "ok"
