#!/usr/bin/env bash
# In a terminal, help texts missing from the current directory are found
# beside the program (its folder, then ../data, then the installed data
# folder), so a fresh folder still shows the sign-on.
set -u
bin="$1"
command -v tmux >/dev/null || exit 77
work="$(mktemp -d)"
sock="gogame-data-$$"
cleanup() { tmux -L "$sock" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 -s game \
    "cd '$work' && LANG=C.UTF-8 '$bin'; echo \"EXIT=\$?\" > '$work/exit'; sleep 30"
for i in $(seq 1 100); do
    if tmux -L "$sock" capture-pane -p -t game | grep -qF "Choose 7, 9, 1, 3 or 0:"; then
        [ -e "$work/MESSAGE.TXT" ] && { echo "MESSAGE.TXT was copied into the folder" >&2; exit 1; }
        echo ok
        exit 0
    fi
    sleep 0.1
done
echo "sign-on not shown" >&2
tmux -L "$sock" capture-pane -p -t game >&2
exit 1
