#!/usr/bin/env bash
# "cmake --install" into a fresh prefix puts the programs, the data files,
# the sample games with their list and the manual pages in their places; the
# installed program, started headless from an empty folder with the
# installed games as its game directory, lists and replays them, and in a
# terminal it finds its help texts in the installed data folder; the
# installed bench runs from an empty folder.
set -u
bin="$1"
build="$(dirname "$bin")"
source "$(dirname "$0")/tmux_session.bash"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install failed"; }
for f in bin/gogame bin/gamtool share/gogame/MESSAGE.TXT share/gogame/JOSEKI.JOS \
    share/gogame/gam/GAME.LST share/gogame/gam/KOFIGHT.GAM \
    share/man/man6/gogame.6 share/man/man6/gamtool.6; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
done

# Before any game is played there, the bench finds the installed sample
# games and joseki library from an empty folder, as every other data file is
# found, and gives the fixed signature.
mkdir "$work/bench" && cd "$work/bench" || fail "no bench folder"
bench="$("$prefix/bin/gogame" --bench 2>&1)" || fail "the installed bench failed: $bench"
grep -qx "signature: c60cfdebe518ee3f" <<<"$bench" || fail "the installed bench: $bench"
[ -z "$(ls -A)" ] || fail "the bench wrote into the folder: $(ls -A)"

mkdir "$work/empty"
cd "$work/empty" || fail "no empty folder"
games="$prefix/share/gogame/gam/"
"$prefix/bin/gamtool" list "$games" | head -1 | grep -qx 5 || fail "the installed gamtool lists no games"
# Sign-on, the installed games as the game directory, Black from an old file
# (the first of the list), start, replay 20 moves, then quit.
out="$("$prefix/bin/gogame" --headless --keys "05$games<Enter>881<dump>1720<Enter><dump>00" 2>"$work/err")"
status=$?
[ "$status" -eq 0 ] || fail "the installed program ended with status $status: $(cat "$work/err")"
grep -qF "Event: Demonstration: an even game with a ko fight" <<<"$out" ||
    fail "the installed sample game was not opened: $out"
grep -qF "Move #     19    20" <<<"$out" || fail "the installed sample game was not replayed: $out"
ls -A "$work/empty" | grep -qv '^GameLog.log$' && fail "the program wrote into the folder: $(ls -A)"


# In a terminal the help texts come from the installed data folder.
rm -rf "${work:?}/empty"/*
cp -r "$work/empty" "$work/run"
start_session 80 25 "cd '$work/run' && '$prefix/bin/gogame'"
wait_for "Choose 7, 9, 1, 3 or 0:"
echo ok
