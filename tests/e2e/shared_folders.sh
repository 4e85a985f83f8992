#!/usr/bin/env bash
# Two real programs and the folders they share.  While the first plays in
# folder A, whose game log is a link to /dev/null: a second one in folder B,
# whose gam is a link to A's, is refused at start, naming the directory; a
# third in folder C, whose log is also a link to /dev/null, plays, but when
# "5- New game directory" names A's gam it keeps its own and stores there.
# A's game directory holds only the first program's files.
set -u
bin="$(realpath "$1")"
src="$2"
source "$(dirname "$0")/tmux_session.bash"
for d in A B C; do
    mkdir -p "$work/$d"
    cp "$src/data/MESSAGE.TXT" "$work/$d/"
done
mkdir "$work/A/gam" "$work/C/gam"
ln -s /dev/null "$work/A/GameLog.log"
ln -s /dev/null "$work/C/GameLog.log"
ln -s ../A/gam "$work/B/gam"
start_session 80 25 "cd A && '$bin'; echo \"EXIT=\$?\" > exit"
wait_for "Choose 7, 9, 1, 3 or 0:"
keys 0
wait_for "GO game - initial menu - 10/10/89"
shared="$(cd "$work/A/gam" && pwd -P)"

store='077Wu<Enter>87Bo<Enter>4<Enter>17D4<Enter>000'
second="$(cd "$work/B" && "$bin" --headless --keys "$store" 2>&1 >/dev/null)"
status=$?
[ "$status" -eq 1 ] || fail "the program in B ended with status $status: $second"
grep -qF "another gogame writes in the game directory $shared" <<<"$second" ||
    fail "no message from the program in B: $second"

third="$(cd "$work/C" && "$bin" --headless --keys "05..\\A\\gam\\<Enter><dump>${store:1}")"
status=$?
[ "$status" -eq 0 ] || fail "the program in C ended with status $status"
grep -qF "another gogame writes in the folder $shared" <<<"$third" ||
    fail "the program in C was not told: $third"
[ -f "$work/C/gam/TEMP.GAM" ] || fail "the program in C did not store its game in its own gam"
[ "$(ls -A "$work/A/gam")" = ".gogame-lock" ] || fail "A's gam was written: $(ls -A "$work/A/gam")"

# The first program quits; its history is the only game file in its gam.
keys 0
wait_for_file "$work/A/exit" || fail "the first program did not end"
grep -q "EXIT=0" "$work/A/exit" || fail "the first program: $(cat "$work/A/exit")"
[ "$(ls "$work/A/gam")" = "TEMPHIST.GAM" ] || fail "A's gam: $(ls -A "$work/A/gam")"
echo ok
