#!/usr/bin/env bash
# The real program in a real terminal receives SIGTERM in the middle of a
# stored game: it closes the save file with its end mark, writes the history
# file, gives the terminal back and ends with status 143.
set -u
bin="$(realpath "$1")"
src="$2"
source "$(dirname "$0")/tmux_session.bash"
cp "$src/data/MESSAGE.TXT" "$work/"
mkdir "$work/gam"
# The inner shell writes its pid and becomes the program, so the signal goes
# to the program alone; the outer shell records the exit status.
start_session 80 25 "sh -c 'echo \$\$ > pid; exec \"\$0\"' '$bin'; echo \"EXIT=\$?\" > exit"

wait_for "Choose 7, 9, 1, 3 or 0:"
keys 0
wait_for "GO game - initial menu - 10/10/89"
keys 7
wait_for "7- Player"
keys 7
wait_for "Players name?"
typed Wu
wait_for "W- Wu"
keys 8
wait_for "7- Player"
keys 7
wait_for "Players name?"
typed Bo
wait_for "B- Bo"
keys 4
wait_for "File name to be used ?"
keys Enter
wait_for "Output file name will be: gam\\TEMP.GAM"
wait_for "GO game - initial menu - 10/10/89"
keys 1
wait_for "Black move"
for move in D4:White Q16:Black C3:White; do
    keys 7
    wait_for "ColumnRow?"
    typed "${move%%:*}"
    wait_for "${move##*:} move"
done

[ -s "$work/pid" ] || fail "no pid of the program"
kill -TERM "$(cat "$work/pid")"
wait_for_file "$work/exit"
grep -q "EXIT=143" "$work/exit" 2>/dev/null || fail "status after SIGTERM: $(cat "$work/exit" 2>/dev/null)"
[ "$(tmux -L "$sock" display -p -t game '#{alternate_on}')" = "0" ] || fail "terminal not given back"

header=$'sE""\r\nD""\r\nW"Wu"\r\nB"Bo"\r\nK""\r\nT""\r\nR""\r\nS""\r\nA""\r\nU""\r\nN""\r\nC""\r\n('
moves=$'N  1BD 4\r\nN  2WQ16\r\nN  3BC 3\r\n'
[ "$(cat "$work/gam/TEMP.GAM")" = "$header$moves)" ] || { cat -A "$work/gam/TEMP.GAM" >&2; fail "save file"; }
[ "$(cat "$work/gam/TEMPHIST.GAM"; echo .)" = "$header$moves)"$'\r\n.' ] ||
    { cat -A "$work/gam/TEMPHIST.GAM" >&2; fail "history file"; }
[ -f "$work/GameLog.log" ] || fail "no game log"
echo "ok"
