# Sourced by the terminal tests: runs the real program in a detached tmux
# session of its own, in a fresh folder, and reads and types on its screen.
# The program's pauses are real time here (two seconds per help section, one
# second after each move), so every check polls the screen with a time limit.
command -v tmux >/dev/null || exit 77
work="$(mktemp -d)"
sock="gogame-e2e-$(basename "$0" .sh)-$$"
cleanup() { tmux -L "$sock" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

# Starts a shell command in the session, in the work folder, at the given size.
start_session() {
    local width="$1" height="$2" command="$3"
    tmux -L "$sock" -f /dev/null new-session -d -x "$width" -y "$height" -s game \
        "cd '$work' && LANG=C.UTF-8 $command; sleep 60"
}
screen() { tmux -L "$sock" capture-pane -p -t game; }
fail() {
    echo "$1" >&2
    screen >&2
    exit 1
}
wait_for() {
    local text="$1" i
    for i in $(seq 1 200); do
        if screen | grep -qF -- "$text"; then return 0; fi
        sleep 0.1
    done
    fail "timed out waiting for: $text"
}
keys() { tmux -L "$sock" send-keys -t game "$@"; }
typed() {
    tmux -L "$sock" send-keys -t game -l "$1"
    keys Enter
}
# Waits for the file the session writes when the program has ended.
wait_for_file() {
    local i
    for i in $(seq 1 100); do
        [ -f "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
# From the initial menu: White to Ann and Black to Bob, both people, then
# play starts with Black to move.
two_people_play() {
    keys 7 7
    typed Ann
    wait_for "W- Ann"
    keys 8 7
    typed Bob
    wait_for "B- Bob"
    keys 1
    wait_for "Black move"
}
# Starts the program with the command given, signs on, sets up two people
# and plays one random move for each; the board then waits for Black.
start_two_random_moves() {
    start_session 80 25 "$1"
    wait_for "Choose 7, 9, 1, 3 or 0:"
    keys 0
    wait_for "GO game - initial menu"
    two_people_play
    keys 3
    wait_for "White move"
    keys 3
    wait_for "Black move"
}
# From the board: back to the initial menu and out, with exit status 0.
quit_from_the_board() {
    keys 0
    wait_for "GO game - initial menu - 10/10/89"
    keys 0
    wait_for_file "$work/exit"
    grep -q "EXIT=0" "$work/exit" 2>/dev/null || fail "program did not quit with status 0"
}
# Prints the screen with its attributes (`capture-pane -e`) once two captures
# a moment apart agree: the screen may still be drawing (a slow build, a
# loaded machine).
settled_coloured_screen() {
    local shot again
    shot="$(tmux -L "$sock" capture-pane -e -p -t game)"
    for _ in $(seq 20); do
        sleep 0.3
        again="$(tmux -L "$sock" capture-pane -e -p -t game)"
        [ "$again" = "$shot" ] && break
        shot="$again"
    done
    printf '%s\n' "$shot"
}
# Hangs up the session and waits until the program has ended (it removes the
# play folder's lock file as it lets go of the folder), so that the next
# program may play in this folder.
hang_up_and_wait() {
    tmux -L "$sock" kill-server 2>/dev/null
    local i
    for i in $(seq 1 100); do
        [ -e "$work/.gogame-lock" ] || return 0
        sleep 0.1
    done
    fail "the program did not end after the hang-up"
}
