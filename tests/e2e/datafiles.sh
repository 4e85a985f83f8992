#!/usr/bin/env bash
# In a terminal, help texts missing from the current directory are found
# beside the program (its folder, its data/, then ../data, then the installed
# data folder), so a fresh folder still shows the sign-on.
set -u
bin="$1"
source "$(dirname "$0")/tmux_session.bash"
start_session 80 25 "'$bin'"
wait_for "Choose 7, 9, 1, 3 or 0:"
[ -e "$work/MESSAGE.TXT" ] && fail "MESSAGE.TXT was copied into the folder"
echo ok
